// Tests of the levels graded by technique: every kind's Expert and Extreme
// puzzles, made from many seeds, are solved without a guess and graded
// inside their level's band, and the bands' edges sit where the levels are
// defined.
#include "puzzle/graded_givens.h"

#include "base/utilities.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// One row of the parameter table: a kind and graded level to generate, with the lower edge of the
// grades that level allows. No upper edge is stored, since the test rules out Technique::Guess by
// itself.
struct LevelBand {
    const char* name;
    PuzzleKind kind;
    Difficulty level;
    Technique easiest; // the easiest hardest step the level accepts
};

// Expert starts at NakedPair and Extreme at Swordfish whatever the kind. If a level's band moves,
// these rows and the edges in the GradeBands test must move with it.
const LevelBand levelBands[] = {
    {"ClassicExpert", PuzzleKind::Classic, Difficulty::Expert, Technique::NakedPair},
    {"ClassicExtreme", PuzzleKind::Classic, Difficulty::Extreme, Technique::Swordfish},
    {"RandomExpert", PuzzleKind::Random, Difficulty::Expert, Technique::NakedPair},
    {"RandomExtreme", PuzzleKind::Random, Difficulty::Extreme, Technique::Swordfish},
    {"ChaosExpert", PuzzleKind::Chaos, Difficulty::Expert, Technique::NakedPair},
    {"ChaosExtreme", PuzzleKind::Chaos, Difficulty::Extreme, Technique::Swordfish},
};

class GradedLevel : public ::testing::TestWithParam<LevelBand> {};

// Generates 25 seeded puzzles per row and solves them again with the logical solver, so the grade
// is measured from the finished givens and not taken from the generator.
TEST_P(GradedLevel, SeededPuzzlesAreSolvedWithoutAGuessInsideTheBand)
{
    const LevelBand row = GetParam();
    static PuzzleModel model;
    for (unsigned seed = 1; seed <= 25; ++seed) {
        // Seeding inside the loop makes a failing seed repeatable without running the ones before
        // it.
        seedRandom(seed);
        PuzzleGenerator(model, row.kind, row.level, randomBelow).generate();
        // Only the outcome, solution and grade are read here, so the last argument is false; the
        // solver tests that read the steps pass true.
        const SolveReport report = solvePuzzle(model.zones, model.givens, false);
        const std::string line = formatPuzzleLine(model.givens, model.zones);
        ASSERT_EQ(report.outcome, SolveOutcome::Solved) << line;
        EXPECT_TRUE(std::equal(model.solution, model.solution + cellCount, report.solution)) << line;
        EXPECT_GE(report.grade, row.easiest) << "seed " << seed << ": " << techniqueName(report.grade) << " " << line;
        // A puzzle that needed a guess is also reported as Solved, so the outcome check above
        // would not reveal it.
        EXPECT_NE(report.grade, Technique::Guess) << "seed " << seed << ": " << line;
    }
}

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, GradedLevel, ::testing::ValuesIn(levelBands),
                         [](const ::testing::TestParamInfo<LevelBand>& info) { return std::string(info.param.name); });

TEST(GradeBands, EachGradedLevelStartsAboveTheTechniquesItLeavesOutAndStopsShortOfAGuess)
{
    struct Edge {
        Difficulty level;
        Technique grade;
        bool accepted;
    };
    // Grades on both sides of an edge are listed, so a band that is one technique too wide fails
    // as surely as one too narrow: Extreme must refuse XWing yet hold Swordfish.
    const Edge edges[] = {
        {Difficulty::Expert, Technique::LockedCandidates, false}, {Difficulty::Expert, Technique::NakedPair, true},
        {Difficulty::Expert, Technique::AlternatingChain, true},  {Difficulty::Expert, Technique::Guess, false},
        {Difficulty::Extreme, Technique::XWing, false},           {Difficulty::Extreme, Technique::HiddenQuad, false},
        {Difficulty::Extreme, Technique::Swordfish, true},        {Difficulty::Extreme, Technique::XYWing, true},
        {Difficulty::Extreme, Technique::AlternatingChain, true}, {Difficulty::Extreme, Technique::Guess, false},
    };
    for (const Edge& edge : edges) {
        // The band is looked at only once the level is known to be graded.
        ASSERT_TRUE(levelOf(edge.level).graded()) << difficultyName(edge.level);
        EXPECT_EQ(levelOf(edge.level).grades.holds(edge.grade), edge.accepted)
            << difficultyName(edge.level) << " " << techniqueName(edge.grade);
    }
    for (Difficulty countedLevel : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        EXPECT_FALSE(levelOf(countedLevel).graded()) << difficultyName(countedLevel);
}

} // namespace
