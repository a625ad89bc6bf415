// Tests of the puzzle generator: the invariants of finished puzzles of every
// kind and difficulty over many seeds (one completion included), the clean-up
// rules of the helpers, the filler's step limit and retry rules, the count
// limits of the two passes that choose the givens, and the draw-for-draw
// agreement with the plain reference generator.
#include "puzzle/puzzle_generator.h"

#include "base/utilities.h"
#include "tests/puzzle/reference_generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

bool allZero(const int32_t grid[cellCount])
{
    for (int i = 0; i < cellCount; ++i)
        if (grid[i] != 0)
            return false;
    return true;
}

// Every row, column and zone holds each digit 1-9 exactly once, and every
// zone has nine cells.
AssertionResult keepsSudokuRules(const PuzzleModel& m)
{
    int zoneSizes[10] = {};
    unsigned rows[9] = {}, columns[9] = {}, zones[10] = {};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int i = cellIndex(x, y);
            const int digit = m.solution[i], zone = m.zones[i];
            if (digit < 1 || digit > 9 || zone < 1 || zone > 9)
                return AssertionFailure() << "cell (" << x << ", " << y << ") holds digit "
                                          << digit << " in zone " << zone;
            const unsigned bit = 1u << digit;
            if ((rows[y] & bit) || (columns[x] & bit) || (zones[zone] & bit))
                return AssertionFailure() << "digit " << digit << " repeats at (" << x << ", " << y << ")";
            rows[y] |= bit;
            columns[x] |= bit;
            zones[zone] |= bit;
            ++zoneSizes[zone];
        }
    }
    for (int zone = 1; zone <= 9; ++zone)
        if (zoneSizes[zone] != 9)
            return AssertionFailure() << "zone " << zone << " has " << zoneSizes[zone] << " cells";
    return AssertionSuccess();
}

AssertionResult zonesAreBoxes(const PuzzleModel& m)
{
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (m.zones[cellIndex(x, y)] != 3 * (y / 3) + x / 3 + 1)
                return AssertionFailure() << "(" << x << ", " << y << ") is not in its box";
    return AssertionSuccess();
}

// Each zone is reached whole by a flood from one of its cells.
AssertionResult zonesAreConnected(const PuzzleModel& m)
{
    for (int zone = 1; zone <= 9; ++zone) {
        bool seen[cellCount] = {};
        int stack[cellCount], top = 0, reached = 0;
        for (int i = 0; i < cellCount && top == 0; ++i)
            if (m.zones[i] == zone) {
                stack[top++] = i;
                seen[i] = true;
            }
        while (top > 0) {
            const int i = stack[--top];
            ++reached;
            const int x = i / 9, y = i % 9;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[0] > 8 || n[1] < 0 || n[1] > 8)
                    continue;
                const int j = cellIndex(n[0], n[1]);
                if (!seen[j] && m.zones[j] == zone) {
                    seen[j] = true;
                    stack[top++] = j;
                }
            }
        }
        if (reached != 9)
            return AssertionFailure() << "zone " << zone << " falls apart (" << reached << " of 9 joined)";
    }
    return AssertionSuccess();
}

AssertionResult givensFitSolution(const PuzzleModel& m, int atLeast)
{
    int count = 0;
    for (int i = 0; i < cellCount; ++i) {
        if (m.givens[i] == 0)
            continue;
        ++count;
        if (m.givens[i] != m.solution[i])
            return AssertionFailure() << "given " << m.givens[i] << " at index " << i
                                      << " differs from the solution " << m.solution[i];
    }
    if (count < atLeast)
        return AssertionFailure() << count << " givens, fewer than " << atLeast;
    return AssertionSuccess();
}

int minimumGivens(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Easy: return 43;
    case Difficulty::Normal: return 30;
    case Difficulty::Hard: return 26;
    case Difficulty::Expert:
    case Difficulty::Extreme: return 0; // graded levels: see test_graded_levels
    }
    return 0;
}

using Combination = std::tuple<PuzzleKind, Difficulty>;

auto everyCombination()
{
    return ::testing::Combine(::testing::Values(PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos),
                              ::testing::Values(Difficulty::Easy, Difficulty::Normal, Difficulty::Hard));
}

std::string combinationName(const ::testing::TestParamInfo<Combination>& info)
{
    return std::string(puzzleKindName(std::get<0>(info.param))) + difficultyName(std::get<1>(info.param));
}

class GeneratedPuzzle : public ::testing::TestWithParam<Combination> {
protected:
    PuzzleModel model;
};

TEST_P(GeneratedPuzzle, KeepsEveryRuleOverManySeeds)
{
    const PuzzleKind kind = std::get<0>(GetParam());
    const Difficulty difficulty = std::get<1>(GetParam());
    // Hard Classic and Random puzzles take longest; fewer seeds keep them quick.
    const unsigned seeds = difficulty == Difficulty::Hard && kind != PuzzleKind::Chaos ? 3 : 10;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        seedRandom(seed);
        PuzzleGenerator(model, kind, difficulty, randomBelow).generate();
        EXPECT_TRUE(keepsSudokuRules(model));
        if (kind == PuzzleKind::Classic) {
            EXPECT_TRUE(zonesAreBoxes(model));
        }
        if (kind == PuzzleKind::Random) {
            EXPECT_TRUE(zonesAreConnected(model));
        }
        EXPECT_TRUE(givensFitSolution(model, minimumGivens(difficulty)));
        EXPECT_EQ(plainCompletionCount(model.zones, model.givens, 2), 1) << "the givens allow another grid";
        EXPECT_EQ(model.fillSteps, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndDifficulties, GeneratedPuzzle, everyCombination(), combinationName);

// Zones and solution alone are cheap: many more seeds per kind.
TEST(PuzzleGenerator, ZonesAndSolutionKeepTheRulesForEveryKind)
{
    PuzzleModel model;
    for (PuzzleKind kind : {PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos}) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(::testing::Message() << puzzleKindName(kind) << " seed " << seed);
            seedRandom(seed);
            PuzzleGenerator generator(model, kind, Difficulty::Easy, randomBelow);
            generator.makeZones();
            generator.makeSolution();
            ASSERT_TRUE(keepsSudokuRules(model));
            if (kind == PuzzleKind::Classic) {
                ASSERT_TRUE(zonesAreBoxes(model));
            }
            if (kind == PuzzleKind::Random) {
                ASSERT_TRUE(zonesAreConnected(model));
            }
        }
    }
}

TEST(PuzzleGenerator, FailedZoneGrowthLeavesNoZoneBehind)
{
    PuzzleModel model;
    PuzzleGenerator generator(model, PuzzleKind::Random, Difficulty::Easy, randomBelow);
    int failures = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        std::memset(model.zones, 0, sizeof model.zones);
        if (generator.growZones(1)) {
            ASSERT_TRUE(zonesAreConnected(model)) << "seed " << seed;
        } else {
            ++failures;
            ASSERT_TRUE(allZero(model.zones)) << "seed " << seed;
        }
    }
    EXPECT_GT(failures, 0) << "no growth failed; the seeds no longer test the unwinding";
}

TEST(PuzzleGenerator, FailedFillLeavesTheSolutionEmpty)
{
    PuzzleModel model;
    int failures = 0;
    for (PuzzleKind kind : {PuzzleKind::Classic, PuzzleKind::Random}) {
        PuzzleGenerator generator(model, kind, Difficulty::Easy, randomBelow);
        for (unsigned seed = 1; seed <= 50; ++seed) {
            seedRandom(seed);
            generator.makeZones();
            std::memset(model.solution, 0, sizeof model.solution);
            model.fillSteps = 0;
            if (generator.fillSolution(1)) {
                ASSERT_TRUE(keepsSudokuRules(model)) << "seed " << seed;
            } else {
                ++failures;
                ASSERT_TRUE(allZero(model.solution)) << puzzleKindName(kind) << " seed " << seed;
            }
        }
    }
    EXPECT_GT(failures, 0) << "no fill failed; the seeds no longer test the clean-up";
}

// A wall of zone 1 down column 3 splits the free cells into 27 on the left and
// 45 on the right, with (8, 8) walled off alone by zone 2.
TEST(PuzzleGenerator, EmptyAreaIsCountedAndLeavesTheZonesAlone)
{
    PuzzleModel model;
    for (int y = 0; y < 9; ++y)
        model.zones[cellIndex(3, y)] = 1;
    model.zones[cellIndex(7, 8)] = 2;
    model.zones[cellIndex(8, 7)] = 2;
    int32_t before[cellCount];
    std::memcpy(before, model.zones, sizeof before);

    PuzzleGenerator generator(model, PuzzleKind::Random, Difficulty::Easy, randomBelow);
    EXPECT_EQ(generator.measureEmptyArea(0, 0), 27);
    EXPECT_EQ(generator.measureEmptyArea(4, 4), 42);
    EXPECT_EQ(generator.measureEmptyArea(8, 8), 1);
    EXPECT_EQ(generator.measureEmptyArea(3, 3), 0);
    EXPECT_EQ(std::memcmp(before, model.zones, sizeof before), 0);

    EXPECT_TRUE(generator.touchesZone(2, 5, 1));
    EXPECT_TRUE(generator.touchesZone(4, 0, 1));
    EXPECT_FALSE(generator.touchesZone(5, 5, 1));
    EXPECT_TRUE(generator.touchesZone(8, 8, 2));
    EXPECT_FALSE(generator.touchesZone(6, 7, 2)); // diagonal neighbours do not count
}

// Every cell its own zone, so only rows and columns constrain the digits.
void giveEveryCellItsOwnZone(PuzzleModel& m)
{
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            m.zones[cellIndex(x, y)] = 9 * y + x + 1;
}

// A grid with each digit once per row and column.
int shiftedDigit(int x, int y)
{
    return (x + y) % 9 + 1;
}

// The last empty cell holds the 9 of column 8. Filling it takes one step for
// every digit passed over and one for the level after the placement; a step
// above 5000 ends the attempt, which then clears what it placed.
TEST(PuzzleGenerator, FillCountsOneStepPerDigitAndLevelUpTo5000)
{
    struct StepCase {
        int stepsBefore;
        bool filled;
        int stepsAfter;
    };
    for (const StepCase& c : {StepCase{0, true, 10}, StepCase{4990, true, 5000},
                              StepCase{4991, false, 5001}}) {
        SCOPED_TRACE(c.stepsBefore);
        PuzzleModel model;
        giveEveryCellItsOwnZone(model);
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                model.solution[cellIndex(x, y)] = shiftedDigit(x, y);
        model.solution[cellIndex(8, 0)] = 0;
        int32_t before[cellCount];
        std::memcpy(before, model.solution, sizeof before);
        model.fillSteps = c.stepsBefore;

        seedRandom(1);
        EXPECT_EQ(PuzzleGenerator(model, PuzzleKind::Chaos, Difficulty::Easy, randomBelow).fillSolution(1), c.filled);
        EXPECT_EQ(model.fillSteps, c.stepsAfter);
        EXPECT_EQ(model.solution[cellIndex(8, 0)], c.filled ? 9 : 0);
        model.solution[cellIndex(8, 0)] = 0;
        EXPECT_EQ(std::memcmp(before, model.solution, sizeof before), 0);
    }
}

// Digit 2 has two free slots in `column`, and whichever it takes, the next
// column has no room for it, so every attempt costs one step and fails. The
// steps taken show which slots were tried: in columns 0 and 1 the scan starts
// again at slot 1 after a failure (a 2 left alone in slot 0 is not tried); in
// later columns the first failure ends the level.
TEST(PuzzleGenerator, FillRetriesOnlyInTheFirstTwoColumnsAndNeverFromSlotZero)
{
    struct SlotCase {
        int column, firstFree, secondFree;
        std::set<int> steps; // every outcome seen over the seeds
    };
    const SlotCase cases[] = {
        {0, 0, 4, {2, 3}}, // slot 4 drawn first leaves slot 0 untried
        {1, 4, 6, {3}},    // both slots are tried whichever comes first
        {2, 0, 4, {2}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << c.column);
        PuzzleModel model;
        giveEveryCellItsOwnZone(model);
        for (int x = 0; x < c.column; ++x)
            model.solution[cellIndex(x, 7 + x)] = 2;
        for (int y = 0; y < 9; ++y) {
            if (y != c.firstFree && y != c.secondFree)
                model.solution[cellIndex(c.column, y)] = 3;
            model.solution[cellIndex(c.column + 1, y)] = 1;
        }
        int32_t before[cellCount];
        std::memcpy(before, model.solution, sizeof before);

        PuzzleGenerator generator(model, PuzzleKind::Chaos, Difficulty::Easy, randomBelow);
        std::set<int> steps;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            seedRandom(seed);
            model.fillSteps = 0;
            ASSERT_FALSE(generator.fillSolution(2));
            ASSERT_EQ(std::memcmp(before, model.solution, sizeof before), 0);
            steps.insert(model.fillSteps);
        }
        EXPECT_EQ(steps, c.steps);
    }
}

// The four counts of cell (4, 4) of a Classic grid, set one by one: its row,
// its column, its box, and the cells holding its digit 9. Each set of cells
// adds to its own count only, except (3, 4), which is both in the row and in
// the box and serves as the fifth box cell.
class GivenCountsOfOneCell : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                model.zones[cellIndex(x, y)] = 3 * (y / 3) + x / 3 + 1;
                model.solution[cellIndex(x, y)] = (3 * (y % 3) + y / 3 + x) % 9 + 1;
            }
        }
        ASSERT_EQ(model.solution[cellIndex(4, 4)], 9);
    }

    void give(int x, int y) { model.givens[cellIndex(x, y)] = model.solution[cellIndex(x, y)]; }

    // row, column, zone, digit; zone at most 5, and row at least 1 when zone is 5.
    void setCounts(int row, int column, int zone, int digit)
    {
        std::memset(model.givens, 0, sizeof model.givens);
        const int rowCells[] = {0, 1, 2, 6, 7, 8};
        const int boxCells[4][2] = {{3, 3}, {5, 3}, {3, 5}, {5, 5}};
        if (zone == 5) {
            give(3, 4);
            --row;
            --zone;
        }
        for (int k = 0; k < row; ++k)
            give(rowCells[k], 4);
        for (int k = 0; k < column; ++k)
            give(4, rowCells[k]);
        for (int k = 0; k < zone; ++k)
            give(boxCells[k][0], boxCells[k][1]);
        int nines = 0;
        for (int i = 0; i < cellCount && nines < digit; ++i)
            if (model.solution[i] == 9 && i != cellIndex(4, 4)) {
                model.givens[i] = 9;
                ++nines;
            }
    }

    bool mayGive(Difficulty difficulty)
    {
        return PuzzleGenerator(model, PuzzleKind::Classic, difficulty, randomBelow).mayGive(4, 4);
    }
    bool mustGive(Difficulty difficulty)
    {
        return PuzzleGenerator(model, PuzzleKind::Classic, difficulty, randomBelow).mustGive(4, 4);
    }

    PuzzleModel model;
};

struct GivenLimits {
    Difficulty difficulty;
    int admitBelow;     // the first pass gives a cell only while every count is below
    int mustGiveAtMost; // the second pass gives a cell when any count is at most
};
const GivenLimits givenLimits[] = {
    {Difficulty::Easy, 5, 4}, {Difficulty::Normal, 4, 2}, {Difficulty::Hard, 4, 1}};

TEST_F(GivenCountsOfOneCell, FirstPassAdmitsACellOnlyWhileEveryCountIsBelowTheLimit)
{
    for (const GivenLimits& limits : givenLimits) {
        for (int which = 0; which < 4; ++which) {
            SCOPED_TRACE(::testing::Message() << difficultyName(limits.difficulty) << " count " << which);
            int counts[4] = {1, 1, 1, 1};
            counts[which] = limits.admitBelow - 1;
            setCounts(counts[0], counts[1], counts[2], counts[3]);
            EXPECT_TRUE(mayGive(limits.difficulty));
            counts[which] = limits.admitBelow;
            setCounts(counts[0], counts[1], counts[2], counts[3]);
            EXPECT_FALSE(mayGive(limits.difficulty));
        }
    }
}

TEST_F(GivenCountsOfOneCell, SecondPassGivesACellWhenAnyCountIsAtMostTheBound)
{
    for (const GivenLimits& limits : givenLimits) {
        SCOPED_TRACE(difficultyName(limits.difficulty));
        const int above = limits.mustGiveAtMost + 1;
        setCounts(above, above, above, above);
        EXPECT_FALSE(mustGive(limits.difficulty));
        for (int which = 0; which < 4; ++which) {
            SCOPED_TRACE(::testing::Message() << "count " << which);
            int counts[4] = {above, above, above, above};
            counts[which] = limits.mustGiveAtMost;
            setCounts(counts[0], counts[1], counts[2], counts[3]);
            EXPECT_TRUE(mustGive(limits.difficulty));
        }
    }
}

class GeneratedGivens : public ::testing::Test {
protected:
    void SetUp() override
    {
        seedRandom(7);
        PuzzleGenerator(model, PuzzleKind::Random, Difficulty::Hard, randomBelow).generate();
    }
    PuzzleModel model;
};

TEST_F(GeneratedGivens, AGivenCellIsNeverGivenAgain)
{
    PuzzleGenerator generator(model, PuzzleKind::Random, Difficulty::Hard, randomBelow);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (model.givens[cellIndex(x, y)] != 0) {
                EXPECT_FALSE(generator.mayGive(x, y));
                EXPECT_FALSE(generator.mustGive(x, y));
            }
}

// ---- The same puzzles as the plain reference generator --------------------

// What a generator leaves behind: its answer, the grids, the step counter and
// the next random number, which shows that both took the same draws.
struct Outcome {
    bool answer;
    std::vector<int32_t> zones, solution, givens;
    int fillSteps;
    int nextDraw;
};

Outcome outcomeOf(const PuzzleModel& m, bool answer)
{
    return {answer,
            std::vector<int32_t>(m.zones, m.zones + cellCount),
            std::vector<int32_t>(m.solution, m.solution + cellCount),
            std::vector<int32_t>(m.givens, m.givens + cellCount),
            m.fillSteps,
            randomBelow(1 << 30)};
}

void expectSameOutcome(const Outcome& fast, const Outcome& plain)
{
    EXPECT_EQ(fast.answer, plain.answer);
    EXPECT_EQ(fast.zones, plain.zones);
    EXPECT_EQ(fast.solution, plain.solution);
    EXPECT_EQ(fast.givens, plain.givens);
    EXPECT_EQ(fast.fillSteps, plain.fillSteps);
    EXPECT_EQ(fast.nextDraw, plain.nextDraw) << "the two took different numbers of draws";
}

TEST(MatchesTheReference, ZoneGrowthWithItsDeadEnds)
{
    int failures = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        PuzzleModel fastModel, plainModel;
        seedRandom(seed);
        const Outcome fast = outcomeOf(fastModel, PuzzleGenerator(fastModel, PuzzleKind::Random, Difficulty::Easy, randomBelow).growZones(1));
        seedRandom(seed);
        const Outcome plain = outcomeOf(plainModel, ReferenceGenerator(plainModel, PuzzleKind::Random, Difficulty::Easy).growZones(1));
        expectSameOutcome(fast, plain);
        failures += !fast.answer;
    }
    EXPECT_GT(failures, 0) << "no growth failed; the seeds no longer compare the unwinding";
    EXPECT_LT(failures, 300) << "no growth succeeded";
}

// Single fill attempts on the boxes, on grown zones and on the one-cell zones
// of a Chaos solution, with the step cap ending some of them.
TEST(MatchesTheReference, FillAttemptsOnEveryKindOfZones)
{
    int failures = 0;
    for (PuzzleKind kind : {PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos}) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(::testing::Message() << puzzleKindName(kind) << " seed " << seed);
            PuzzleModel start;
            seedRandom(seed);
            PuzzleGenerator(start, kind, Difficulty::Easy, randomBelow).makeZones();
            if (kind == PuzzleKind::Chaos)
                giveEveryCellItsOwnZone(start);
            std::memset(start.solution, 0, sizeof start.solution);

            PuzzleModel fastModel = start, plainModel = start;
            seedRandom(1000 + seed);
            const Outcome fast = outcomeOf(fastModel, PuzzleGenerator(fastModel, kind, Difficulty::Easy, randomBelow).fillSolution(1));
            seedRandom(1000 + seed);
            const Outcome plain = outcomeOf(plainModel, ReferenceGenerator(plainModel, kind, Difficulty::Easy).fillSolution(1));
            expectSameOutcome(fast, plain);
            failures += !fast.answer;
        }
    }
    EXPECT_GT(failures, 0) << "no fill failed; the seeds no longer compare the step cap";
}

class WholePuzzle : public ::testing::TestWithParam<Combination> {};

TEST_P(WholePuzzle, MatchesTheReferenceOverManySeeds)
{
    const PuzzleKind kind = std::get<0>(GetParam());
    const Difficulty difficulty = std::get<1>(GetParam());
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        PuzzleModel fastModel, plainModel;
        seedRandom(seed);
        PuzzleGenerator(fastModel, kind, difficulty, randomBelow).generate();
        const Outcome fast = outcomeOf(fastModel, true);
        seedRandom(seed);
        ReferenceGenerator(plainModel, kind, difficulty).generate();
        const Outcome plain = outcomeOf(plainModel, true);
        expectSameOutcome(fast, plain);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndDifficulties, WholePuzzle, everyCombination(), combinationName);

} // namespace
