// A whole game played with the solvers' notation, through the window's
// messages: Ctrl+click, a drag and Shift+arrows select several cells;
// Ctrl+digit, Alt+digit and Shift+digit write centre marks, colours and
// corner marks in all of them, Z takes one such step back whole, Delete
// empties them all; the Notes box's modes by T; and the board is solved a
// digit at a time, every cell of the digit selected by Ctrl+click and
// filled by one Enter, up to the game-over picture.
#include "app/sudoku.h"
#include "menus/game_over.h"
#include "play/cell_selection.h"
#include "play/game_model.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using harness::ScriptedRun;

constexpr int vkShift = 0x10, vkCtrl = 0x11, vkAlt = 0x12, vkRight = 0x27, vkDelete = 0x2E;

// A key pressed with another held down, as the window reports them.
void pressWith(int held, int key)
{
    harness::sendNow(keyDownMessage(held));
    harness::pressKeyNow(key);
    harness::sendNow(keyUpMessage(held));
}

void ctrlClick(const Sudoku& game, KtPoint cell)
{
    const KtPoint centre = harness::cellCentre(game, cell.x, cell.y);
    harness::sendNow(keyDownMessage(vkCtrl));
    harness::clickNow(centre.x, centre.y);
    harness::sendNow(keyUpMessage(vkCtrl));
}

// The actions that can be undone.
int undoableActions(const Sudoku& game)
{
    int actions = 0;
    for (std::size_t i = 0; i < game.history.undoableCount(); ++i)
        actions += game.history.undoable(i).joined ? 0 : 1;
    return actions;
}

bool gameOverShowing()
{
    return dynamic_cast<GameOverLayer*>(topLayer()) != nullptr;
}

// The open cells of the top row, left to right.
std::vector<KtPoint> openCellsOfTheTopRow(const Sudoku& game)
{
    std::vector<KtPoint> cells;
    for (int x = 0; x < boardSize; ++x)
        if (!game.puzzle.cell(x, 0).given)
            cells.push_back(KtPoint(x, 0));
    return cells;
}

TEST(NotationPlay, AWholeGameWithSeveralCellsMarksAndColoursReachesTheGameOver)
{
    harness::useOwnSettingsFolder("notation-play");
    ScriptedRun run;
    std::vector<KtPoint> open;
    auto cell = [](const Sudoku& g, KtPoint p) -> const Cell& { return g.puzzle.cell(p.x, p.y); };
    harness::startGame(run, 0);
    run.then([&](Sudoku& g) {
           open = openCellsOfTheTopRow(g);
           ASSERT_GE(open.size(), 3u);
           for (int i = 0; i < 3; ++i)
               ctrlClick(g, open[i]);
           EXPECT_EQ(selectedCells(g).size(), 3u) << "Ctrl+click did not gather the cells";
           EXPECT_EQ(cell(g, open[0]).value, 0) << "Ctrl+click placed a digit";
           EXPECT_FALSE(g.history.canUndo());
           pressWith(vkCtrl, harness::vkDigit0 + 5);
           pressWith(vkAlt, harness::vkDigit0 + 2);
           pressWith(vkShift, harness::vkDigit0 + 7);
       })
        .then([&](Sudoku& g) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(cell(g, open[i]).centreMarks[4]) << "Ctrl+5, cell " << i;
                EXPECT_EQ(cell(g, open[i]).colour, 2) << "Alt+2, cell " << i;
                EXPECT_TRUE(cell(g, open[i]).marks[6]) << "Shift+7, cell " << i;
            }
            EXPECT_EQ(undoableActions(g), 3) << "each key on three cells is one step";
            EXPECT_EQ(g.selectedNumber, 1) << "a marking key chose the number";
            harness::pressKeyNow(harness::vkZ);
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(cell(g, open[i]).marks[6]) << "one Z left a corner mark, cell " << i;
            EXPECT_TRUE(cell(g, open[2]).centreMarks[4]);

            // A drag from the first open cell over the next two: the press
            // places nothing in the end, and the three are selected.
            const KtPoint from = harness::cellCentre(g, open[0].x, open[0].y);
            harness::pressMouseNow(from.x, from.y);
            for (int i = 1; i < 3; ++i) {
                const KtPoint over = harness::cellCentre(g, open[i].x, open[i].y);
                harness::moveMouseNow(over.x, over.y);
            }
            harness::releaseMouseNow(harness::cellCentre(g, open[2].x, open[2].y).x, from.y);
            EXPECT_EQ(cell(g, open[0]).value, 0) << "the drag's press placed a digit";
            EXPECT_FALSE(g.history.canRedo()) << "the press taken back can be redone";
            EXPECT_EQ(selectedCells(g).size(), 3u) << "the drag did not select the cells it passed";
            EXPECT_EQ(undoableActions(g), 2);

            // Shift+Right grows the selection by one cell; Delete empties all.
            PlatformMessage right = keyDownMessage(vkRight, true);
            right.shift = true;
            harness::sendNow(right);
            harness::sendNow(keyUpMessage(vkRight, true));
            EXPECT_EQ(selectedCells(g).size(), 4u) << "Shift+Right did not grow the selection";
            harness::sendNow(keyDownMessage(vkDelete, true));
            harness::sendNow(keyUpMessage(vkDelete, true));
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(cell(g, open[i]).centreMarks[4]) << "Delete left a centre mark, cell " << i;
            EXPECT_EQ(cell(g, open[1]).colour, 2) << "Delete took the colour";
            EXPECT_EQ(undoableActions(g), 3);

            // T twice: centre marks, and a click writes one.
            harness::pressKeyNow('T');
            harness::pressKeyNow('T');
            EXPECT_EQ(g.noteMode, NoteMode::Centre);
            harness::pressKeyNow(harness::vkDigit0 + 3);
            const KtPoint first = harness::cellCentre(g, open[0].x, open[0].y);
            harness::clickNow(first.x, first.y);
            EXPECT_TRUE(cell(g, open[0]).centreMarks[2]) << "a click in centre mode wrote no centre mark";
            EXPECT_EQ(selectedCells(g).size(), 1u) << "a plain click left several cells selected";
            harness::pressKeyNow('T');
            harness::pressKeyNow('T');
            EXPECT_EQ(g.noteMode, NoteMode::Plain);
        })
        // A digit at a time: every cell of it selected, one Enter fills them
        // (posted, as the window sends them, for the game over to follow).
        .then([&](Sudoku& g) {
            for (int digit = 1; digit <= 9; ++digit) {
                harness::click(100, 30); // beside the board: nothing selected
                for (int i = 0; i < cellCount; ++i) {
                    if (g.puzzle.cells[i].given || g.puzzle.solution[i] != digit)
                        continue;
                    const KtPoint centre = harness::cellCentre(g, i / boardSize, i % boardSize);
                    harness::post(keyDownMessage(vkCtrl));
                    harness::click(centre.x, centre.y);
                    harness::post(keyUpMessage(vkCtrl));
                }
                harness::pressKey(harness::vkDigit0 + digit);
                harness::pressKey(harness::vkEnter);
            }
        })
        .waitFor([](Sudoku& g) { return g.clock.finishTime != 0.0f; }, "the solved board", 200)
        .waitFor([](Sudoku&) { return gameOverShowing(); }, "the game-over picture")
        .waitFor([](Sudoku&) { return harness::openDialog() && harness::openDialog()->textbox; }, "the name entry", 90)
        .then([](Sudoku&) { harness::pressKeyNow(harness::vkEnter); })
        .waitFor([](Sudoku&) { return harness::openDialog() && !harness::openDialog()->textbox; }, "the question", 90)
        .then([](Sudoku&) { harness::pressKeyNow(harness::vkEscape); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play(6));
}

} // namespace
