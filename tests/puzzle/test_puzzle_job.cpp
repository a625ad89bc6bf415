// Puzzles made on threads of their own: a code makes the same puzzle on a
// job as on the calling thread, with another job searching at the same
// time; a job leaves the calling thread's random sequence alone; the watch
// counts every puzzle given up, and a stop asked for ends the search at
// the first one.
#include "base/utilities.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_job.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

bool samePuzzle(const PuzzleModel& a, const PuzzleModel& b)
{
    return std::memcmp(a.zones, b.zones, sizeof a.zones) == 0 &&
           std::memcmp(a.solution, b.solution, sizeof a.solution) == 0 &&
           std::memcmp(a.givens, b.givens, sizeof a.givens) == 0;
}

PuzzleJob::Maker codeMaker()
{
    return [](const PuzzleCode& code, PuzzleModel& model, GenerationWatch& watch) {
        return generateFromCode(code, model, &watch);
    };
}

std::vector<PuzzleCode> everyKindAndLevel(uint32_t seed)
{
    std::vector<PuzzleCode> codes;
    for (int kind = 0; kind < 3; ++kind)
        for (int level = 0; level < difficultyCount; ++level) {
            PuzzleCode code;
            code.kind = static_cast<PuzzleKind>(kind);
            code.difficulty = static_cast<Difficulty>(level);
            code.seed = seed + 7919u * static_cast<uint32_t>(codes.size());
            codes.push_back(code);
        }
    return codes;
}

TEST(PuzzleJob, ACodeMakesTheSamePuzzleOnAJobWhileAnotherSearches)
{
    for (const PuzzleCode& code : everyKindAndLevel(4242)) {
        SCOPED_TRACE(formatPuzzleCode(code));
        PuzzleModel here;
        generateFromCode(code, here);
        PuzzleCode other = code;
        other.kind = PuzzleKind::Random;
        other.difficulty = Difficulty::Extreme;
        PuzzleJob job, alongside;
        alongside.start(other, codeMaker());
        job.start(code, codeMaker());
        PuzzleModel there;
        PuzzleCode madeCode;
        ASSERT_TRUE(job.take(there, madeCode));
        EXPECT_TRUE(madeCode == code);
        EXPECT_TRUE(samePuzzle(here, there));
        PuzzleModel otherHere, otherThere;
        ASSERT_TRUE(alongside.take(otherThere, madeCode));
        generateFromCode(other, otherHere);
        EXPECT_TRUE(samePuzzle(otherHere, otherThere));
    }
}

TEST(PuzzleJob, LeavesTheCallingThreadsRandomSequenceAlone)
{
    seedRandom(99);
    std::vector<int> plain;
    for (int i = 0; i < 20; ++i)
        plain.push_back(randomBelow(1000));
    seedRandom(99);
    std::vector<int> around;
    for (int i = 0; i < 10; ++i)
        around.push_back(randomBelow(1000));
    PuzzleJob job;
    job.start(everyKindAndLevel(5)[14], codeMaker());
    PuzzleModel made;
    PuzzleCode code;
    EXPECT_TRUE(job.take(made, code));
    for (int i = 0; i < 10; ++i)
        around.push_back(randomBelow(1000));
    EXPECT_EQ(plain, around);
}

// Each seed's search as it runs unwatched: the watch counts its
// replacements and changes nothing of its puzzle; with the stop asked
// before it starts, it ends (false) exactly when it would replace one.
TEST(PuzzleJob, TheWatchCountsThePuzzlesGivenUpAndAStopEndsTheSearchAtTheFirst)
{
    int replaced = 0, accepted = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        for (Difficulty level : {Difficulty::Hard, Difficulty::Extreme}) {
            PuzzleCode code;
            code.kind = PuzzleKind::Random;
            code.difficulty = level;
            code.seed = seed;
            SCOPED_TRACE(formatPuzzleCode(code));
            PuzzleModel plain, watched, stopped;
            EXPECT_TRUE(generateFromCode(code, plain));
            GenerationWatch watch;
            EXPECT_TRUE(generateFromCode(code, watched, &watch));
            EXPECT_TRUE(samePuzzle(plain, watched));
            GenerationWatch stopping;
            stopping.stopAsked = true;
            EXPECT_EQ(generateFromCode(code, stopped, &stopping), watch.tried == 0);
            EXPECT_EQ(stopping.tried, 0);
            (watch.tried == 0 ? accepted : replaced) += 1;
        }
    }
    EXPECT_GT(replaced, 0) << "no search replaced a puzzle: the stop is not tried";
    EXPECT_GT(accepted, 0) << "every search replaced a puzzle: the first one's acceptance is not tried";
}

} // namespace
