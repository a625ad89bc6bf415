// Tests of the logical solver: every step it reports is sound (a placement
// is the solution's digit, an elimination removes a candidate that is there
// and is not the solution's digit) over thousands of generated puzzles of
// every kind and difficulty, over puzzles thinned until only the hardest
// techniques solve them, and over a few puzzles that need a guess; the grade
// is the hardest technique used; and the outcomes of puzzles with several
// solutions, none, or nothing left to do.
#include "puzzle/logic_solver.h"

#include "base/utilities.h"
#include "puzzle/candidate_grid.h"
#include "puzzle/house_map.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_line.h"
#include "puzzle/step_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

std::string where(const SolvingStep& step, std::size_t index)
{
    return "step " + std::to_string(index + 1) + " (" + techniqueName(step.technique) + ")";
}

// Replays the steps from the givens, checking each against the solution
// and the candidates of its moment; the last must leave the solution.
AssertionResult stepsAreSound(const int32_t zones[cellCount], const int32_t givens[cellCount],
                              const int32_t solution[cellCount], const std::vector<SolvingStep>& steps)
{
    const HouseMap houses(zones);
    CandidateGrid grid(houses, givens);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const SolvingStep& step = steps[k];
        if (step.placements.empty() && step.eliminations.empty())
            return AssertionFailure() << where(step, k) << " does nothing";
        for (const CellDigit& p : step.placements)
            if (p.digit != solution[p.cell] || !grid.has(p.cell, p.digit))
                return AssertionFailure() << where(step, k) << " places " << int(p.digit) << " in cell " << int(p.cell)
                                          << ", whose solution is " << solution[p.cell];
        for (const CellDigit& e : step.eliminations)
            if (e.digit == solution[e.cell] || !grid.has(e.cell, e.digit))
                return AssertionFailure() << where(step, k) << " removes " << int(e.digit) << " from cell "
                                          << int(e.cell) << (grid.has(e.cell, e.digit) ? ", its solution" : ", not there");
        grid.apply(step);
    }
    for (int i = 0; i < cellCount; ++i)
        if (grid.digit(i) != solution[i])
            return AssertionFailure() << "the steps leave cell " << i << " at " << grid.digit(i);
    return AssertionSuccess();
}

Technique hardestOf(const std::vector<SolvingStep>& steps)
{
    Technique hardest = Technique::NakedSingle;
    for (const SolvingStep& step : steps)
        hardest = std::max(hardest, step.technique);
    return hardest;
}

// The steps of the ladder without a guess, from the givens on, until it
// is stuck or done.
std::vector<SolvingStep> logicalSteps(const int32_t zones[cellCount], const int32_t givens[cellCount], bool& solved)
{
    const HouseMap houses(zones);
    CandidateGrid grid(houses, givens);
    std::vector<SolvingStep> steps;
    SolvingStep step;
    while (findNextStep(grid, nullptr, step)) {
        grid.apply(step);
        steps.push_back(step);
    }
    solved = grid.solved();
    return steps;
}

// Takes givens away, in random order, while logic alone still solves the
// puzzle: what is left needs the ladder's upper rungs.
void thinWhileLogicSolves(PuzzleModel& model)
{
    int order[cellCount];
    for (int i = 0; i < cellCount; ++i)
        order[i] = i;
    for (int i = cellCount - 1; i > 0; --i)
        std::swap(order[i], order[randomBelow(i + 1)]);
    for (int i : order) {
        if (model.givens[i] == 0)
            continue;
        const int32_t kept = std::exchange(model.givens[i], 0);
        bool solved = false;
        logicalSteps(model.zones, model.givens, solved);
        if (!solved)
            model.givens[i] = kept;
    }
}

using Combination = std::tuple<PuzzleKind, Difficulty>;

class GeneratedPuzzles : public ::testing::TestWithParam<Combination> {};

TEST_P(GeneratedPuzzles, EveryStepIsSoundAndTheGradeIsTheHardestStep)
{
    const auto [kind, difficulty] = GetParam();
    seedRandom(4100 + 3 * static_cast<int>(kind) + static_cast<int>(difficulty));
    static PuzzleModel model;
    for (int n = 0; n < 300; ++n) {
        PuzzleGenerator(model, kind, difficulty, randomBelow).generate();
        const SolveReport report = solvePuzzle(model.zones, model.givens, true);
        ASSERT_EQ(report.outcome, SolveOutcome::Solved) << formatPuzzleLine(model.givens, model.zones);
        ASSERT_TRUE(std::equal(model.solution, model.solution + cellCount, report.solution));
        ASSERT_TRUE(stepsAreSound(model.zones, model.givens, model.solution, report.steps))
            << formatPuzzleLine(model.givens, model.zones);
        ASSERT_EQ(report.grade, hardestOf(report.steps));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndDifficulty, GeneratedPuzzles,
                         ::testing::Combine(::testing::Values(PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos),
                                            ::testing::Values(Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                                              Difficulty::Expert, Difficulty::Extreme)),
                         [](const ::testing::TestParamInfo<Combination>& info) {
                             return std::string(puzzleKindName(std::get<0>(info.param)))
                                    + difficultyName(std::get<1>(info.param));
                         });

// The thinned puzzles reach the fish, wings and chains that generated ones
// seldom need; together they must use each of the common upper techniques.
TEST(ThinnedPuzzles, EveryStepOfTheHardestTechniquesIsSound)
{
    std::set<Technique> used;
    static PuzzleModel model;
    for (int kind = 0; kind < 3; ++kind) {
        seedRandom(7300 + kind);
        for (int n = 0; n < 30; ++n) {
            PuzzleGenerator(model, static_cast<PuzzleKind>(kind), static_cast<Difficulty>(n % 3), randomBelow).generate();
            thinWhileLogicSolves(model);
            bool solved = false;
            const std::vector<SolvingStep> steps = logicalSteps(model.zones, model.givens, solved);
            ASSERT_TRUE(solved);
            ASSERT_TRUE(stepsAreSound(model.zones, model.givens, model.solution, steps))
                << formatPuzzleLine(model.givens, model.zones);
            for (const SolvingStep& step : steps)
                used.insert(step.technique);
        }
    }
    for (Technique technique : {Technique::LockedCandidates, Technique::NakedPair, Technique::HiddenPair,
                                Technique::XWing, Technique::Swordfish, Technique::XYWing, Technique::XYZWing,
                                Technique::XChain, Technique::XYChain, Technique::AlternatingChain})
        EXPECT_TRUE(used.count(technique)) << techniqueName(technique) << " was never used";
}

// Classic puzzles that the ladder cannot finish without guessing.
TEST(GuessingPuzzles, TheGuessTakesTheBranchOfTheSolution)
{
    for (const char* line : {".28.3.5..........17.6.5.84.3......7....748.....4..1.28...2.3..4....8.......4.53..",
                             "...79..2......8..3.9.6358...3.92..7...........8.3.6..9...56....2......8.9......51"}) {
        const PuzzleLine puzzle = parsePuzzleLine(line);
        ASSERT_TRUE(puzzle.valid);
        const SolveReport report = solvePuzzle(puzzle.zones, puzzle.givens, true);
        ASSERT_EQ(report.outcome, SolveOutcome::Solved);
        EXPECT_EQ(report.grade, Technique::Guess);
        EXPECT_TRUE(stepsAreSound(puzzle.zones, puzzle.givens, report.solution, report.steps)) << line;
    }
}

TEST(SolveOutcomes, SeveralSolutionsNoneAndAFullBoard)
{
    int32_t zones[cellCount], givens[cellCount] = {};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            zones[cellIndex(x, y)] = 3 * (y / 3) + x / 3 + 1;
    EXPECT_EQ(solvePuzzle(zones, givens, true).outcome, SolveOutcome::SeveralSolutions);

    givens[cellIndex(0, 0)] = givens[cellIndex(7, 0)] = 5; // a clash in row 0
    EXPECT_EQ(solvePuzzle(zones, givens, true).outcome, SolveOutcome::NoSolution);

    // No clash, but (8, 0) can take nothing: row 0 holds 1-8, column 8 a 9.
    for (int x = 0; x < 8; ++x)
        givens[cellIndex(x, 0)] = x + 1;
    givens[cellIndex(8, 4)] = 9;
    const SolveReport stuck = solvePuzzle(zones, givens, true);
    EXPECT_EQ(stuck.outcome, SolveOutcome::NoSolution);
    EXPECT_TRUE(stuck.steps.empty());

    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            givens[cellIndex(x, y)] = (3 * (y % 3) + y / 3 + x) % 9 + 1;
    const SolveReport full = solvePuzzle(zones, givens, true);
    EXPECT_EQ(full.outcome, SolveOutcome::Solved);
    EXPECT_EQ(full.grade, Technique::NakedSingle);
    EXPECT_TRUE(full.steps.empty());
    EXPECT_TRUE(std::equal(givens, givens + cellCount, full.solution));
}

} // namespace
