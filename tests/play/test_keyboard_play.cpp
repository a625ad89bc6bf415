// A whole game played by keys alone, through the window's messages: the
// first arrow selects the top-left cell, C fills the marks, Shift+C clears
// them (with Shift reported by the window, or held as its own key), Z takes
// that back, Shift+Enter marks, Delete erases, keys do nothing behind the
// pause, and the arrows (the keypad's too, wrapping at the row's end) with
// digit keys and Enter solve the board up to the game-over picture, the
// name entry and the question after it.
#include "app/sudoku.h"
#include "menus/game_over.h"
#include "play/game_model.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

namespace {

using harness::ScriptedRun;

// Windows virtual-key codes. The separate arrows are extended keys; the
// keypad's, without Num Lock, are the same codes not extended.
constexpr int vkShift = 0x10, vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28, vkDelete = 0x2E;
constexpr int vkC = 'C', vkNumpad0 = 0x60;

void press(int virtualKey, bool extended = false, bool shift = false)
{
    PlatformMessage down = keyDownMessage(virtualKey, extended);
    down.shift = shift;
    harness::post(down);
    harness::post(keyUpMessage(virtualKey, extended));
}

int markCount(const Sudoku& game)
{
    int count = 0;
    for (const Cell& cell : game.puzzle.cells)
        for (bool mark : cell.marks)
            count += mark;
    return count;
}

bool gameOverShowing()
{
    return dynamic_cast<GameOverLayer*>(topLayer()) != nullptr;
}

// Every cell visited in reading order by Right (the keypad's on odd rows),
// wrapping at the row's end and going Down there; every open cell gets its
// solution's digit key (the keypad's every other cell) and Enter (keypad
// Enter every third).
void solveByKeys(const Sudoku& game)
{
    int placed = 0;
    for (int y = 0; y < boardSize; ++y) {
        for (int x = 0; x < boardSize; ++x) {
            if (x > 0 || y > 0)
                press(vkRight, y % 2 == 0);
            if (x == 0 && y > 0)
                press(vkDown, true);
            if (game.puzzle.cell(x, y).given)
                continue;
            const int digit = game.puzzle.solution[cellIndex(x, y)];
            press(placed % 2 ? vkNumpad0 + digit : harness::vkDigit0 + digit);
            press(harness::vkEnter, placed % 3 == 2);
            ++placed;
        }
    }
}

TEST(KeyboardPlay, AWholeGameByKeysAloneReachesTheGameOver)
{
    harness::useOwnSettingsFolder("keyboard-play");
    ScriptedRun run;
    KtPoint open(-1, -1);
    int filledMarks = 0;
    harness::startGame(run, 1);
    run.then([](Sudoku&) { press(vkLeft, true); })
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.selectedCell.x, 0);
            EXPECT_EQ(g.selectedCell.y, 0) << "the first arrow selects the top-left cell";
            EXPECT_FALSE(g.history.canUndo()) << "moving records nothing";
            press(vkC);
        })
        .then([&](Sudoku& g) {
            filledMarks = markCount(g);
            EXPECT_GT(filledMarks, 0);
            EXPECT_TRUE(g.history.canUndo());
            press(vkC, false, true);
        })
        .then([&](Sudoku& g) {
            EXPECT_EQ(markCount(g), 0) << "Shift+C left marks";
            press(harness::vkZ);
        })
        .then([&](Sudoku& g) {
            EXPECT_EQ(markCount(g), filledMarks) << "one undo brings every mark back";
            harness::post(keyDownMessage(vkShift));
            press(vkC);
            harness::post(keyUpMessage(vkShift));
        })
        .then([&](Sudoku& g) {
            EXPECT_EQ(markCount(g), 0) << "Shift held as a key did not count";
            // To the first open cell of the top row, by the keypad's arrows.
            for (int x = 0; x < boardSize && open.x < 0; ++x)
                if (!g.puzzle.cell(x, 0).given)
                    open = KtPoint(x, 0);
            ASSERT_GE(open.x, 0);
            press(vkUp);
            press(vkDown);
            for (int x = 0; x < open.x; ++x)
                press(vkRight);
            const int wrong = g.puzzle.solution[cellIndex(open.x, 0)] % 9 + 1;
            press(harness::vkDigit0 + wrong);
            press(harness::vkEnter, false, true);
        })
        .then([&](Sudoku& g) {
            const Cell& cell = g.puzzle.cell(open.x, open.y);
            EXPECT_EQ(g.selectedCell.x, open.x);
            EXPECT_EQ(g.selectedCell.y, 0) << "up and down again wrap back to the top row";
            EXPECT_EQ(cell.value, 0);
            EXPECT_TRUE(cell.marks[g.selectedNumber - 1]) << "Shift+Enter made no mark";
            press(vkDelete, true);
        })
        .then([&](Sudoku& g) {
            EXPECT_EQ(markCount(g), 0) << "Delete left the mark";
            // From the first open cell back to the top-left.
            for (int x = 0; x < open.x; ++x)
                press(vkLeft, x % 2 == 0);
        })
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.selectedCell.x, 0);
            press(harness::vkSpace);
        })
        .waitFor(harness::dialogOpen, "the pause")
        .then([](Sudoku&) {
            // The pause takes every key: none reaches the board.
            for (int key : {vkRight, vkC})
                press(key, key == vkRight);
            press(harness::vkEnter, false, true); // closes it, as Enter does
        })
        .waitFor(harness::dialogClosed, "the pause to close")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.selectedCell.x, 0) << "an arrow moved the selection behind the pause";
            EXPECT_EQ(markCount(g), 0) << "C filled marks behind the pause";
            solveByKeys(g);
        })
        .waitFor([](Sudoku& g) { return g.clock.finishTime != 0.0f; }, "the solved board", 200)
        .waitFor([](Sudoku&) { return gameOverShowing(); }, "the game-over picture")
        .waitFor([](Sudoku&) { return harness::openDialog() && harness::openDialog()->textbox; }, "the name entry", 90)
        .then([](Sudoku&) { press(harness::vkEnter); })
        .waitFor([](Sudoku&) { return harness::openDialog() && !harness::openDialog()->textbox; }, "the question", 90)
        .then([](Sudoku&) { press(harness::vkEscape); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .then([](Sudoku& g) { EXPECT_LT(g.profile.bestTimes[3], 36000.0f) << "the time was not filed"; });
    EXPECT_TRUE(run.play(5));
}

} // namespace
