// The solvers' notation through the play rules, without a display: corner
// and centre marks and colours by press in each note mode and by
// Shift/Ctrl/Alt+digit, several cells selected (Ctrl+click, Shift+arrows,
// a drag) and acted on by Enter, Delete and the marking keys as one step
// that undoes and redoes whole, givens left alone; tidy marks, Shift+C,
// reset and clashes with centre marks.
#include "play/play_rules.h"

#include "tests/play/easy_classic_game.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "play/cell_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Notation : public ::testing::Test {
protected:
    // A Classic Easy puzzle; a row with three open cells and a given.
    void SetUp() override
    {
        startEasyClassicGame(game);
        for (int y = 0; y < boardSize && open.size() < 3; ++y) {
            open.clear();
            for (int x = 0; x < boardSize; ++x)
                if (game.puzzle.cell(x, y).given)
                    given = KtPoint(x, y);
                else
                    open.push_back(KtPoint(x, y));
            if (given.y != y)
                open.clear();
        }
        ASSERT_GE(open.size(), 3u);
    }

    Cell& at(KtPoint cell) { return game.puzzle.cell(cell.x, cell.y); }
    // The actions that can be undone (a change joined to the one before it
    // belongs to its action).
    std::size_t depth() const
    {
        std::size_t actions = 0;
        for (std::size_t i = 0; i < game.history.undoableCount(); ++i)
            actions += game.history.undoable(i).joined ? 0 : 1;
        return actions;
    }
    // The three open cells and the given selected, by Ctrl+click.
    void selectRowCells()
    {
        for (KtPoint cell : {open[0], open[1], open[2], given})
            runCommand(game, commandForPress(game, cell.x, cell.y, MouseLeft, true));
        ASSERT_EQ(selectedCells(game).size(), 4u);
    }
    // What the cells hold now, to compare after an undo and a redo.
    std::vector<CellEntry> entries() const
    {
        std::vector<CellEntry> all;
        for (int x = 0; x < boardSize; ++x)
            for (int y = 0; y < boardSize; ++y)
                all.push_back(entryOf(game.puzzle, x, y));
        return all;
    }
    // The action just done is one step: one undo puts `before` back, one
    // redo brings `after` again.
    void expectOneStep(const std::vector<CellEntry>& before, std::size_t depthBefore)
    {
        const std::vector<CellEntry> after = entries();
        EXPECT_EQ(depth(), depthBefore + 1) << "not one step";
        Command step;
        step.name = PlayCommand::Undo;
        runCommand(game, step);
        EXPECT_TRUE(entries() == before) << "one undo did not put every cell back";
        step.name = PlayCommand::Redo;
        runCommand(game, step);
        EXPECT_TRUE(entries() == after) << "one redo did not do every cell again";
    }

    GameModel game;
    std::vector<KtPoint> open;
    KtPoint given;
};

struct ModePress {
    const char* name;
    NoteMode mode;
    int button;
    int number;
    // Expected in the open cell, which starts with the corner and centre
    // marks 1 and the colour 2 (both are given to the test's own digit 4).
    int value;
    bool corner4, centre4, corner1, centre1;
    int colour;
    PlaySound sound;
};

const ModePress modePresses[] = {
    {"plain: left places", NoteMode::Plain, MouseLeft, 4, 4, false, false, true, true, 2, PlaySound::Place},
    {"plain: right writes a corner mark", NoteMode::Plain, MouseRight, 4, 0, true, false, true, true, 2,
     PlaySound::Test},
    {"corner: left writes a corner mark", NoteMode::Corner, MouseLeft, 4, 0, true, false, true, true, 2,
     PlaySound::Test},
    {"corner: right places", NoteMode::Corner, MouseRight, 4, 4, false, false, true, true, 2, PlaySound::Place},
    {"centre: left writes a centre mark", NoteMode::Centre, MouseLeft, 4, 0, false, true, true, true, 2,
     PlaySound::Test},
    {"centre: right places", NoteMode::Centre, MouseRight, 4, 4, false, false, true, true, 2, PlaySound::Place},
    {"centre: the same mark again goes", NoteMode::Centre, MouseLeft, 1, 0, false, false, true, false, 2,
     PlaySound::Test},
    {"colour: left colours", NoteMode::Colour, MouseLeft, 4, 0, false, false, true, true, 4, PlaySound::Test},
    {"colour: the same colour again goes", NoteMode::Colour, MouseLeft, 2, 0, false, false, true, true, 0,
     PlaySound::Test},
    {"colour: right places", NoteMode::Colour, MouseRight, 4, 4, false, false, true, true, 2, PlaySound::Place},
    {"colour: the eraser takes the colour only", NoteMode::Colour, MouseLeft, 0, 0, false, false, true, true, 0,
     PlaySound::Test},
    {"centre: the eraser takes both marks, not the colour", NoteMode::Centre, MouseLeft, 0, 0, false, false, false,
     false, 2, PlaySound::Test},
    {"plain: the eraser takes both marks, not the colour", NoteMode::Plain, MouseLeft, 0, 0, false, false, false,
     false, 2, PlaySound::Place},
};

TEST_F(Notation, APressWritesWhatTheNoteModeSaysAsOneStep)
{
    for (const ModePress& c : modePresses) {
        SCOPED_TRACE(c.name);
        game.history.clear();
        game.noteMode = c.mode;
        game.selectedNumber = c.number;
        Cell& cell = at(open[0]);
        cell.value = 0;
        cell.marks[0] = cell.centreMarks[0] = true;
        cell.marks[3] = cell.centreMarks[3] = false;
        cell.colour = 2;
        const std::vector<CellEntry> before = entries();

        const PlayCues cues = pressCell(game, open[0].x, open[0].y, c.button);
        EXPECT_EQ(cell.value, c.value);
        EXPECT_EQ(cell.marks[3], c.corner4);
        EXPECT_EQ(cell.centreMarks[3], c.centre4);
        EXPECT_EQ(cell.marks[0], c.corner1);
        EXPECT_EQ(cell.centreMarks[0], c.centre1);
        EXPECT_EQ(cell.colour, c.colour);
        EXPECT_EQ(cues.sound, c.sound);
        expectOneStep(before, 0);
    }
}

struct SelectionKey {
    const char* name;
    int code;
    bool shift, ctrl, alt;
    // Expected in both empty selected cells; the third holds a 9 and the
    // given keeps what it had throughout.
    bool corner5, centre5;
    int colour;
};

const SelectionKey selectionKeys[] = {
    {"Shift+5 writes the corner mark", Key0 + 5, true, false, false, true, false, 0},
    {"Ctrl+5 writes the centre mark", Key0 + 5, false, true, false, false, true, 0},
    {"the keypad's Ctrl+5 too", KeyPad0 + 5, false, true, false, false, true, 0},
    {"Alt+5 colours", Key0 + 5, false, false, true, false, false, 5},
};

TEST_F(Notation, MarkingKeysActOnEverySelectedCellAsOneStepAndAgainTakeItAway)
{
    at(open[2]).value = 9;
    selectRowCells();
    const CellEntry givenBefore = entryOf(game.puzzle, given.x, given.y);
    for (const SelectionKey& c : selectionKeys) {
        SCOPED_TRACE(c.name);
        const std::size_t depthBefore = depth();
        const std::vector<CellEntry> before = entries();
        pressKey(game, c.code, c.shift, c.ctrl, c.alt);
        for (KtPoint cell : {open[0], open[1]}) {
            EXPECT_EQ(at(cell).marks[4], c.corner5);
            EXPECT_EQ(at(cell).centreMarks[4], c.centre5);
            EXPECT_EQ(at(cell).colour, c.colour);
            EXPECT_EQ(at(cell).value, 0);
        }
        EXPECT_FALSE(at(open[2]).marks[4] || at(open[2]).centreMarks[4]) << "a filled cell got a mark";
        EXPECT_EQ(at(open[2]).colour, c.colour) << "a filled cell takes a colour";
        EXPECT_TRUE(entryOf(game.puzzle, given.x, given.y) == givenBefore) << "the given changed";
        EXPECT_EQ(game.selectedNumber, 1) << "a marking key chose the number";
        expectOneStep(before, depthBefore);

        // When every cell has it, the same key takes it from all.
        pressKey(game, c.code, c.shift, c.ctrl, c.alt);
        EXPECT_TRUE(entries() == before) << "the second press did not take it away";
        EXPECT_EQ(depth(), depthBefore + 2);
    }
    // Part of the cells having it, the key gives it to the others.
    at(open[0]).marks[4] = true;
    pressKey(game, Key0 + 5, true);
    EXPECT_TRUE(at(open[0]).marks[4] && at(open[1]).marks[4]);
    // Alt+0 takes every colour; Shift+0 and Ctrl+0 every mark of their kind.
    pressKey(game, Key0 + 3, false, false, true);
    pressKey(game, Key0 + 7, false, true);
    pressKey(game, Key0, false, false, true);
    pressKey(game, Key0, true);
    EXPECT_EQ(at(open[1]).colour, 0);
    EXPECT_FALSE(at(open[1]).marks[4]);
    EXPECT_TRUE(at(open[1]).centreMarks[6]);
    pressKey(game, Key0, false, true);
    EXPECT_FALSE(at(open[1]).centreMarks[6]);
}

TEST_F(Notation, EnterAndDeleteActOnEverySelectedCellAsOneStep)
{
    at(open[2]).value = 9;
    at(open[1]).centreMarks[2] = true;
    at(open[1]).colour = 6;
    selectRowCells();
    const CellEntry givenBefore = entryOf(game.puzzle, given.x, given.y);
    game.selectedNumber = 3;

    std::vector<CellEntry> before = entries();
    pressKey(game, KeyEnter);
    EXPECT_EQ(at(open[0]).value, 3);
    EXPECT_EQ(at(open[1]).value, 3);
    EXPECT_EQ(at(open[2]).value, 9) << "Enter replaced a digit";
    EXPECT_TRUE(entryOf(game.puzzle, given.x, given.y) == givenBefore);
    expectOneStep(before, 0);
    EXPECT_EQ(selectedCells(game).size(), 4u) << "the selection did not stay";

    before = entries();
    pressKey(game, KeyDelete);
    for (KtPoint cell : open)
        EXPECT_EQ(at(cell).value, 0);
    EXPECT_FALSE(at(open[1]).centreMarks[2]) << "Delete left a mark";
    EXPECT_EQ(at(open[1]).colour, 6) << "Delete took the colour";
    EXPECT_TRUE(entryOf(game.puzzle, given.x, given.y) == givenBefore);
    expectOneStep(before, 1);

    // In centre mode Enter writes the centre mark in all, Shift+Enter places.
    game.noteMode = NoteMode::Centre;
    pressKey(game, KeyEnter);
    EXPECT_TRUE(at(open[0]).centreMarks[2] && at(open[2]).centreMarks[2]);
    pressKey(game, KeyEnter, true);
    EXPECT_EQ(at(open[1]).value, 3);
    EXPECT_EQ(depth(), 4u);
}

TEST_F(Notation, CtrlClickShiftArrowsAndADragSelectSeveralCellsWithoutASteps)
{
    auto selection = [&] {
        std::string text;
        for (KtPoint cell : selectedCells(game))
            text += "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
        return text;
    };
    const KtPoint a(0, 0), b(2, 0), c(5, 5);
    auto ctrlClick = [&](KtPoint cell) { runCommand(game, commandForPress(game, cell.x, cell.y, MouseLeft, true)); };
    ctrlClick(a);
    ctrlClick(b);
    ctrlClick(c);
    EXPECT_EQ(selection(), "(5,5)(0,0)(2,0)") << "Ctrl+click adds, the keys going on from the newest";
    ctrlClick(b);
    EXPECT_EQ(selection(), "(5,5)(0,0)") << "Ctrl+click on a selected cell takes it away";
    ctrlClick(c);
    EXPECT_EQ(selection(), "(0,0)") << "taking away the newest leaves the one before";
    pressKey(game, KeyRight, true);
    pressKey(game, KeyDown, true);
    EXPECT_EQ(selection(), "(1,1)(0,0)(1,0)") << "Shift+arrows grow the selection";
    pressKey(game, KeyLeft);
    EXPECT_EQ(selection(), "(0,1)") << "a plain arrow selects one cell";
    pressKey(game, KeyUp, true);
    EXPECT_EQ(depth(), 0u) << "selecting recorded a step";
    const PlayCues cues = pressElsewhere(game);
    EXPECT_EQ(selection(), "");
    EXPECT_EQ(cues.sound, PlaySound::None);

    // A plain press places in one cell, and the selection is that cell.
    ctrlClick(a);
    ctrlClick(b);
    game.selectedNumber = 4;
    pressCell(game, open[0].x, open[0].y, MouseLeft);
    EXPECT_EQ(selectedCells(game).size(), 1u);
    EXPECT_EQ(at(open[0]).value, 4);
}

TEST_F(Notation, ADragOnlySelectsTakingBackWhatItsPressDid)
{
    game.selectedNumber = 4;
    pressCell(game, open[1].x, open[1].y, MouseLeft); // a step before the drag
    const std::size_t depthBefore = depth();
    pressCell(game, open[0].x, open[0].y, MouseLeft);
    ASSERT_EQ(at(open[0]).value, 4);
    dragOnto(game, open[0], open[1], true, false);
    dragOnto(game, open[0], open[2], false, true);
    EXPECT_EQ(at(open[0]).value, 0) << "the drag's press placed a digit";
    EXPECT_EQ(depth(), depthBefore);
    EXPECT_FALSE(game.history.canRedo()) << "the press taken back can be redone";
    EXPECT_EQ(selectedCells(game).size(), 3u);
    EXPECT_TRUE(isSelected(game, open[0].x, open[0].y) && isSelected(game, open[1].x, open[1].y));
    EXPECT_EQ(game.selectedCell.x, open[2].x);

    // From a Ctrl+click the drag keeps the cells selected before.
    pressElsewhere(game);
    runCommand(game, commandForPress(game, given.x, given.y, MouseLeft, true));
    runCommand(game, commandForPress(game, open[0].x, open[0].y, MouseLeft, true));
    dragOnto(game, open[0], open[1], false, true);
    EXPECT_EQ(selectedCells(game).size(), 3u);
    EXPECT_EQ(depth(), depthBefore);
}

TEST_F(Notation, TidyClearResetAndClashesTreatBothKindsOfMarks)
{
    game.options.tidyMarks = true;
    game.selectedNumber = 4;
    for (KtPoint cell : {open[1], open[2]}) {
        at(cell).marks[3] = at(cell).centreMarks[3] = true;
        at(cell).colour = 1;
    }
    pressCell(game, open[0].x, open[0].y, MouseLeft);
    EXPECT_FALSE(at(open[1]).marks[3] || at(open[1]).centreMarks[3]) << "tidy marks left a mark";
    EXPECT_EQ(depth(), 1u) << "the placement and its tidying are one step";

    // Clashes: a centre mark that a placed digit in its row repeats is
    // flagged on Easy, not on Hard.
    at(open[2]).centreMarks[3] = at(open[2]).marks[3] = true;
    game.puzzle.checkBoard(Difficulty::Easy);
    EXPECT_TRUE(at(open[2]).centreConflicts[3]);
    EXPECT_TRUE(at(open[2]).markConflicts[3]);
    game.puzzle.checkBoard(Difficulty::Hard);
    EXPECT_FALSE(at(open[2]).centreConflicts[3]);

    pressKey(game, KeyC, true);
    EXPECT_FALSE(at(open[2]).centreMarks[3] || at(open[2]).marks[3]) << "Shift+C left a mark";
    EXPECT_EQ(at(open[2]).colour, 1) << "Shift+C took a colour";
    EXPECT_EQ(depth(), 2u);
    resetEntries(game);
    EXPECT_EQ(at(open[2]).colour, 0) << "reset left a colour";
}

} // namespace
