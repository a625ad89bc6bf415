// The record of games kept by the whole program: a game counts as started
// when it starts and as solved when its board is solved, stored at once; a
// game quit and continued in the next run is not started again, and its
// solve counts once; a hint leaves it solved but not unaided. The puzzle of
// the day keeps its day and time in the daily record, once however often it
// is solved, and the menu's daily run reads it.
#include "app/sudoku.h"
#include "display/display.h"
#include "play/hint_layer.h"
#include "stats/calendar_day.h"
#include "stats/statistics_store.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

namespace {

// Virtual key codes of letters equal their ASCII capitals: 0x48 is H, which asks for a hint, and
// 0x44 is D, which opens the day's puzzle from the menu.
constexpr int vkH = 0x48, vkD = 0x44;

// A dynamic_cast of a null pointer gives null, so having no layer at all also answers false.
bool hintOpen(Sudoku&)
{
    return dynamic_cast<HintLayer*>(topLayer()) != nullptr;
}

// The state alone is not enough, since a dialog can lie over the board while the game is in
// StatePlaying, and the steps that follow need the board itself to take the clicks.
bool playing(Sudoku& g)
{
    return g.state == StatePlaying && !harness::openDialog();
}

// A copy, since the record it is read from is often a temporary.
LevelStatistics storedRow(const GameStatistics& stored, const Sudoku& g)
{
    return stored.row(g.kind, g.difficulty);
}

// Two runs share one record. The first solves a game unaided, starts a second, takes a hint and
// quits; the next run continues and solves that second game. The row of started, solved and
// unaided goes 1, 0, 0, then 1, 1, 1, then 2, 1, 1 and ends at 2, 2, 1.
TEST(CountedGames, StartsAndSolvesAreStoredAtOnceAndAContinuedGameCountsOnce)
{
    // The exact counts below hold only if the record begins empty, hence a folder named after this
    // test.
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    float solvedIn = 0.0f;
    {
        harness::ScriptedRun run;
        harness::startGame(run, 0);
        run.then([](Sudoku& g) {
               // The record is loaded from the file instead of taken from g.statistics, so a count
               // held only in memory would fail here. The reference keeps the returned row copy
               // alive to the end of the step, while the loaded record is gone after this line.
               const LevelStatistics& row = storedRow(loadStatistics(), g);
               EXPECT_EQ(row.started, 1u) << "the start was not stored when the game started";
               EXPECT_EQ(row.solved, 0u);
               harness::solveByClicks(g);
           })
            .waitFor([](Sudoku& g) { return g.clock.finishTime != 0.0f; }, "the solved board")
            .then([&](Sudoku& g) {
                // Taken while the solved board still stands, because the new game that follows
                // sets finishTime back to zero.
                solvedIn = g.clock.finishTime - g.clock.startTime;
                const GameStatistics stored = loadStatistics();
                const LevelStatistics& row = storedRow(stored, g);
                EXPECT_EQ(row.solved, 1u) << "the solve was not stored when the board was solved";
                EXPECT_EQ(row.solvedUnaided, 1u);
                // Indexing an empty list would be undefined, so a wrong size leaves this step at
                // once; ASSERT returns from the lambda, not from the whole test.
                ASSERT_EQ(row.recent.size(), 1u);
                // Whole milliseconds are compared with a difference of float clock times, so a
                // hundredth of a second is allowed for rounding.
                EXPECT_NEAR(row.recent[0].milliseconds / 1000.0, solvedIn, 0.01);
                EXPECT_TRUE(stored == g.statistics);
            })
            .waitFor(harness::dialogOpen, "the name entry", 300)
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
            .waitFor([](Sudoku& g) { return harness::dialogOpen(g) && g.clock.finishTime != 0.0f; },
                     "the play-again question", 90)
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes
            .waitFor([](Sudoku& g) { return playing(g) && g.clock.finishTime == 0.0f; }, "a new game", 150)
            .then([](Sudoku& g) {
                const LevelStatistics& row = storedRow(loadStatistics(), g);
                EXPECT_EQ(row.started, 2u) << "play again started no game";
                EXPECT_EQ(row.solved, 1u) << "the solve counted twice";
                // The hint is taken in the second game, before it is quit, so the next run also
                // shows that the mark of having had help survives the saving.
                harness::pressKey(vkH);
            })
            .waitFor(hintOpen, "the hint")
            .then([](Sudoku&) { harness::pressKey(harness::vkSpace); })
            .waitFor([](Sudoku& g) { return !hintOpen(g); }, "the hint closed")
            .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
            .waitFor(harness::dialogOpen, "the exit question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes: quit, the game kept
            .endsByItself();
        // The steps above are merely queued until play runs them. A failed first run ends the test
        // here, as the second needs the game it leaves behind.
        ASSERT_TRUE(run.play(5));
    }

    // Has to come between the two runs, since the second begins by waiting for the question about
    // the kept game.
    harness::keepSavedGameForNextRun();
    harness::ScriptedRun again;
    again.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(playing, "the board of the kept game")
        .then([](Sudoku& g) {
            EXPECT_EQ(storedRow(loadStatistics(), g).started, 2u) << "the continued game counted as started";
            harness::solveByClicks(g);
        })
        .waitFor([](Sudoku& g) { return g.clock.finishTime != 0.0f; }, "the solved board")
        .then([](Sudoku& g) {
            const LevelStatistics& row = storedRow(loadStatistics(), g);
            EXPECT_EQ(row.started, 2u);
            EXPECT_EQ(row.solved, 2u);
            EXPECT_EQ(row.solvedUnaided, 1u) << "the hinted game counted as unaided";
            // Solves are listed oldest first: index 0 is the unaided game of the first run, index
            // 1 the hinted one.
            ASSERT_EQ(row.recent.size(), 2u);
            EXPECT_FALSE(row.recent[1].unaided);
            harness::closeWindow();
        });
    EXPECT_TRUE(again.play(5));
}

// The same day's puzzle is solved twice in one run. The daily record stays at one entry with the
// first time, while the row of its kind and level counts both solves, 1 and then 2.
TEST(CountedGames, ThePuzzleOfTheDayIsKeptInTheDailyRecordOnce)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    float solvedIn = 0.0f;
    // Both values are captured by reference and carried from one step to a later one, so they must
    // outlive the call to play.
    float bestTimeBefore = 0.0f;
    const auto solvedBoard = [](Sudoku& g) { return g.clock.finishTime != 0.0f; };
    // An open dialog alone could belong to another moment; a finish time that is not zero ties it
    // to the solved game.
    const auto againQuestion = [](Sudoku& g) { return harness::dialogOpen(g) && g.clock.finishTime != 0.0f; };
    harness::ScriptedRun run;
    run.waitFor([](Sudoku& g) { return g.state == StateMenu; }, "the menu", 300)
        .then([&](Sudoku& g) {
            // Set before the key is pressed, so that the puzzle is of kind 0 and bestTimes[0] is
            // the entry it would change. The level is not fixed, so later checks take it from the
            // game.
            g.profile.kind = 0;
            bestTimeBefore = g.profile.bestTimes[0];
            EXPECT_EQ(g.menuScreen.dailyRun, 0u);
            harness::pressKey(vkD);
        })
        .waitFor([](Sudoku& g) { return playing(g) && g.origin == PuzzleOrigin::Daily; }, "the day's puzzle", 150)
        .then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor(solvedBoard, "the solved board")
        .then([&](Sudoku& g) {
            // Kept for the second solve, which is checked against this time and not its own.
            solvedIn = g.clock.finishTime - g.clock.startTime;
            const GameStatistics stored = loadStatistics();
            ASSERT_EQ(stored.daily.size(), 1u) << "the day's solve was not stored in the daily record";
            const DailySolve& solve = stored.daily[0];
            EXPECT_EQ(solve.day, today());
            EXPECT_EQ(solve.kind, 0);
            EXPECT_EQ(solve.level, static_cast<int>(g.difficulty));
            EXPECT_NEAR(solve.milliseconds / 1000.0, solvedIn, 0.01);
            EXPECT_TRUE(solve.unaided);
            // One solved day makes a run of 1, and solving the same day again below must not
            // lengthen it.
            EXPECT_EQ(stored.dailyRun.currentOn(today()), 1u);
            EXPECT_EQ(stored.row(g.kind, g.difficulty).solved, 1u) << "its own row counts it too";
        })
        .waitFor(againQuestion, "the play-again question", 90)
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // no
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu again")
        .skipFrames(2)
        .then([&](Sudoku& g) {
            // The menu showed 0 before the solve; the two skipped frames let it run before its
            // figure is looked at.
            EXPECT_EQ(g.menuScreen.dailyRun, 1u) << "the menu's daily run does not read the record";
            // Exact equality of floats is right here, as an untouched value keeps its bits.
            EXPECT_EQ(g.profile.bestTimes[0], bestTimeBefore) << "the day's puzzle filed a best time";
            harness::pressKey(vkD);
        })
        .waitFor([](Sudoku& g) { return playing(g) && g.origin == PuzzleOrigin::Daily; }, "the day's puzzle again",
                 150)
        .then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor(solvedBoard, "the solved board again")
        .then([&](Sudoku& g) {
            const GameStatistics stored = loadStatistics();
            ASSERT_EQ(stored.daily.size(), 1u) << "the day's puzzle counted twice";
            // The second solve took its own time, so a match with solvedIn shows that the entry
            // was not overwritten.
            EXPECT_NEAR(stored.daily[0].milliseconds / 1000.0, solvedIn, 0.01) << "the first time stands";
            EXPECT_EQ(stored.dailyRun.currentOn(today()), 1u);
            EXPECT_EQ(stored.row(g.kind, g.difficulty).solved, 2u);
        })
        .waitFor(againQuestion, "the play-again question again", 90)
        .then([](Sudoku&) { harness::closeWindow(); });
    EXPECT_TRUE(run.play(5));
}

} // namespace
