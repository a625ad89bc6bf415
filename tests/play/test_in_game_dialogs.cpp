// The pause and reset dialogs of the play screen, used as a player does:
// the pause hides the board and stops the clock for as long as it is open,
// the reset question clears the player's entries only on yes, and closing
// the window during either ends only the dialog. A window minimised or
// hidden during a game stops the clock and brings the pause back with it.
#include "display/display.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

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
    const int w = game.playScreen.zoneSprites[0].width();
    const int h = game.playScreen.zoneSprites[0].height();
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
    GameHistory undoBefore;
    KtPoint selectionBefore;

    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.playRect)); })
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
        .then([&](Sudoku& g) { pauseBegan = g.clock.pauseStart; })
        .skipFrames(23)
        .then([&](Sudoku& g) {
            EXPECT_NE(g.clock.pauseStart, 0.0f);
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
            EXPECT_EQ(g.clock.pauseStart, 0.0f);
            harness::clickAt(harness::centreOf(g.playScreen.resetRect));
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku& g) {
            EXPECT_NE(g.clock.pauseStart, 0.0f);
            harness::pressKey(harness::vkEscape);
        })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.puzzle.cell(a.x, a.y).value, 7) << "no cleared the board";
            EXPECT_TRUE(g.puzzle.cell(b.x, b.y).marks[2]);
            for (int i = 0; i < cellCount; ++i)
                givensBefore[i] = g.puzzle.cells[i];
            undoBefore = g.history;
            harness::clickAt(harness::centreOf(g.playScreen.resetRect));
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
            EXPECT_TRUE(g.history == undoBefore) << "the undo history changed";
            EXPECT_EQ(g.selectedCell.x, selectionBefore.x);
            EXPECT_EQ(g.selectedCell.y, selectionBefore.y);
            EXPECT_EQ(g.selectedNumber, 7);
            EXPECT_EQ(g.noteMode, NoteMode::Plain);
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
            EXPECT_EQ(g.clock.pauseStart, 0.0f);
            EXPECT_EQ(displayState.loopDepth, 1);
            harness::clickAt(harness::centreOf(g.playScreen.resetRect));
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::closeWindow(); })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.puzzle.cell(a.x, a.y).value, 5) << "a closed reset question cleared the board";
            EXPECT_EQ(g.clock.pauseStart, 0.0f);
            EXPECT_EQ(displayState.loopDepth, 1);
            harness::closeWindow(); // the exit question; yes quits
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); });

    EXPECT_TRUE(run.endsByItself().play(1));
}

// A point of the dialog button at (left, top) that lies over an open, empty
// cell of the board; (-1, -1) when there is none.
KtPoint buttonPointOverOpenCell(const Sudoku& game, int left, int top)
{
    // Every dialog button is at least 100 x 36 pixels.
    for (int y = top + 4; y < top + 36; y += 3)
        for (int x = left + 4; x < left + 100; x += 3) {
            const int cellX = (x - 175) / game.playScreen.zoneSprites[0].width();
            const int cellY = (y - 46) / game.playScreen.zoneSprites[0].height();
            const Cell& cell = game.puzzle.cell(cellX, cellY);
            if (!cell.given && cell.value == 0)
                return KtPoint(x, y);
        }
    return KtPoint(-1, -1);
}

// Both presses of a double click on "No": the first closes the question,
// the second (after the button's pause) must not place the selected digit
// in the cell under the button.
TEST(InGameDialogs, ADoubleClickOnNoEndsAtTheQuestion)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    struct Question {
        const char* name;
        KtPoint no;                      // the no button's top-left corner
        KtRect PlayScreen::*opener;      // the play-screen button that asks it
    };
    const Question questions[] = {
        {"reset", KtPoint(419, 364), &PlayScreen::resetRect},
        {"exit", KtPoint(339, 364), &PlayScreen::exitGameRect},
    };
    KtPoint point;
    harness::ScriptedRun run;
    harness::startGame(run, 2); // hard: the fewest givens
    for (const Question& question : questions) {
        run.then([&, question](Sudoku& g) {
               point = buttonPointOverOpenCell(g, question.no.x, question.no.y);
               ASSERT_GE(point.x, 0) << question.name << ": no open cell under the button";
               harness::pressKey('5');
               harness::clickAt(harness::centreOf(g.playScreen.*question.opener));
           })
            .waitFor(harness::dialogOpen, question.name)
            .then([&](Sudoku&) { harness::clickAt(point); })
            .waitFor(harness::dialogClosed, "the question to close")
            .then([&](Sudoku&) {
                PlatformMessage press = mouseMessage(PlatformMessageType::MouseDown, point.x, point.y);
                press.clicks = 2;
                harness::post(press);
                harness::post(mouseMessage(PlatformMessageType::MouseUp, point.x, point.y));
            })
            .skipFrames(2)
            .then([&, question](Sudoku& g) {
                const int cellX = (point.x - 175) / g.playScreen.zoneSprites[0].width();
                const int cellY = (point.y - 46) / g.playScreen.zoneSprites[0].height();
                EXPECT_EQ(g.puzzle.cell(cellX, cellY).value, 0)
                    << question.name << ": the double click went through to the board";
                EXPECT_FALSE(g.history.canUndo()) << question.name;
                EXPECT_EQ(g.state, StatePlaying);
            });
    }
    run.then([](Sudoku& g) {
           // A fresh click after it reaches the board again.
           harness::pressKey('5');
           const KtPoint open = buttonPointOverOpenCell(g, 419, 364);
           harness::clickAt(open);
       })
        .skipFrames(2)
        .then([](Sudoku& g) { EXPECT_TRUE(g.history.canUndo()) << "a fresh click no longer reaches the board"; });
    EXPECT_TRUE(run.play(7));
}

// The keys every game has: F1 and Enter in the menu, Space and P in and out
// of the pause, Escape for the exit question, F11 for full screen and back.
TEST(InGameDialogs, TheKeysEveryGameHas)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    constexpr int vkF1 = 0x70, vkF11 = 0x7A, vkP = 'P';
    auto helpOpen = [](Sudoku&) { return openDialog() && !openDialog()->button2; };
    auto exitOpen = [](Sudoku&) { return openDialog() && openDialog()->button3; };
    harness::ScriptedRun run;
    run.then([](Sudoku&) { harness::pressKey(vkF1); })
        .waitFor(helpOpen, "the help")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor(harness::dialogClosed, "the help to close")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "a game started by Enter", 150);
    for (int key : {int(harness::vkSpace), vkP}) {
        run.then([key](Sudoku&) { harness::pressKey(key); })
            .waitFor(harness::dialogOpen, "the pause")
            .then([key](Sudoku& g) {
                EXPECT_NE(g.clock.pauseStart, 0.0f);
                harness::pressKey(key);
            })
            .waitFor(harness::dialogClosed, "the pause to end by the same key")
            .then([](Sudoku& g) { EXPECT_EQ(g.clock.pauseStart, 0.0f); });
    }
    run.then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor(exitOpen, "the exit question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // no: go on
        .waitFor(harness::dialogClosed, "the question to close")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.state, StatePlaying);
            harness::pressKey(vkF11);
        })
        .skipFrames(1)
        .then([](Sudoku& g) {
            EXPECT_TRUE(displayState.fullScreen);
            EXPECT_EQ(g.profile.fullScreenOption, 1);
            harness::pressKey(vkF11);
        })
        .skipFrames(1)
        .then([](Sudoku& g) {
            EXPECT_FALSE(displayState.fullScreen);
            EXPECT_EQ(g.profile.fullScreenOption, 0);
            EXPECT_FALSE(isKeyDown(KeyF11));
        });
    EXPECT_TRUE(run.play(9));
}

PlatformMessage windowMessage(PlatformMessageType type)
{
    PlatformMessage m;
    m.type = type;
    return m;
}

bool pauseOpen(Sudoku&)
{
    return openDialog() && !openDialog()->button2 && openDialog()->firstButtonKeys.size() == 2;
}

bool exitQuestionOpen(Sudoku&)
{
    return openDialog() && openDialog()->button3;
}

// Away at once, back two seconds later: the clock stood still all the
// while and the pause greets the player; told twice, the window is away
// once. A close while away asks the exit question, and only that: no
// pause piles up behind it, and the time away counts neither.
TEST(InGameDialogs, TheWindowAwayStopsTheClockAndItsReturnOpensThePause)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    float clockAtHide = 0.0f;
    harness::ScriptedRun run;
    harness::startGame(run, 0);
    run.skipFrames(20);
    for (bool closeWhileAway : {false, true}) {
        run.then([&](Sudoku& g) {
               clockAtHide = clockSeconds(g);
               harness::post(windowMessage(PlatformMessageType::WindowHidden));
               harness::post(windowMessage(PlatformMessageType::WindowHidden));
           })
            .then([](Sudoku& g) {
                EXPECT_NE(g.clock.pauseStart, 0.0f) << "the clock runs on while the window is away";
                EXPECT_EQ(openDialog(), nullptr) << "nothing opens while the player cannot see it";
            })
            .skipFrames(30)
            .then([&clockAtHide, closeWhileAway](Sudoku& g) {
                EXPECT_NEAR(clockSeconds(g), clockAtHide, 0.1f);
                if (closeWhileAway)
                    harness::closeWindow();
            });
        if (closeWhileAway)
            run.waitFor(exitQuestionOpen, "the exit question");
        run.then([](Sudoku&) { harness::post(windowMessage(PlatformMessageType::WindowShown)); });
        if (closeWhileAway) {
            run.skipFrames(3)
                .then([](Sudoku& g) {
                    EXPECT_TRUE(exitQuestionOpen(g)) << "the pause opened over the exit question";
                    harness::pressKey(harness::vkEscape); // no: go on
                })
                .waitFor(harness::dialogClosed, "the question to close")
                .skipFrames(3)
                .then([](Sudoku&) { EXPECT_EQ(openDialog(), nullptr) << "a pause came after the question"; });
        } else {
            run.waitFor(pauseOpen, "the pause when the window is back")
                .then([&](Sudoku& g) {
                    EXPECT_NEAR(clockSeconds(g), clockAtHide, 0.1f);
                    harness::pressKey(harness::vkSpace);
                })
                .waitFor(harness::dialogClosed, "the pause to end");
        }
        run.then([&](Sudoku& g) {
            EXPECT_EQ(g.clock.pauseStart, 0.0f);
            EXPECT_NEAR(clockSeconds(g), clockAtHide, 0.6f) << "the time away counted";
        });
    }
    EXPECT_TRUE(run.play(11));
}

} // namespace
