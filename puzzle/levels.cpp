// Levels by name and by word.
#include "puzzle/levels.h"

#include <strings.h>

const char* difficultyName(Difficulty difficulty)
{
    // The check comes first because levelOf() alone would turn a value outside the table into the
    // first row's name.
    return isDifficulty(static_cast<int>(difficulty)) ? levelOf(difficulty).name : "";
}

int difficultyOfWord(const char* text)
{
    for (const Level& level : levels)
        if (strcasecmp(text, level.word) == 0)
            return static_cast<int>(level.difficulty);
    return -1;
}

std::string difficultyChoice()
{
    std::string choice;
    for (int i = 0; i < difficultyCount; ++i) {
        // The last word gets " or " before it: "easy, normal, hard, expert or extreme".
        if (i > 0)
            choice += i + 1 < difficultyCount ? ", " : " or ";
        choice += levels[i].word;
    }
    return choice;
}
