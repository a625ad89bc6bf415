// The pause and reset dialogs of the play screen, used as a player does:
// the pause hides the board and stops the clock for as long as it is open,
// the reset question clears the player's entries only on yes, and closing
// the window during either ends only the dialog.
#include "display/display.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using harness::clockSeconds;
using harness::openDialog;

struct CellPos {
    int x = -1;
    int y = -1;
};

bool outsideDialogCard(int y) { return y <= 1 || y >= 7; }

// Whether the insides of two cells look alike in the frame.
bool cellsLookAlike(const Sudoku& game, const std::vector<uint32_t>& frame, CellPos a, CellPos b)
{
    const int w = game.zoneSprites[0].width();
    const int h = game.zoneSprites[0].height();
    for (int dy = 4; dy < h - 4; ++dy)
        for (int dx = 4; dx < w - 4; ++dx)
            if (framePixel(frame, 175 + a.x * w + dx, 46 + a.y * h + dy) !=
                framePixel(frame, 175 + b.x * w + dx, 46 + b.y * h + dy))
                return false;
    return true;
}

// Pairs of a given cell and an empty cell of the same zone, both clear of
// the dialog's card, so that a paused frame shows them alike.
std::vector<std::pair<CellPos, CellPos>> givenAndEmptyPairs(const Sudoku& game)
{
    std::vector<std::pair<CellPos, CellPos>> pairs;
    for (int gx = 0; gx < 9; ++gx)
        for (int gy = 0; gy < 9; ++gy) {
            const Cell& given = game.puzzle.cell(gx, gy);
            if (!given.given || !outsideDialogCard(gy))
                continue;
            for (int ex = 0; ex < 9; ++ex)
                for (int ey = 0; ey < 9; ++ey) {
                    const Cell& empty = game.puzzle.cell(ex, ey);
                    if (empty.value == 0 && empty.zone == given.zone && outsideDialogCard(ey)) {
                        pairs.push_back({{gx, gy}, {ex, ey}});
                        ex = ey = 9;
                    }
                }
        }
    return pairs;
}

bool cellHasMarks(const Cell& cell)
{
    for (bool mark : cell.marks)
        if (mark)
            return true;
    return false;
}

TEST(InGameDialogs, PauseStopsAndHidesResetClearsOnYesAndClosingEndsOnlyTheDialog)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    CellPos a, b; // two cells the player fills, below the top rows
    float clockBeforePause = 0.0f, clockAfterPause = 0.0f, pauseBegan = 0.0f;
    std::vector<uint32_t> runningFrame;
    std::vector<std::pair<CellPos, CellPos>> pairs;
    Cell givensBefore[cellCount];
    const UndoStep* undoBefore = nullptr;
    KtPoint selectionBefore;

    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.playRect)); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([&](Sudoku& g) {
            for (int y = 2; y <= 6 && b.x < 0; ++y)
                for (int x = 0; x < 9 && b.x < 0; ++x)
                    if (!g.puzzle.cell(x, y).given) {
                        if (a.x < 0)
                            a = {x, y};
                        else
                            b = {x, y};
                    }
            harness::placeByClick(g, b.x, b.y, 3, 2); // a mark
            harness::placeByClick(g, a.x, a.y, 5);
            harness::placeByClick(g, a.x, a.y, 7); // the newest step: a held 5
        })
        .skipFrames(2)
        .then([&](Sudoku& g) {
            ASSERT_EQ(g.puzzle.cell(a.x, a.y).value, 7);
            ASSERT_TRUE(g.puzzle.cell(b.x, b.y).marks[2]);
            runningFrame = readFramePixels();
            pairs = givenAndEmptyPairs(g);
            clockBeforePause = clockSeconds(g);
            harness::pressKey(harness::vkSpace);
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([&](Sudoku& g) { pauseBegan = g.pauseStart; })
        .skipFrames(23)
        .then([&](Sudoku& g) {
            EXPECT_NE(g.pauseStart, 0.0f);
            EXPECT_NEAR(clockSeconds(g), clockBeforePause, 0.2f) << "the clock ran during the pause";
            const std::vector<uint32_t> paused = readFramePixels();
            ASSERT_FALSE(pairs.empty());
            for (const auto& pair : pairs) {
                EXPECT_FALSE(cellsLookAlike(g, runningFrame, pair.first, pair.second));
                EXPECT_TRUE(cellsLookAlike(g, paused, pair.first, pair.second))
                    << "the given digit at (" << pair.first.x << ", " << pair.first.y << ") shows while paused";
            }
            harness::saveScreenshot("pause");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            clockAfterPause = clockSeconds(g);
            EXPECT_GT(getSeconds() - pauseBegan, 2.0f);
            EXPECT_LT(clockAfterPause - clockBeforePause, 1.0f) << "the pause counted";
            EXPECT_EQ(g.pauseStart, 0.0f);
            harness::clickAt(harness::centreOf(g.resetRect));
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku& g) {
            EXPECT_NE(g.pauseStart, 0.0f);
            harness::pressKey(harness::vkEscape);
        })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.puzzle.cell(a.x, a.y).value, 7) << "no cleared the board";
            EXPECT_TRUE(g.puzzle.cell(b.x, b.y).marks[2]);
            for (int i = 0; i < cellCount; ++i)
                givensBefore[i] = g.puzzle.cells[i];
            undoBefore = g.undoSteps;
            harness::clickAt(harness::centreOf(g.resetRect));
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([&](Sudoku& g) {
            // The press on the reset button took the selection away.
            selectionBefore = g.selectedCell;
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            for (int i = 0; i < cellCount; ++i) {
                const Cell& cell = g.puzzle.cells[i];
                EXPECT_EQ(cell.given, givensBefore[i].given);
                EXPECT_EQ(cell.value, cell.given ? givensBefore[i].value : 0) << "cell " << i;
                EXPECT_FALSE(cellHasMarks(cell)) << "cell " << i;
                EXPECT_FALSE(cell.conflict);
            }
            EXPECT_EQ(g.undoSteps, undoBefore) << "the undo history changed";
            EXPECT_EQ(g.selectedCell.x, selectionBefore.x);
            EXPECT_EQ(g.selectedCell.y, selectionBefore.y);
            EXPECT_EQ(g.selectedNumber, 7);
            EXPECT_FALSE(g.noteMode);
            EXPECT_GT(clockSeconds(g), clockAfterPause) << "the reset restarted the clock";
            harness::pressKey(harness::vkZ);
        })
        .skipFrames(1)
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.puzzle.cell(a.x, a.y).value, 5) << "undo did not restore the newest recorded cell";
            EXPECT_EQ(g.selectedCell.x, a.x);
            EXPECT_EQ(g.selectedCell.y, a.y);
            EXPECT_FALSE(cellHasMarks(g.puzzle.cell(b.x, b.y)));
            // Closing the window during the pause ends only the pause.
            harness::pressKey(harness::vkSpace);
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::closeWindow(); })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.state, StatePlaying);
            EXPECT_EQ(g.pauseStart, 0.0f);
            EXPECT_EQ(displayState.loopDepth, 1);
            harness::clickAt(harness::centreOf(g.resetRect));
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::closeWindow(); })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.puzzle.cell(a.x, a.y).value, 5) << "a closed reset question cleared the board";
            EXPECT_EQ(g.pauseStart, 0.0f);
            EXPECT_EQ(displayState.loopDepth, 1);
            harness::closeWindow(); // the exit question; yes quits
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); });

    EXPECT_TRUE(run.endsByItself().play(1));
}

} // namespace
