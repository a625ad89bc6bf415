// Tests of the completion counter: known counts of small fixtures (a full
// grid, a swappable rectangle, clashing givens, the empty board up to its
// limit), and agreement with the plain backtracking counter on puzzles of
// every kind with many cells taken out.
#include "puzzle/solution_counter.h"

#include "base/utilities.h"
#include "puzzle/puzzle_generator.h"
#include "tests/puzzle/reference_generator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class CompletionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                zones[cellIndex(x, y)] = 3 * (y / 3) + x / 3 + 1;
                grid[cellIndex(x, y)] = (3 * (y % 3) + y / 3 + x) % 9 + 1;
            }
        }
        ASSERT_EQ(plainCompletionCount(zones, grid, 2), 1) << "the fixture is no valid grid";
    }

    int32_t zones[cellCount];
    int32_t grid[cellCount];
};

TEST_F(CompletionFixture, AFullGridIsItsOwnOnlyCompletion)
{
    EXPECT_EQ(countCompletions(zones, grid, 2), 1);
}

// Four cells a b / b a on two rows and two columns, each pair of a row inside
// one box: swapping a and b keeps every rule, so without them the rest of the
// grid has two completions. (The fixture's regular grid has no such cells; a
// generated one does.)
TEST_F(CompletionFixture, ASwappableRectangleGivesTwoCompletions)
{
    seedRandom(5);
    PuzzleModel model;
    PuzzleGenerator generator(model, PuzzleKind::Classic, Difficulty::Easy, randomBelow);
    generator.makeZones();
    generator.makeSolution();
    std::memcpy(grid, model.solution, sizeof grid);
    bool found = false;
    for (int x1 = 0; x1 < 9 && !found; ++x1)
        for (int x2 = x1 + 1; x2 < 9 && !found; ++x2)
            for (int y1 = 0; y1 < 9 && !found; ++y1)
                for (int y2 = y1 + 1; y2 < 9 && !found; ++y2) {
                    const int a = cellIndex(x1, y1), b = cellIndex(x2, y1);
                    const int c = cellIndex(x1, y2), d = cellIndex(x2, y2);
                    if (grid[a] == grid[d] && grid[b] == grid[c] && zones[a] == zones[b]
                        && zones[c] == zones[d]) {
                        grid[a] = grid[b] = grid[c] = grid[d] = 0;
                        found = true;
                    }
                }
    ASSERT_TRUE(found);
    EXPECT_EQ(countCompletions(zones, grid, 2), 2);
    EXPECT_EQ(countCompletions(zones, grid, 5), 2);
    EXPECT_EQ(countCompletions(zones, grid, 1), 1);
}

TEST_F(CompletionFixture, BrokenPuzzlesHaveNoCompletion)
{
    int32_t clash[cellCount] = {};
    clash[cellIndex(0, 4)] = 7;
    clash[cellIndex(8, 4)] = 7; // the same row
    EXPECT_EQ(countCompletions(zones, clash, 2), 0);

    int32_t zoneClash[cellCount] = {};
    zoneClash[cellIndex(3, 3)] = 2;
    zoneClash[cellIndex(5, 5)] = 2; // the same box
    EXPECT_EQ(countCompletions(zones, zoneClash, 2), 0);

    // Row 0 holds 2-9 and leaves (0, 0) open, but column 0 already has the 1:
    // no clash among the givens, and still no way to finish.
    int32_t deadEnd[cellCount] = {};
    for (int x = 1; x < 9; ++x)
        deadEnd[cellIndex(x, 0)] = x + 1;
    deadEnd[cellIndex(0, 5)] = 1;
    EXPECT_EQ(plainCompletionCount(zones, deadEnd, 2), 0);
    EXPECT_EQ(countCompletions(zones, deadEnd, 2), 0);

    int32_t badZones[cellCount];
    std::memcpy(badZones, zones, sizeof badZones);
    badZones[40] = 0;
    int32_t none[cellCount] = {};
    EXPECT_EQ(countCompletions(badZones, none, 2), 0);
    int32_t badGiven[cellCount] = {};
    badGiven[10] = 10;
    EXPECT_EQ(countCompletions(zones, badGiven, 2), 0);
}

// The empty board has billions of completions; the search stops at the limit
// after filling all 81 cells, one level each.
TEST_F(CompletionFixture, TheEmptyBoardCountsUpToTheLimit)
{
    int32_t none[cellCount] = {};
    EXPECT_EQ(countCompletions(zones, none, 1), 1);
    EXPECT_EQ(countCompletions(zones, none, 2), 2);
    EXPECT_EQ(countCompletions(zones, none, 50), 50);
    EXPECT_EQ(countCompletions(zones, none, 0), 0);
}

// Generated solutions of every kind with 40 to 60 cells removed at random:
// about as many with one completion as with several, and the plain counter
// agrees on every count up to 3.
TEST(CompletionCount, AgreesWithPlainBacktrackingOnEveryKind)
{
    int unique = 0, several = 0;
    for (PuzzleKind kind : {PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos}) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(::testing::Message() << puzzleKindName(kind) << " seed " << seed);
            seedRandom(seed);
            PuzzleModel model;
            PuzzleGenerator generator(model, kind, Difficulty::Easy, randomBelow);
            generator.makeZones();
            generator.makeSolution();
            int32_t givens[cellCount];
            std::memcpy(givens, model.solution, sizeof givens);
            const int removals = 40 + randomBelow(21);
            for (int removed = 0; removed < removals;) {
                const int i = randomBelow(cellCount);
                if (givens[i] != 0) {
                    givens[i] = 0;
                    ++removed;
                }
            }
            const int count = countCompletions(model.zones, givens, 3);
            ASSERT_EQ(count, plainCompletionCount(model.zones, givens, 3));
            unique += count == 1;
            several += count > 1;
        }
    }
    EXPECT_GT(unique, 10);
    EXPECT_GT(several, 10);
}

} // namespace
