// The levels a puzzle is made at, one row each: the name a player reads, the
// word command lines and picture names use, the rules the generator picks
// givens by, whether clashing marks are flagged, the band of grades a puzzle
// must reach and where the level's best times sit in the profile record.
// Everything that lists the levels reads them here; a new level is a new row
// and its pictures.
#pragma once

#include "puzzle/technique.h"

#include <cstdint>
#include <string>

// A level's value is its row in `levels`. Stored in the profile and the saved
// game as a signed byte.
enum class Difficulty : int8_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
    Expert = 3,
    Extreme = 4,
};

// What a level asks of the givens: the generator's first pass places
// firstGivens while every count stays below admitBelow; the second pass must
// give a cell whose count is at most mustGiveAtMost; a puzzle needs more than
// minimumAbove givens in the end. A level graded by technique has no counts
// (all 0): its solution is thinned until every given is needed.
struct GivenRules {
    int firstGivens;
    int admitBelow;
    int mustGiveAtMost;
    int minimumAbove;
};

// The grades a level's puzzles must reach: the hardest technique a puzzle
// needs lies from `easiest` to `hardest`, both included.
struct GradeBand {
    Technique easiest;
    Technique hardest;

    constexpr bool holds(Technique grade) const { return easiest <= grade && grade <= hardest; }
};

// Every grade, a guess included: the generator does not grade such a level.
constexpr GradeBand anyGrade{Technique::NakedSingle, Technique::Guess};
// Beyond singles and locked candidates: a subset, a fish, a wing or a chain.
constexpr GradeBand expertGrades{Technique::NakedPair, Technique::AlternatingChain};
// Beyond subsets and the X-wing: a swordfish, a jellyfish, a wing or a chain.
constexpr GradeBand extremeGrades{Technique::Swordfish, Technique::AlternatingChain};
constexpr GivenRules thinnedGivens{0, 0, 0, 0};

struct Level {
    Difficulty difficulty;
    const char* name;        // "Easy": the menu, the caption, the continue question
    const char* word;        // "easy": command lines and picture names
    GivenRules givens;
    bool flagsClashingMarks; // an empty cell's mark of a digit placed in its houses
    GradeBand grades;
    // Where the level's best times sit: slots below the profile record's
    // level count are in the record, the others beside it.
    int8_t bestTimeSlot;

    // Whether the generator grades the level's puzzles (a guess is outside
    // its band).
    constexpr bool graded() const { return !grades.holds(Technique::Guess); }
};

// The rows in the order of their values. The resource build reads each row's
// word from this table, so a row keeps its difficulty, name and word on its
// first line.
inline constexpr Level levels[] = {
    {Difficulty::Easy, "Easy", "easy",
     {41, 5, 4, 42}, true, anyGrade, 0},
    {Difficulty::Normal, "Normal", "normal",
     {26, 4, 2, 29}, true, anyGrade, 1},
    {Difficulty::Hard, "Hard", "hard",
     {23, 4, 1, 25}, false, anyGrade, 2},
    {Difficulty::Expert, "Expert", "expert",
     thinnedGivens, false, expertGrades, 3},
    {Difficulty::Extreme, "Extreme", "extreme",
     thinnedGivens, false, extremeGrades, 4},
};
constexpr int difficultyCount = static_cast<int>(sizeof levels / sizeof levels[0]);

constexpr bool rowsInOrder()
{
    for (int i = 0; i < difficultyCount; ++i)
        if (static_cast<int>(levels[i].difficulty) != i)
            return false;
    return true;
}
static_assert(rowsInOrder(), "each level's row sits at its value");

// Whether a stored or typed value names a level.
constexpr bool isDifficulty(int value) { return value >= 0 && value < difficultyCount; }

// The row of a level; a value outside the table reads as the first row.
constexpr const Level& levelOf(Difficulty difficulty)
{
    return levels[isDifficulty(static_cast<int>(difficulty)) ? static_cast<int>(difficulty) : 0];
}

// The level's name ("Easy"); "" for a value outside the table.
const char* difficultyName(Difficulty difficulty);

// The level whose word is `text`, in any letter case; -1 for none.
int difficultyOfWord(const char* text);

// The levels' words for a message: "easy, normal or hard".
std::string difficultyChoice();
