// A whole game through the window's messages with the play options on: Type
// to place puts every digit in by its key alone, the selected cell's houses
// shaded; two wrong turns are taken back by B after its question (No first
// changes nothing), Ctrl+Y brings a step back, B goes back again, and the
// solved game was helped: the game over says so, no best time is filed, and
// the statistics count it as solved, not unaided.
#include "app/sudoku.h"
#include "layout/screen_layout.h"
#include "menus/game_over.h"
#include "play/digit_check.h"
#include "play/game_model.h"
#include "stats/statistics_store.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "tests/support/screen_checks.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using harness::ScriptedRun;

constexpr int vkLeft = 0x25, vkRight = 0x27, vkDown = 0x28, vkCtrl = 0x11, vkB = 'B', vkY = 'Y';

void press(int virtualKey, bool extended = false)
{
    harness::post(keyDownMessage(virtualKey, extended));
    harness::post(keyUpMessage(virtualKey, extended));
}

// The arrows from `from` to `to`, wrapping as they do, then the digit's key.
// The keys are posted: `from` follows where they will have taken the
// selection.
void typeAt(KtPoint& from, KtPoint to, int digit)
{
    for (; from.x != to.x; from.x = (from.x + 1) % boardSize)
        press(vkRight, true);
    for (; from.y != to.y; from.y = (from.y + 1) % boardSize)
        press(vkDown, true);
    press(harness::vkDigit0 + digit);
}

int solutionAt(const Sudoku& game, KtPoint cell)
{
    return game.puzzle.solution[cellIndex(cell.x, cell.y)];
}

bool shows(const char* line)
{
    const KtRect area = layout::hintedLine;
    return harness::pictureDistance(harness::drawFrameNow(), line, area.x, area.y, area) < 4.0;
}

TEST(CheckingPlay, AWholeGameWithTypeToPlaceAndTheWayBackIsAHelpedGame)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScriptedRun run;
    std::vector<KtPoint> open;
    float bestBefore[bestTimeCount] = {};
    bool helpedLine = false, hintedLine = false;
    harness::startGame(run, 1);
    run.then([&](Sudoku& g) {
           g.options.typeToPlace = true;
           g.options.showHouses = true;
           for (int i = 0; i < cellCount; ++i)
               if (!g.puzzle.cells[i].given)
                   open.push_back(KtPoint(i / boardSize, i % boardSize));
           ASSERT_GE(open.size(), 4u);
           press(vkLeft, true); // the first arrow selects the top-left cell
       })
        .then([&](Sudoku& g) {
            ASSERT_EQ(g.selectedCell.x, 0);
            // Wrong, right, wrong, right.
            KtPoint at = g.selectedCell;
            for (int k = 0; k < 4; ++k) {
                const int right = solutionAt(g, open[k]);
                typeAt(at, open[k], k % 2 == 0 ? right % 9 + 1 : right);
            }
        })
        .then([&](Sudoku& g) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(g.puzzle.cell(open[k].x, open[k].y).value,
                          k % 2 == 0 ? solutionAt(g, open[k]) % 9 + 1 : solutionAt(g, open[k]))
                    << "the typed digit " << k;
            EXPECT_EQ(g.history.undoableCount(), 4u) << "each typed digit one step";
            press(vkB);
        })
        .waitFor(harness::dialogOpen, "the question of B")
        .then([](Sudoku&) { press(harness::vkEscape); }) // no
        .waitFor([](Sudoku& g) { return !harness::dialogOpen(g); }, "the question answered no")
        .then([&](Sudoku& g) {
            EXPECT_TRUE(anyWrongDigit(g.puzzle)) << "no went back";
            EXPECT_FALSE(g.helpUsed()) << "no counted as help";
            press(vkB);
        })
        .waitFor(harness::dialogOpen, "the question of B again")
        .then([](Sudoku&) { press(harness::vkEnter); }) // yes
        .waitFor([](Sudoku& g) { return !harness::dialogOpen(g); }, "the question answered yes")
        .then([&](Sudoku& g) {
            EXPECT_FALSE(anyWrongDigit(g.puzzle));
            EXPECT_FALSE(g.history.canUndo()) << "the first typed digit was already wrong";
            EXPECT_TRUE(g.helpUsed(HelpBackToCorrect));
            harness::post(keyDownMessage(vkCtrl));
            press(vkY);
            harness::post(keyUpMessage(vkCtrl));
        })
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.puzzle.cell(open[0].x, open[0].y).value, solutionAt(g, open[0]) % 9 + 1)
                << "Ctrl+Y did not bring the wrong turn back";
            press(vkB);
        })
        .waitFor(harness::dialogOpen, "the question of B once more")
        .then([](Sudoku&) { press(harness::vkEnter); })
        .waitFor([](Sudoku& g) { return !harness::dialogOpen(g); }, "back once more")
        .then([&](Sudoku& g) {
            EXPECT_FALSE(anyWrongDigit(g.puzzle));
            std::memcpy(bestBefore, g.profile.bestTimes, sizeof bestBefore);
            ASSERT_GE(g.selectedCell.x, 0) << "the way back left no cell selected";
            KtPoint at = g.selectedCell;
            for (const KtPoint& cell : open)
                typeAt(at, cell, solutionAt(g, cell));
        })
        .waitFor([&](Sudoku&) {
            if (dynamic_cast<GameOverLayer*>(topLayer())) {
                helpedLine = helpedLine || shows("game_over_helped.png");
                hintedLine = hintedLine || shows("game_over_hinted.png");
            }
            return harness::openDialog() != nullptr;
        }, "the question after the game over", 150)
        .then([&](Sudoku& g) {
            EXPECT_TRUE(helpedLine) << "the game over did not say the game was helped";
            EXPECT_FALSE(hintedLine) << "a game without a hint called hinted";
            EXPECT_EQ(harness::openDialog()->textbox, nullptr) << "a helped game asked for a name";
            EXPECT_EQ(std::memcmp(bestBefore, g.profile.bestTimes, sizeof bestBefore), 0) << "a helped game filed a time";
            const LevelStatistics row = loadStatistics().row(g.kind, g.difficulty);
            EXPECT_EQ(row.solved, 1u);
            EXPECT_EQ(row.solvedUnaided, 0u) << "a helped game counted as unaided";
            press(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play(5));
}

} // namespace
