// Tests of the table of levels: finding a level by the word a player types,
// the list of words a refusal offers, and values outside the table, which a
// damaged profile or saved game may hold.
#include "puzzle/levels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Levels, AWordNamesItsLevelInAnyLetterCase)
{
    const struct {
        const char* text;
        int difficulty;
    } cases[] = {
        {"easy", 0}, {"NORMAL", 1}, {"Hard", 2}, {"hArD", 2}, {"expert", 3}, {"EXTREME", 4},
        {"", -1}, {"eas", -1}, {"easy ", -1}, {"hardest", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(difficultyOfWord(c.text), c.difficulty) << '"' << c.text << '"';
}

TEST(Levels, ARefusalOffersEveryWordInOrder)
{
    EXPECT_EQ(difficultyChoice(), "easy, normal, hard, expert or extreme");
}

TEST(Levels, AValueOutsideTheTableHasNoNameAndTheFirstLevelsRules)
{
    for (int value : {-1, difficultyCount, 100}) {
        const Difficulty outside = static_cast<Difficulty>(value);
        EXPECT_FALSE(isDifficulty(value)) << value;
        EXPECT_STREQ(difficultyName(outside), "") << value;
        EXPECT_EQ(&levelOf(outside), &levels[0]) << value;
    }
    for (const Level& level : levels) {
        EXPECT_TRUE(isDifficulty(static_cast<int>(level.difficulty)));
        EXPECT_STREQ(difficultyName(level.difficulty), level.name);
    }
}

} // namespace
