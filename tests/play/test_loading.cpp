// The loading picture while a new game's puzzle is made on a thread of its
// own, as a player meets it: the window goes on drawing, a search longer
// than the loading second tells how many puzzles it has tried, the board
// holds the code's own puzzle, and closing the window during a search ends
// the game at once with the kept game as it was.
#include "app/sudoku.h"
#include "platform/platform.h"
#include "platform/state_files.h"
#include "play/saved_game.h"
#include "puzzle/puzzle_code.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "tests/support/screen_checks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using harness::ScriptedRun;

// A stand-in search that gives up a puzzle every 20 ms for the time given
// (ending early when asked to stop), then makes the code's puzzle.
PuzzleJob::Maker slowSearch(double seconds)
{
    return [seconds](const PuzzleCode& code, PuzzleModel& model, GenerationWatch& watch) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (watch.stopAsked.load())
                return false;
            watch.tried.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return generateFromCode(code, model);
    };
}

bool loading(Sudoku& game) { return game.state == StateLoading; }
bool playing(Sudoku& game) { return game.state == StatePlaying && !harness::openDialog(); }

std::vector<uint8_t> keptBytes()
{
    std::ifstream in(stateFilePath(savedGameFileName), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void useOwnSettingsFolder()
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The line under the loading picture's dots.
const KtRect progressLine(250, 326, 300, 16);

TEST(LoadingPicture, ASlowSearchLetsTheWindowGoOnAndTellsHowManyPuzzlesItTried)
{
    useOwnSettingsFolder();
    int framesWaited = 0;
    harness::Frame firstSecond;
    ScriptedRun run;
    run.then([](Sudoku& g) {
           g.playScreen.puzzleMaker = slowSearch(2.0);
           harness::clickAt(harness::centreOf(g.menuScreen.playRect));
       })
        .waitFor(loading, "the loading picture")
        .then([&](Sudoku& g) {
            firstSecond = harness::drawFrameNow();
            EXPECT_EQ(g.playScreen.loadingProgressText().length(), 0) << "progress shown within the second";
        })
        .waitFor(
            [&](Sudoku& g) {
                ++framesWaited;
                return g.playScreen.loadingProgressText().length() > 0;
            },
            "the search's progress")
        .then([&](Sudoku& g) {
            // A second at 15 frames a second.
            EXPECT_GE(framesWaited, 10) << "the window stood still during the search";
            const std::string text = g.playScreen.loadingProgressText().text();
            int tried = 0;
            char rest[32] = {};
            EXPECT_EQ(std::sscanf(text.c_str(), "Searching... %d puzzles %31s", &tried, rest), 2) << text;
            EXPECT_GT(tried, 0) << text;
            EXPECT_STREQ(rest, "tried");
            EXPECT_GT(harness::pixelsDiffering(firstSecond, harness::drawFrameNow(), progressLine), 20)
                << "the progress line is not drawn";
        })
        .waitFor(playing, "the board", 150)
        .then([](Sudoku& g) {
            EXPECT_EQ(g.playScreen.loadingProgressText().length(), 0);
            ASSERT_TRUE(g.hasCode);
            PuzzleModel made;
            generateFromCode(g.code, made);
            EXPECT_EQ(std::memcmp(made.givens, g.puzzle.givens, sizeof made.givens), 0)
                << "the board does not hold the code's puzzle";
            EXPECT_EQ(std::memcmp(made.zones, g.puzzle.zones, sizeof made.zones), 0);
        });
    EXPECT_TRUE(run.play(3));
}

// A shared code pasted on the menu is made the same way, its origin kept.
TEST(LoadingPicture, APastedCodesPuzzleIsMadeUnderTheLoadingPictureToo)
{
    useOwnSettingsFolder();
    PuzzleCode code;
    code.kind = PuzzleKind::Chaos;
    code.difficulty = Difficulty::Extreme;
    code.seed = 424242;
    ScriptedRun run;
    run.then([&](Sudoku& g) {
           g.playScreen.puzzleMaker = slowSearch(1.5);
           ASSERT_TRUE(platformSetClipboardText(formatPuzzleCode(code).c_str()));
           constexpr int vkControl = 0x11;
           harness::post(keyDownMessage(vkControl));
           harness::post(keyDownMessage('V'));
           harness::post(keyUpMessage('V'));
           harness::post(keyUpMessage(vkControl));
       })
        .waitFor([](Sudoku& g) { return g.playScreen.loadingProgressText().length() > 0; }, "the search's progress")
        .waitFor(playing, "the board", 150)
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.origin, PuzzleOrigin::Code);
            EXPECT_TRUE(g.hasCode && g.code == code);
            PuzzleModel made;
            generateFromCode(code, made);
            EXPECT_EQ(std::memcmp(made.givens, g.puzzle.givens, sizeof made.givens), 0);
            EXPECT_EQ(std::memcmp(made.solution, g.puzzle.solution, sizeof made.solution), 0);
        });
    EXPECT_TRUE(run.play(6));
}

// A game kept (quitting a game), then Not now, Play and Yes to replacing
// it; the window closed while the search goes on.
TEST(LoadingPicture, ClosingTheWindowDuringASearchEndsTheGameAtOnceAndKeepsTheKeptGame)
{
    useOwnSettingsFolder();
    {
        ScriptedRun run;
        harness::startGame(run, 0);
        ASSERT_TRUE(run.play(4)); // closed: the question answered yes, the game kept
    }
    const std::vector<uint8_t> kept = keptBytes();
    ASSERT_FALSE(kept.empty());
    harness::keepSavedGameForNextRun();
    ScriptedRun again;
    again.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // not now
        .waitFor(harness::dialogClosed, "the menu")
        .then([](Sudoku& g) {
            g.playScreen.puzzleMaker = slowSearch(60.0);
            harness::clickAt(harness::centreOf(g.menuScreen.playRect));
        })
        .waitFor(harness::dialogOpen, "the question before the kept game is replaced")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes
        .waitFor(loading, "the loading picture")
        .skipFrames(3)
        .then([](Sudoku&) { harness::closeWindow(); })
        .endsByItself();
    EXPECT_TRUE(again.play(5)) << "the game did not end during the search";
    EXPECT_EQ(keptBytes(), kept) << "the kept game changed";
}

} // namespace
