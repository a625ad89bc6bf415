// Play input and undo, played through the window's messages on a generated
// puzzle: placing and marking by button and note mode, the number panel and
// its keys, the eraser, the boundary rule, the buttons judged by release,
// undo click by click and redo by its button and keys.
#include "app/sudoku.h"
#include "play/game_model.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using harness::ScriptedRun;

// Windows virtual-key codes, as the window delivers them.
constexpr int vkBackspace = 8;
constexpr int vkDigit0 = 0x30;
constexpr int vkNumpad0 = 96;
constexpr int vkT = 'T';
constexpr int vkY = 'Y';
constexpr int vkZ = 'Z';
constexpr int vkShift = 0x10, vkCtrl = 0x11;

constexpr int leftButton = 1;
constexpr int rightButton = 2;

int undoDepth(const Sudoku& game)
{
    return static_cast<int>(game.history.undoableCount());
}

bool selected(const Sudoku& game, KtPoint cell)
{
    return game.selectedCell.x == cell.x && game.selectedCell.y == cell.y;
}

int markCount(const Cell& cell)
{
    int count = 0;
    for (bool mark : cell.marks)
        count += mark;
    return count;
}

// The cells a scripted game works on, picked from the generated puzzle: two
// open cells A and B in one row with a given G in it, and an open cell C
// away from the last row and column (for the boundary rule).
struct ChosenCells {
    KtPoint a, b, g, c;
    bool found = false;
};

ChosenCells chooseCells(const Sudoku& game)
{
    ChosenCells chosen;
    for (int y = 0; y < 9 && !chosen.found; ++y) {
        std::vector<int> open, given;
        for (int x = 0; x < 9; ++x)
            (game.puzzle.cell(x, y).given ? given : open).push_back(x);
        if (open.size() >= 2 && !given.empty()) {
            chosen.a = KtPoint(open[0], y);
            chosen.b = KtPoint(open[1], y);
            chosen.g = KtPoint(given[0], y);
            chosen.found = true;
        }
    }
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (!game.puzzle.cell(x, y).given && y != chosen.a.y)
                chosen.c = KtPoint(x, y);
    return chosen;
}

class ScriptedGame : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        harness::useOwnSettingsFolder(std::string("play-input-") + std::to_string(GetParam()));
    }
};

// One game per difficulty, the difficulty chosen with a different mouse
// button each time. Input goes to the window procedure step by step and
// every effect is checked right after it.
TEST_P(ScriptedGame, PlacesMarksErasesAndUndoesClickByClick)
{
    using harness::clickNow;
    using harness::playsOf;
    using harness::pressKeyNow;
    const int difficulty = GetParam();
    ScriptedRun run;
    ChosenCells cells;
    Sudoku* game = nullptr;
    auto cell = [&](KtPoint p) -> Cell& { return game->puzzle.cell(p.x, p.y); };
    auto clickCell = [&](KtPoint p, int button) {
        KtPoint centre = harness::cellCentre(*game, p.x, p.y);
        clickNow(centre.x, centre.y, button);
    };
    auto isSelected = [&](KtPoint p) { return selected(*game, p); };
    auto depth = [&] { return undoDepth(*game); };

    harness::startGame(run, difficulty, difficulty + 1);
    run.then([&](Sudoku& g) {
        game = &g;
        EXPECT_EQ(g.profile.difficulty, difficulty);
        EXPECT_EQ(g.selectedNumber, 1);
        EXPECT_EQ(g.noteMode, NoteMode::Plain);
        EXPECT_TRUE(isSelected(KtPoint(-1, -1)));
        EXPECT_FALSE(g.history.canUndo());
        cells = chooseCells(g);
        ASSERT_TRUE(cells.found);
    });

    // The number panel by keys: digits, keypad, Backspace and 0 for the
    // eraser; keys play no sound. Then by clicks: the slot is (y - 76) div
    // 50, and a click beside the panel only clears the selection.
    run.then([&](Sudoku& g) {
        harness::forgetAllPlays(g);
        const struct {
            int virtualKey, number;
        } keys[] = {{vkDigit0 + 5, 5}, {vkBackspace, 0}, {vkNumpad0 + 7, 7}, {vkDigit0, 0},
                    {vkDigit0 + 9, 9}, {vkNumpad0, 0},   {vkNumpad0 + 1, 1}};
        for (const auto& key : keys) {
            pressKeyNow(key.virtualKey);
            EXPECT_EQ(g.selectedNumber, key.number) << "virtual key " << key.virtualKey;
        }
        EXPECT_EQ(playsOf(g.playScreen.numberSound), 0);

        clickCell(cells.c, rightButton);
        const struct {
            int x, y, number;
            bool inPanel;
        } clicks[] = {{740, 125, 0, true}, {740, 126, 1, true},  {724, 75, 0, true},
                      {773, 325, 4, true}, {750, 326, 5, true},  {740, 574, 9, true},
                      {774, 300, 9, false}, {740, 575, 9, false}};
        for (const auto& at : clicks) {
            harness::forgetAllPlays(g);
            clickNow(at.x, at.y);
            EXPECT_EQ(g.selectedNumber, at.number) << "click at " << at.x << ", " << at.y;
            EXPECT_EQ(playsOf(g.playScreen.numberSound), at.inPanel ? 1 : 0) << "click at " << at.x << ", " << at.y;
            EXPECT_EQ(isSelected(KtPoint(-1, -1)), !at.inPanel) << "click at " << at.x << ", " << at.y;
        }
        EXPECT_EQ(depth(), 1) << "a click beside the board recorded a step";
    });

    // Placing, placing the same number again, and undo by Z.
    run.then([&](Sudoku& g) {
        pressKeyNow(vkZ);
        ASSERT_FALSE(g.history.canUndo());
        harness::forgetAllPlays(g);
        pressKeyNow(vkDigit0 + 5);
        clickCell(cells.a, leftButton);
        EXPECT_EQ(cell(cells.a).value, 5);
        EXPECT_TRUE(isSelected(cells.a));
        EXPECT_EQ(depth(), 1);
        EXPECT_EQ(playsOf(g.playScreen.placeSound), 1);
        EXPECT_EQ(playsOf(g.playScreen.testSound), 0);

        clickCell(cells.a, leftButton);
        EXPECT_EQ(cell(cells.a).value, 0) << "the same number twice does not empty the cell";
        EXPECT_EQ(depth(), 2);
        pressKeyNow(vkZ);
        EXPECT_EQ(cell(cells.a).value, 5) << "undo did not bring the number back";
        EXPECT_TRUE(isSelected(cells.a));
        EXPECT_EQ(depth(), 1);
        EXPECT_EQ(playsOf(g.playScreen.placeSound), 2) << "undo played a sound";

        // A click beside everything clears the selection without a step.
        clickNow(100, 100);
        EXPECT_TRUE(isSelected(KtPoint(-1, -1)));
        EXPECT_EQ(depth(), 1);
    });

    // A marking click on a filled cell only moves the selection, and the
    // undo button takes that move back. A click on a given changes nothing,
    // not even the selection, but the board is checked again.
    run.then([&](Sudoku& g) {
        harness::forgetAllPlays(g);
        clickCell(cells.a, rightButton);
        EXPECT_EQ(cell(cells.a).value, 5);
        EXPECT_EQ(markCount(cell(cells.a)), 0);
        EXPECT_TRUE(isSelected(cells.a));
        EXPECT_EQ(depth(), 2) << "the selection move was not recorded";
        EXPECT_EQ(playsOf(g.playScreen.testSound), 1);
        clickNow(g.playScreen.undoRect.x + 10, g.playScreen.undoRect.y + 10);
        EXPECT_EQ(cell(cells.a).value, 5);
        EXPECT_TRUE(isSelected(KtPoint(-1, -1))) << "undo did not move the selection back";
        EXPECT_EQ(depth(), 1);

        // The redo button, Ctrl+Y and Ctrl+Shift+Z do the move again; Ctrl+Z
        // undoes it as Z does, and Y alone does nothing.
        clickNow(g.playScreen.redoRect.x + 10, g.playScreen.redoRect.y + 10);
        EXPECT_TRUE(isSelected(cells.a)) << "the redo button did not do the move again";
        EXPECT_EQ(depth(), 2);
        EXPECT_FALSE(g.history.canRedo());
        const struct {
            std::vector<int> held;
            int key, depth;
        } keys[] = {{{}, vkZ, 1}, {{}, vkY, 1}, {{vkCtrl}, vkY, 2}, {{vkCtrl}, vkZ, 1}, {{vkCtrl, vkShift}, vkZ, 2},
                    {{}, vkZ, 1}};
        for (const auto& key : keys) {
            for (int held : key.held)
                harness::sendNow(keyDownMessage(held));
            pressKeyNow(key.key);
            for (int held : key.held)
                harness::sendNow(keyUpMessage(held));
            EXPECT_EQ(depth(), key.depth) << "key " << key.key << " with " << key.held.size() << " held";
        }
        EXPECT_TRUE(isSelected(KtPoint(-1, -1)));

        clickCell(cells.a, rightButton);
        harness::forgetAllPlays(g);
        cell(cells.c).conflict = true; // stale: only a check clears it
        clickCell(cells.g, leftButton);
        EXPECT_FALSE(cell(cells.c).conflict) << "a click on a given did not check the board";
        clickCell(cells.g, rightButton);
        EXPECT_EQ(cell(cells.g).value, g.puzzle.givens[cellIndex(cells.g.x, cells.g.y)]);
        EXPECT_TRUE(isSelected(cells.a)) << "a click on a given moved the selection";
        EXPECT_EQ(depth(), 2) << "a click on a given recorded a step";
        EXPECT_EQ(playsOf(g.playScreen.placeSound) + playsOf(g.playScreen.testSound), 0);
    });

    // Marks by the right button, note mode by T and by the box, marks kept
    // under a digit. B shares its row with A, which holds 5.
    run.then([&](Sudoku& g) {
        harness::forgetAllPlays(g);
        pressKeyNow(vkDigit0 + 3);
        clickCell(cells.b, rightButton);
        pressKeyNow(vkDigit0 + 7);
        clickCell(cells.b, rightButton);
        EXPECT_TRUE(cell(cells.b).marks[2] && cell(cells.b).marks[6]);
        EXPECT_EQ(markCount(cell(cells.b)), 2);
        EXPECT_EQ(cell(cells.b).value, 0);
        EXPECT_EQ(playsOf(g.playScreen.testSound), 2);

        pressKeyNow(vkT);
        EXPECT_EQ(g.noteMode, NoteMode::Corner);
        clickCell(cells.b, leftButton);
        EXPECT_FALSE(cell(cells.b).marks[6]) << "in note mode the left button marks";
        clickCell(cells.b, rightButton);
        EXPECT_EQ(cell(cells.b).value, 7) << "in note mode the right button places";
        EXPECT_TRUE(cell(cells.b).marks[2]) << "placing a digit dropped the marks";
        // T goes on round the modes, back to plain.
        pressKeyNow(vkT);
        EXPECT_EQ(g.noteMode, NoteMode::Centre);
        pressKeyNow(vkT);
        EXPECT_EQ(g.noteMode, NoteMode::Colour);
        pressKeyNow(vkT);
        EXPECT_EQ(g.noteMode, NoteMode::Plain);
        EXPECT_EQ(playsOf(g.checkSound), 0) << "T played a sound";

        const int boxW = g.checkSprite.width(), boxH = g.checkSprite.height();
        clickNow(739 + boxW - 1, 8 + boxH - 1);
        EXPECT_EQ(g.noteMode, NoteMode::Corner) << "the box did not switch note mode on";
        EXPECT_EQ(playsOf(g.checkSound), 1);
        clickNow(739, 8);
        EXPECT_EQ(g.noteMode, NoteMode::Centre);
        clickNow(739, 8);
        EXPECT_EQ(g.noteMode, NoteMode::Colour);
        clickNow(739, 8);
        EXPECT_EQ(g.noteMode, NoteMode::Plain);
        EXPECT_EQ(playsOf(g.checkSound), 4);
        clickNow(739 + boxW, 8 + boxH / 2);
        EXPECT_EQ(g.noteMode, NoteMode::Plain) << "the box reaches past its picture";

        clickCell(cells.b, leftButton);
        EXPECT_EQ(cell(cells.b).value, 0);
        EXPECT_TRUE(cell(cells.b).marks[2]) << "the marks did not come back";

        // A mark for the 5 that A holds in the same row clashes, except on
        // Hard.
        pressKeyNow(vkDigit0 + 5);
        clickCell(cells.b, rightButton);
        EXPECT_TRUE(cell(cells.b).marks[4]);
        EXPECT_EQ(cell(cells.b).markConflicts[4], difficulty != 2);
    });

    // The eraser empties a cell and clears its marks with either button; a
    // digit equal to the row's given flags both cells until it is undone.
    run.then([&](Sudoku&) {
        cell(cells.a).marks[0] = true;
        pressKeyNow(vkBackspace);
        clickCell(cells.a, leftButton);
        clickCell(cells.b, rightButton);
        EXPECT_EQ(cell(cells.a).value, 0);
        EXPECT_EQ(markCount(cell(cells.a)), 0);
        EXPECT_EQ(markCount(cell(cells.b)), 0);
        EXPECT_FALSE(cell(cells.b).markConflicts[4]);

        pressKeyNow(vkDigit0 + cell(cells.g).value);
        clickCell(cells.a, leftButton);
        EXPECT_TRUE(cell(cells.a).conflict);
        EXPECT_TRUE(cell(cells.g).conflict);
        pressKeyNow(vkZ);
        EXPECT_EQ(cell(cells.a).value, 0);
        EXPECT_FALSE(cell(cells.g).conflict) << "undo did not check the board";
    });

    // A pixel on an inner cell boundary belongs to the cell left of it and
    // above it. A press on the board and a release over the undo button:
    // the press places, the release undoes it. Z then empties the history,
    // and Z on an empty history does nothing.
    run.then([&](Sudoku& g) {
        KtRect c = harness::cellArea(g, cells.c.x, cells.c.y);
        clickNow(c.right(), c.bottom(), rightButton);
        EXPECT_TRUE(isSelected(cells.c)) << "(" << g.selectedCell.x << ", " << g.selectedCell.y << ") chosen";
        clickNow(c.x + 1, c.y + 1, rightButton);
        EXPECT_TRUE(isSelected(cells.c));

        pressKeyNow(vkDigit0 + 4);
        KtPoint centre = harness::cellCentre(g, cells.c.x, cells.c.y);
        harness::pressMouseNow(centre.x, centre.y);
        EXPECT_EQ(cell(cells.c).value, 4);
        harness::moveMouseNow(g.playScreen.undoRect.x + 3, g.playScreen.undoRect.y + 3);
        harness::releaseMouseNow(g.playScreen.undoRect.x + 3, g.playScreen.undoRect.y + 3);
        EXPECT_EQ(cell(cells.c).value, 0) << "the release over undo did not undo the press";

        for (int i = depth(); i >= 0; --i)
            pressKeyNow(vkZ);
        EXPECT_FALSE(g.history.canUndo());
        EXPECT_EQ(cell(cells.a).value, 0);
        EXPECT_EQ(cell(cells.b).value, 0);
        EXPECT_EQ(markCount(cell(cells.b)), 0);
        EXPECT_EQ(markCount(cell(cells.c)), 0);
        EXPECT_TRUE(isSelected(KtPoint(-1, -1)));
        EXPECT_EQ(g.state, StatePlaying);
    });

    EXPECT_TRUE(run.play(difficulty + 11));
}

std::string nameOfDifficulty(const ::testing::TestParamInfo<int>& info)
{
    return difficultyName(static_cast<Difficulty>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, ScriptedGame, ::testing::Values(0, 1, 2), nameOfDifficulty);

} // namespace
