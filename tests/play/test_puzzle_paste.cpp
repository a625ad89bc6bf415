// Puzzles through the window's messages: Ctrl+V in the menu plays the
// clipboard's puzzle, which files no best time at its game over; a refused
// paste during a game shows why and leaves the game as it was; Ctrl+C
// copies the puzzle and its code, and fills no marks as C does; D in the
// menu plays the day's puzzle of the kind chosen, whose solve starts the
// run of days the menu shows; a pasted game kept over a restart is still
// the player's own when it is continued and solved.
#include "app/sudoku.h"
#include "menus/game_over.h"
#include "play/puzzle_transfer.h"
#include "puzzle/daily_puzzle.h"
#include "puzzle/puzzle_line.h"
#include "stats/calendar_day.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using harness::ScriptedRun;

constexpr int vkControl = 0x11;
const std::string classic = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";

void pressWithControl(int virtualKey)
{
    harness::post(keyDownMessage(vkControl));
    harness::post(keyDownMessage(virtualKey));
    harness::post(keyUpMessage(virtualKey));
    harness::post(keyUpMessage(vkControl));
}

std::string clipboard()
{
    char text[512] = {};
    const std::size_t length = platformClipboardText(text, sizeof text);
    return std::string(text, length);
}

int markCount(const Sudoku& game)
{
    int count = 0;
    for (const Cell& cell : game.puzzle.cells)
        for (bool mark : cell.marks)
            count += mark;
    return count;
}

// Every open cell but the last takes its digit at once; the last one is
// placed by a key and a click, which the game checks.
void solveWithTheLastPress(Sudoku& g)
{
    int last = -1;
    for (int i = 0; i < cellCount; ++i)
        if (!g.puzzle.cells[i].given) {
            g.puzzle.cells[i].value = static_cast<int8_t>(g.puzzle.solution[i]);
            last = i;
        }
    ASSERT_GE(last, 0);
    g.puzzle.cells[last].value = 0;
    harness::pressKey(harness::vkDigit0 + g.puzzle.solution[last]);
    const KtPoint at = harness::cellCentre(g, last / boardSize, last % boardSize);
    harness::click(at.x, at.y);
}

TEST(PuzzlePaste, APastedPuzzleIsPlayedToItsGameOverWithoutABestTime)
{
    harness::useOwnSettingsFolder("puzzle-paste");
    ScriptedRun run;
    bool lineShown = false;
    run.then([](Sudoku&) {
           ASSERT_TRUE(platformSetClipboardText(("  " + classic + "\n").c_str()));
           pressWithControl('V');
       })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the pasted puzzle on the board", 200)
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.origin, PuzzleOrigin::Pasted);
            EXPECT_EQ(formatGrid(g.puzzle.givens), classic);
            EXPECT_FALSE(filesBestTime(g));
            solveWithTheLastPress(g);
        })
        .waitFor(
            [&](Sudoku&) {
                auto* gameOver = dynamic_cast<GameOverLayer*>(topLayer());
                lineShown = lineShown || (gameOver && !gameOver->hintedLine.isEmpty());
                return gameOver != nullptr;
            },
            "the game-over picture", 200)
        .waitFor(harness::dialogOpen, "the question after the game over", 90)
        .then([&](Sudoku&) {
            EXPECT_TRUE(lineShown) << "the game over says no best time is filed";
            EXPECT_FALSE(harness::openDialog()->textbox) << "no name is asked for";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play());
}

// Quitting keeps the pasted game; the next start continues it, and its
// solve files no best time and counts in no kind and level.
TEST(PuzzlePaste, APastedGameKeptAndContinuedIsStillThePlayersOwn)
{
    harness::useOwnSettingsFolder("puzzle-paste-kept");
    {
        ScriptedRun run;
        run.then([](Sudoku&) {
               ASSERT_TRUE(platformSetClipboardText(classic.c_str()));
               pressWithControl('V');
           })
            .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the pasted puzzle on the board", 200)
            .then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.playScreen.exitGameRect)); })
            .waitFor(harness::dialogOpen, "the exit question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // quit, the game kept
            .endsByItself();
        ASSERT_TRUE(run.play(5));
    }
    harness::keepSavedGameForNextRun();
    ScriptedRun again;
    bool lineShown = false;
    again.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying && !harness::openDialog(); }, "the kept game")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.origin, PuzzleOrigin::Pasted) << "the kept game came back as a generated one";
            EXPECT_EQ(formatGrid(g.puzzle.givens), classic);
            solveWithTheLastPress(g);
        })
        .waitFor(
            [&](Sudoku&) {
                auto* gameOver = dynamic_cast<GameOverLayer*>(topLayer());
                lineShown = lineShown || (gameOver && !gameOver->hintedLine.isEmpty());
                return gameOver != nullptr;
            },
            "the game-over picture", 200)
        .waitFor(harness::dialogOpen, "the question after the game over", 90)
        .then([&](Sudoku& g) {
            EXPECT_TRUE(lineShown) << "the game over says no best time is filed";
            EXPECT_FALSE(harness::openDialog()->textbox) << "a best time is asked a name for";
            EXPECT_EQ(g.statistics.solvedCount, 0u) << "the solve was counted as a generated game";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(again.play(6));
}

TEST(PuzzlePaste, ARefusedPasteLeavesTheGameAndCtrlCCopiesWithoutMarking)
{
    harness::useOwnSettingsFolder("puzzle-paste-refused");
    ScriptedRun run;
    std::string before;
    harness::startGame(run, 1);
    run.then([&](Sudoku& g) {
           EXPECT_TRUE(g.hasCode) << "a generated puzzle has its code";
           before = puzzleCopyText(g);
           pressWithControl('C');
       })
        .then([&](Sudoku& g) {
            EXPECT_EQ(clipboard(), before);
            EXPECT_EQ(markCount(g), 0) << "Ctrl+C filled the marks";
            ASSERT_TRUE(platformSetClipboardText(("6" + classic.substr(1)).c_str()));
            pressWithControl('V');
        })
        .waitFor(harness::dialogOpen, "the refusal")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(harness::dialogClosed, "the refusal closed")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.state, StatePlaying);
            EXPECT_EQ(puzzleCopyText(g), before) << "the game in play changed";
            EXPECT_EQ(g.origin, PuzzleOrigin::Generated);
        });
    EXPECT_TRUE(run.play());
}

TEST(PuzzlePaste, DInTheMenuPlaysTheDaysPuzzleOfTheKindChosen)
{
    harness::useOwnSettingsFolder("daily-puzzle");
    ScriptedRun run;
    run.then([](Sudoku& g) {
           g.profile.kind = static_cast<int8_t>(PuzzleKind::Random);
           harness::pressKey('D');
       })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the day's puzzle on the board", 200)
        .then([](Sudoku& g) {
            const PuzzleCode expected = dailyCode(calendarDayOf(today()), PuzzleKind::Random);
            EXPECT_EQ(g.origin, PuzzleOrigin::Daily);
            EXPECT_TRUE(g.hasCode);
            EXPECT_TRUE(g.code == expected) << formatPuzzleCode(g.code);
            EXPECT_EQ(g.dailyDay, today()) << "the run counts the puzzle's own day";
            EXPECT_EQ(g.kind, PuzzleKind::Random);
            EXPECT_EQ(g.difficulty, expected.difficulty);
            EXPECT_FALSE(filesBestTime(g));
            EXPECT_EQ(g.menuScreen.dailyRun, 0u);
            solveWithTheLastPress(g);
        })
        .waitFor(harness::dialogOpen, "the question after the game over", 400)
        .then([](Sudoku& g) {
            EXPECT_EQ(g.statistics.dailyRun.currentOn(today()), 1u) << "the day's solve was not counted";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .skipFrames(2)
        .then([](Sudoku& g) { EXPECT_EQ(g.menuScreen.dailyRun, 1u) << "the menu shows the run"; });
    EXPECT_TRUE(run.play());
}

} // namespace
