// The play rules on a generated Classic puzzle, without a display: presses
// on cells by button, note mode and number (the eraser and givens among
// them), the panel, the note box and the keys, the undo history click by
// click, the cues for completed digits and a solved board, and reset.
#include "play/play_rules.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "puzzle/puzzle_generator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class PlayRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        seedRandom(7);
        PuzzleGenerator(game.puzzle, PuzzleKind::Classic, Difficulty::Easy, randomBelow).generate();
        game.puzzle.loadPuzzle();
        startPlay(game, Difficulty::Easy);
        for (int i = 0; i < cellCount; ++i) {
            const KtPoint cell(i / boardSize, i % boardSize);
            (game.puzzle.cells[i].given ? given : open) = cell;
        }
    }

    int solutionAt(KtPoint cell) const { return game.puzzle.solution[cellIndex(cell.x, cell.y)]; }
    Cell& cellAt(KtPoint cell) { return game.puzzle.cell(cell.x, cell.y); }
    int undoDepth() const
    {
        int depth = 0;
        for (const UndoStep* step = game.undoSteps; step; step = step->next)
            ++depth;
        return depth;
    }
    // Fills every open cell with its solution digit but `except`.
    void fillAllBut(KtPoint except)
    {
        for (int x = 0; x < boardSize; ++x)
            for (int y = 0; y < boardSize; ++y)
                if (!game.puzzle.cell(x, y).given && !(x == except.x && y == except.y))
                    game.puzzle.cell(x, y).value = static_cast<int8_t>(game.puzzle.solution[cellIndex(x, y)]);
    }

    PlayState game;
    KtPoint open, given; // the last open and the last given cell
};

struct CellPress {
    const char* name;
    int number;      // the chosen number
    bool noteMode;
    int button;
    int valueBefore; // of the open cell
    int valueAfter;
    bool markAfter;  // the mark for `number` (mark 1 for the eraser)
    PlaySound sound;
};

const CellPress cellPresses[] = {
    {"left places", 4, false, MouseLeft, 0, 4, false, PlaySound::Place},
    {"left on the same digit empties", 4, false, MouseLeft, 4, 0, false, PlaySound::Place},
    {"left replaces another digit", 4, false, MouseLeft, 7, 4, false, PlaySound::Place},
    {"right marks", 4, false, MouseRight, 0, 0, true, PlaySound::Test},
    {"right on a digit marks nothing", 4, false, MouseRight, 7, 7, false, PlaySound::Test},
    {"note mode: left marks", 4, true, MouseLeft, 0, 0, true, PlaySound::Test},
    {"note mode: right places", 4, true, MouseRight, 0, 4, false, PlaySound::Place},
    {"the eraser clears a digit", 0, false, MouseLeft, 7, 0, false, PlaySound::Place},
    {"the eraser clears marks by marking too", 0, false, MouseRight, 0, 0, false, PlaySound::Test},
    {"the middle button places", 4, false, MouseMiddle, 0, 4, false, PlaySound::Place},
};

TEST_F(PlayRules, APressOnAnOpenCellPlacesMarksOrErasesByButtonNoteModeAndNumber)
{
    for (const CellPress& c : cellPresses) {
        SCOPED_TRACE(c.name);
        game.clearUndoSteps();
        game.selectedNumber = c.number;
        game.noteMode = c.noteMode;
        game.selectedCell.set(-1, -1);
        Cell& cell = cellAt(open);
        cell.value = static_cast<int8_t>(c.valueBefore);
        std::memset(cell.marks, 0, sizeof cell.marks);
        cell.marks[0] = c.number == 0; // something for the eraser to clear

        const PlayCues cues = pressCell(game, open.x, open.y, c.button);
        EXPECT_EQ(cell.value, c.valueAfter);
        EXPECT_EQ(cell.marks[c.number > 0 ? c.number - 1 : 0], c.markAfter);
        EXPECT_EQ(cues.sound, c.sound);
        EXPECT_EQ(game.selectedCell.x, open.x);
        EXPECT_EQ(game.selectedCell.y, open.y);
        EXPECT_EQ(undoDepth(), 1) << "the selection changed, so the step stays";
        cell.value = 0;
    }
}

TEST_F(PlayRules, AGivenCellChangesNothingAndAPressThatChangesNothingLeavesNoStep)
{
    const Cell before = cellAt(given);
    const PlayCues onGiven = pressCell(game, given.x, given.y, MouseLeft);
    EXPECT_EQ(onGiven.sound, PlaySound::None);
    EXPECT_EQ(std::memcmp(&before, &cellAt(given), sizeof before), 0);
    EXPECT_EQ(game.selectedCell.x, -1) << "a given is never selected";
    EXPECT_EQ(undoDepth(), 0);

    // A mark on a filled, already selected cell changes nothing.
    cellAt(open).value = 3;
    game.selectedCell = open;
    EXPECT_EQ(pressCell(game, open.x, open.y, MouseRight).sound, PlaySound::Test);
    EXPECT_EQ(undoDepth(), 0);
}

TEST_F(PlayRules, ThePanelTheNoteBoxAndElsewhere)
{
    EXPECT_EQ(pressPanel(game, 0).sound, PlaySound::Number);
    EXPECT_EQ(game.selectedNumber, 0);
    EXPECT_EQ(pressPanel(game, 9).sound, PlaySound::Number);
    EXPECT_EQ(game.selectedNumber, 9);

    EXPECT_EQ(pressNoteBox(game).sound, PlaySound::Check);
    EXPECT_TRUE(game.noteMode);
    pressNoteBox(game);
    EXPECT_FALSE(game.noteMode);

    game.selectedCell = open;
    EXPECT_EQ(pressElsewhere(game).sound, PlaySound::None);
    EXPECT_EQ(game.selectedCell.x, -1);
    EXPECT_EQ(game.selectedCell.y, -1);
}

struct KeyCase {
    int code;
    int number;       // selected number after the key (start: 5)
    bool noteMode;    // after the key (start: off)
    PlayCommand command;
};

const KeyCase keyCases[] = {
    {Key0, 0, false, PlayCommand::None},         {KeyPad0, 0, false, PlayCommand::None},
    {KeyBackspace, 0, false, PlayCommand::None}, {Key0 + 1, 1, false, PlayCommand::None},
    {Key9, 9, false, PlayCommand::None},         {KeyPad0 + 3, 3, false, PlayCommand::None},
    {KeyPad9, 9, false, PlayCommand::None},      {KeyT, 5, true, PlayCommand::None},
    {KeySpace, 5, false, PlayCommand::Pause},    {KeyP, 5, false, PlayCommand::Pause},
    {KeyZ, 5, false, PlayCommand::Undo},         {KeyA, 5, false, PlayCommand::None},
    {KeyEscape, 5, false, PlayCommand::Exit},
    {KeyEnter, 5, false, PlayCommand::None},     {-42, 5, false, PlayCommand::None},
};

TEST_F(PlayRules, KeysChooseTheNumberSwitchNoteModeAndAskForPauseOrUndo)
{
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.code);
        game.selectedNumber = 5;
        game.noteMode = false;
        const PlayCues cues = pressKey(game, c.code);
        EXPECT_EQ(game.selectedNumber, c.number);
        EXPECT_EQ(game.noteMode, c.noteMode);
        EXPECT_EQ(cues.command, c.command);
        EXPECT_EQ(cues.sound, PlaySound::None);
        EXPECT_EQ(undoDepth(), 0);
    }
}

TEST_F(PlayRules, UndoPutsBackCellsAndSelectionClickByClickAndRechecksTheBoard)
{
    EXPECT_FALSE(undoClick(game).solved);
    // A digit given in the open cell's row clashes there.
    game.selectedNumber = 0;
    for (int x = 0; x < boardSize; ++x)
        if (game.puzzle.cell(x, open.y).given)
            game.selectedNumber = game.puzzle.cell(x, open.y).value;
    ASSERT_NE(game.selectedNumber, 0) << "no given in the row";
    pressCell(game, open.x, open.y, MouseRight); // a mark
    pressCell(game, open.x, open.y, MouseLeft);  // the clashing digit
    EXPECT_TRUE(cellAt(open).conflict);
    EXPECT_EQ(undoDepth(), 2);

    undoClick(game);
    EXPECT_EQ(cellAt(open).value, 0);
    EXPECT_TRUE(cellAt(open).marks[game.selectedNumber - 1]);
    EXPECT_FALSE(cellAt(open).conflict) << "the clash flag was not recomputed";
    EXPECT_TRUE(cellAt(open).markConflicts[game.selectedNumber - 1]) << "an Easy board flags the mark";
    EXPECT_EQ(game.selectedCell.x, open.x) << "the selection before the second click";

    undoClick(game);
    EXPECT_FALSE(cellAt(open).marks[game.selectedNumber - 1]);
    EXPECT_EQ(game.selectedCell.x, -1) << "the selection before the first click";
    EXPECT_EQ(game.undoSteps, nullptr);
}

TEST_F(PlayRules, ACompletedDigitIsCuedOnceAndAgainAfterItWasUndone)
{
    fillAllBut(open);
    // Every digit but the open cell's is complete now: one cue for them all.
    game.selectedNumber = solutionAt(open);
    const PlayCues first = pressCell(game, open.x, open.y, MouseRight);
    EXPECT_TRUE(first.digitCompleted);
    EXPECT_FALSE(first.solved);
    EXPECT_FALSE(pressCell(game, open.x, open.y, MouseRight).digitCompleted) << "heard already";

    const PlayCues last = pressCell(game, open.x, open.y, MouseLeft);
    EXPECT_TRUE(last.digitCompleted);
    EXPECT_TRUE(last.solved);
    EXPECT_EQ(last.sound, PlaySound::Place);

    EXPECT_FALSE(undoClick(game).solved);
    const PlayCues again = pressCell(game, open.x, open.y, MouseLeft);
    EXPECT_TRUE(again.digitCompleted) << "a digit completed again stayed silent";
    EXPECT_TRUE(again.solved);
}

TEST_F(PlayRules, ResetClearsEntriesAndFlagsAndKeepsTheHistory)
{
    game.selectedNumber = 4;
    pressCell(game, open.x, open.y, MouseLeft);
    cellAt(given).conflict = true;
    EXPECT_FALSE(resetEntries(game).solved);
    EXPECT_EQ(cellAt(open).value, 0);
    EXPECT_NE(cellAt(given).value, 0);
    EXPECT_FALSE(cellAt(given).conflict) << "every flag goes with the entries";
    EXPECT_EQ(undoDepth(), 1);
    EXPECT_EQ(game.selectedNumber, 4);
}

TEST_F(PlayRules, ANewPuzzleStartsWithNumberOneAndCuesTheGivensCompletions)
{
    game.selectedNumber = 7;
    game.noteMode = true;
    game.selectedCell = open;
    pressCell(game, open.x, open.y, MouseLeft);
    fillAllBut(KtPoint(-1, -1));
    for (Cell& cell : game.puzzle.cells)
        cell.given = true; // a board of givens only
    const PlayCues cues = startPlay(game, Difficulty::Hard);
    EXPECT_TRUE(cues.digitCompleted);
    EXPECT_FALSE(cues.solved) << "a new puzzle is never over";
    EXPECT_EQ(game.selectedNumber, 1);
    EXPECT_FALSE(game.noteMode);
    EXPECT_EQ(game.selectedCell.x, -1);
    EXPECT_EQ(game.undoSteps, nullptr);
    EXPECT_EQ(game.difficulty, Difficulty::Hard);
}

} // namespace
