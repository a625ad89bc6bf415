// The play rules on a generated Classic puzzle, without a display: presses
// on cells by button, note mode and number (the eraser and givens among
// them), the panel, the note box and the keys, the undo history click by
// click, the cues for completed digits and a solved board, and reset; the
// board keys (arrows, Enter, Delete), tidied marks in every kind, and C and
// Shift+C filling and clearing marks.
#include "play/play_rules.h"

#include "tests/play/easy_classic_game.h"

#include "play/mark_keeping.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "puzzle/puzzle_generator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test starts from a fresh Easy Classic game and calls the rule functions directly, checking
// both the cues they return and the model they leave behind. No window or message queue stands
// between a call and its effect.
class PlayRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        startEasyClassicGame(game);
        // The board is stored column by column, so index 13 is x = 13 / 9 = 1, y = 13 % 9 = 4. The
        // conditional picks which member to overwrite, so the last cell of each sort is the one
        // that stays.
        for (int i = 0; i < cellCount; ++i) {
            const KtPoint cell(i / boardSize, i % boardSize);
            (game.puzzle.cells[i].given ? given : open) = cell;
        }
    }

    int solutionAt(KtPoint cell) const { return game.puzzle.solution[cellIndex(cell.x, cell.y)]; }
    Cell& cellAt(KtPoint cell) { return game.puzzle.cell(cell.x, cell.y); }
    int undoDepth() const
    {
        // This counts history entries, not undo clicks. An action that touches several cells can
        // leave several joined entries which one undo takes back together, so a depth of 1 proves
        // a single entry.
        return static_cast<int>(game.history.undoableCount());
    }
    // Fills every open cell with its solution digit but `except`.
    void fillAllBut(KtPoint except)
    {
        // The values go straight into the model, past the rules: no history entry is made and no
        // flag or completed digit is noticed until a later press checks the board. Passing (-1,
        // -1) matches no cell, so then all the open cells are filled.
        for (int x = 0; x < boardSize; ++x)
            for (int y = 0; y < boardSize; ++y)
                if (!game.puzzle.cell(x, y).given && !(x == except.x && y == except.y))
                    game.puzzle.cell(x, y).value = static_cast<int8_t>(game.puzzle.solution[cellIndex(x, y)]);
    }

    GameModel game;
    KtPoint open, given; // the last open and the last given cell
};

// One press on the open cell: the state before it, the button, and what must be left after it.
// Number 0 stands for the eraser.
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

// Runs the table on one and the same cell, so each round has to rebuild everything the press
// reads: history, number, note mode, selection, digit and marks.
TEST_F(PlayRules, APressOnAnOpenCellPlacesMarksOrErasesByButtonNoteModeAndNumber)
{
    for (const CellPress& c : cellPresses) {
        SCOPED_TRACE(c.name);
        game.history.clear();
        game.selectedNumber = c.number;
        game.noteMode = c.noteMode ? NoteMode::Corner : NoteMode::Plain;
        // With nothing selected beforehand, the press changes the selection at least. That is why
        // even the row where a mark is refused on a filled cell leaves one undo entry.
        game.selectedCell.set(-1, -1);
        Cell& cell = cellAt(open);
        cell.value = static_cast<int8_t>(c.valueBefore);
        std::memset(cell.marks, 0, sizeof cell.marks);
        // Mark 1 is set for the eraser rows alone. They expect it gone afterwards, while the digit
        // rows start with no marks at all.
        cell.marks[0] = c.number == 0; // something for the eraser to clear

        const PlayCues cues = pressCell(game, open.x, open.y, c.button);
        EXPECT_EQ(cell.value, c.valueAfter);
        // Marks are indexed from zero: number 4 is looked up at marks[3]. The eraser has no mark
        // of its own, so it looks at marks[0], the one set above.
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
    // A copy of the whole cell is compared byte by byte after the press, so a change to a mark or
    // a flag would fail the test as well as a changed digit.
    const Cell before = cellAt(given);
    const PlayCues onGiven = pressCell(game, given.x, given.y, MouseLeft);
    EXPECT_EQ(onGiven.sound, PlaySound::None);
    EXPECT_EQ(std::memcmp(&before, &cellAt(given), sizeof before), 0);
    EXPECT_EQ(game.selectedCell.x, -1) << "a given is never selected";
    EXPECT_EQ(undoDepth(), 0);

    // A mark on a filled, already selected cell changes nothing.
    cellAt(open).value = 3;
    // Selecting the cell first removes the one change the press could still make. The same press
    // on an unselected cell does leave a step, as the table of presses expects.
    game.selectedCell = open;
    // The cue follows the kind of press, not its effect: the marking sound is returned although no
    // mark was written.
    EXPECT_EQ(pressCell(game, open.x, open.y, MouseRight).sound, PlaySound::Test);
    EXPECT_EQ(undoDepth(), 0);
}

TEST_F(PlayRules, ThePanelTheNoteBoxAndElsewhere)
{
    // The panel's argument is the number itself, 0 being the eraser, so both ends of the range 0
    // to 9 are tried.
    EXPECT_EQ(pressPanel(game, 0).sound, PlaySound::Number);
    EXPECT_EQ(game.selectedNumber, 0);
    EXPECT_EQ(pressPanel(game, 9).sound, PlaySound::Number);
    EXPECT_EQ(game.selectedNumber, 9);

    // The box goes round the four modes.
    EXPECT_EQ(pressNoteBox(game).sound, PlaySound::Check);
    // The order Plain, Corner, Centre, Colour and back to Plain is part of the rule. A mode added
    // or moved shows up here as a wrong step in the round.
    EXPECT_EQ(game.noteMode, NoteMode::Corner);
    pressNoteBox(game);
    EXPECT_EQ(game.noteMode, NoteMode::Centre);
    pressNoteBox(game);
    EXPECT_EQ(game.noteMode, NoteMode::Colour);
    pressNoteBox(game);
    EXPECT_EQ(game.noteMode, NoteMode::Plain);

    game.selectedCell = open;
    EXPECT_EQ(pressElsewhere(game).sound, PlaySound::None);
    EXPECT_EQ(game.selectedCell.x, -1);
    EXPECT_EQ(game.selectedCell.y, -1);
}

// What one key, pressed without Shift and with no cell selected, does to the number and the note
// mode, and which command it hands back to the caller.
struct KeyCase {
    int code;
    int number;       // selected number after the key (start: 5)
    bool noteMode;    // after the key (start: off)
    PlayCommand command;
};

// Both digit rows and both erasing keys are covered, and so are keys that must be ignored: KeyA,
// and the code -42. Pause, undo and exit are only asked for through the command; the number and
// the mode stay as they were.
const KeyCase keyCases[] = {
    {Key0, 0, false, PlayCommand::None},         {KeyPad0, 0, false, PlayCommand::None},
    {KeyBackspace, 0, false, PlayCommand::None}, {Key0 + 1, 1, false, PlayCommand::None},
    {Key9, 9, false, PlayCommand::None},         {KeyPad0 + 3, 3, false, PlayCommand::None},
    {KeyPad9, 9, false, PlayCommand::None},      {KeyT, 5, true, PlayCommand::None},
    {KeySpace, 5, false, PlayCommand::Pause},    {KeyP, 5, false, PlayCommand::Pause},
    {KeyZ, 5, false, PlayCommand::Undo},         {KeyA, 5, false, PlayCommand::None},
    {KeyEscape, 5, false, PlayCommand::Exit},
    {KeyEnter, 5, false, PlayCommand::None},     {-42, 5, false, PlayCommand::None},
    {KeyDelete, 5, false, PlayCommand::None},    {KeyPadEnter, 5, false, PlayCommand::None},
};

TEST_F(PlayRules, KeysChooseTheNumberSwitchNoteModeAndAskForPauseOrUndo)
{
    // Number and mode are put back before each key, but the history is not cleared. An entry left
    // by one key would therefore fail the depth check for that key and for those after it.
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.code);
        game.selectedNumber = 5;
        game.noteMode = NoteMode::Plain;
        // No cell is selected: Enter and Delete do nothing.
        const PlayCues cues = pressKey(game, c.code);
        EXPECT_EQ(game.selectedNumber, c.number);
        EXPECT_EQ(game.noteMode, c.noteMode ? NoteMode::Corner : NoteMode::Plain);
        EXPECT_EQ(cues.command, c.command);
        EXPECT_EQ(cues.sound, PlaySound::None);
        EXPECT_EQ(undoDepth(), 0);
    }
}

// Type to place: a plain digit key (the keypad's too) chooses the number and
// presses the selected cell with it as Enter would, in one undo step; with
// the option off, Shift held, no cell selected or a given selected it only
// chooses the number, as ever.
TEST_F(PlayRules, TypeToPlacePutsAPlainDigitKeyIntoTheSelection)
{
    // One typed key and its setting. The value -1 in the row for a given means that the given's
    // own digit is expected, since it depends on the generated puzzle.
    struct Case {
        const char* name;
        bool option, selected, onGiven, shift, noteMode;
        int code;
        int valueBefore, valueAfter;
        bool markAfter; // the mark of the typed digit
        int steps;
    };
    // Rows that differ from a placing row in one respect, such as the option, the selection or
    // Shift, show which condition stops the placement. The expected step count is 0 wherever the
    // key only chooses a number or meets a given.
    const Case cases[] = {
        {"off: the key only chooses", false, true, false, false, false, Key0 + 5, 0, 0, false, 0},
        {"on: the digit is placed", true, true, false, false, false, Key0 + 5, 0, 5, false, 1},
        {"on: the keypad's digit too", true, true, false, false, false, KeyPad0 + 5, 0, 5, false, 1},
        {"on: it replaces another digit", true, true, false, false, false, Key0 + 5, 7, 5, false, 1},
        {"on: the same digit again empties the cell, as Enter does", true, true, false, false, false, Key0 + 5, 5, 0,
         false, 1},
        {"on: 0 erases", true, true, false, false, false, Key0, 7, 0, false, 1},
        {"on: Backspace erases", true, true, false, false, false, KeyBackspace, 7, 0, false, 1},
        {"on, in note mode: the digit's mark", true, true, false, false, true, Key0 + 5, 0, 0, true, 1},
        {"on, with Shift: the corner mark, as without the option", true, true, false, true, false, Key0 + 5, 0, 0,
         true, 1},
        {"on, no cell selected: the key only chooses", true, false, false, false, false, Key0 + 5, 0, 0, false, 0},
        {"on, a given selected: nothing changes", true, true, true, false, false, Key0 + 5, -1, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting a new game for every row drops the marks, digits and history of the row before.
        // It also brings the chosen number back to 1, which the Shift row relies on below.
        SetUp();
        game.options.typeToPlace = c.option;
        game.noteMode = c.noteMode ? NoteMode::Corner : NoteMode::Plain;
        const KtPoint cell = c.onGiven ? given : open;
        const int givenValue = cellAt(given).value;
        // The earlier digit is placed by a real press, with the right button in note mode because
        // the buttons swap roles there. The history is then cleared so that the count at the end
        // belongs to the typed key alone.
        if (c.valueBefore > 0) {
            game.selectedNumber = c.valueBefore;
            pressCell(game, open.x, open.y, c.noteMode ? MouseRight : MouseLeft);
            game.history.clear();
        }
        // This has to follow the press above, which selects the open cell itself and would spoil
        // the rows with a given or with nothing selected.
        game.selectedCell = c.selected ? cell : KtPoint(-1, -1);
        pressKey(game, c.code, c.shift);
        // Turns the key code back into its digit: KeyPad0 + 5 and Key0 + 5 both give 5, and
        // Backspace counts as 0. The keypad is tested before the top row, so the expression relies
        // on the keypad codes being the higher ones.
        const int typed = c.code == KeyBackspace ? 0 : c.code >= KeyPad0 ? c.code - KeyPad0 : c.code - Key0;
        // Shift+digit writes a corner mark and leaves the chosen number.
        EXPECT_EQ(game.selectedNumber, c.shift ? 1 : typed) << "the typed digit is the chosen one";
        EXPECT_EQ(cellAt(cell).value, c.onGiven ? givenValue : c.valueAfter);
        // The eraser has no mark, and marks[typed - 1] would reach before the array for 0.
        if (typed > 0) {
            EXPECT_EQ(cellAt(cell).marks[typed - 1], c.markAfter);
        }
        EXPECT_EQ(undoDepth(), c.steps);
    }
}

// Makes two steps on one cell, a mark and then a clashing digit, and takes them back one at a
// time, checking after each undo that the flags fit the board as it then stands.
TEST_F(PlayRules, UndoPutsBackCellsAndSelectionClickByClickAndRechecksTheBoard)
{
    // Undo on an empty history is a valid call and reports no solved board.
    EXPECT_FALSE(undoClick(game).solved);
    // A digit given in the open cell's row clashes there.
    game.selectedNumber = 0;
    // Any given of the row will do, as its digit must clash when repeated there; the loop simply
    // ends with the last one.
    for (int x = 0; x < boardSize; ++x)
        if (game.puzzle.cell(x, open.y).given)
            game.selectedNumber = game.puzzle.cell(x, open.y).value;
    // The test has to stop here if no digit was found: 0 would make the presses erase, and the
    // mark lookups below would use index -1.
    ASSERT_NE(game.selectedNumber, 0) << "no given in the row";
    pressCell(game, open.x, open.y, MouseRight); // a mark
    pressCell(game, open.x, open.y, MouseLeft);  // the clashing digit
    EXPECT_TRUE(cellAt(open).conflict);
    EXPECT_EQ(undoDepth(), 2);

    undoClick(game);
    EXPECT_EQ(cellAt(open).value, 0);
    EXPECT_TRUE(cellAt(open).marks[game.selectedNumber - 1]);
    // The flag depends on the whole board rather than on the cell alone, so undo has to check the
    // board again after putting the digit back.
    EXPECT_FALSE(cellAt(open).conflict) << "the clash flag was not recomputed";
    EXPECT_TRUE(cellAt(open).markConflicts[game.selectedNumber - 1]) << "an Easy board flags the mark";
    // The first press had already selected this cell, so undoing the second leaves the selection
    // where it is. Only the next undo returns it to nothing.
    EXPECT_EQ(game.selectedCell.x, open.x) << "the selection before the second click";

    undoClick(game);
    EXPECT_FALSE(cellAt(open).marks[game.selectedNumber - 1]);
    EXPECT_EQ(game.selectedCell.x, -1) << "the selection before the first click";
    EXPECT_FALSE(game.history.canUndo());
}

// Follows the completion cue through a marking press, the last placement, an undo and the same
// placement again. The game must remember which digits were already cued and forget a digit that
// becomes incomplete.
TEST_F(PlayRules, ACompletedDigitIsCuedOnceAndAgainAfterItWasUndone)
{
    fillAllBut(open);
    // Every digit but the open cell's is complete now: one cue for them all.
    game.selectedNumber = solutionAt(open);
    // A marking press is enough to have the board checked. It finds eight digits complete, put
    // there without the rules noticing, and reports them in one flag; the chosen digit still lacks
    // its ninth cell.
    const PlayCues first = pressCell(game, open.x, open.y, MouseRight);
    EXPECT_TRUE(first.digitCompleted);
    EXPECT_FALSE(first.solved);
    EXPECT_FALSE(pressCell(game, open.x, open.y, MouseRight).digitCompleted) << "heard already";

    // The ninth cell of the last digit completes that digit and the board at once, so both cues
    // come from the same press.
    const PlayCues last = pressCell(game, open.x, open.y, MouseLeft);
    EXPECT_TRUE(last.digitCompleted);
    EXPECT_TRUE(last.solved);
    EXPECT_EQ(last.sound, PlaySound::Place);

    EXPECT_FALSE(undoClick(game).solved);
    // After the undo the digit had only eight cells again, so completing it once more counts as
    // new.
    const PlayCues again = pressCell(game, open.x, open.y, MouseLeft);
    EXPECT_TRUE(again.digitCompleted) << "a digit completed again stayed silent";
    EXPECT_TRUE(again.solved);
}

TEST_F(PlayRules, ResetClearsEntriesAndFlagsAndKeepsTheHistory)
{
    game.selectedNumber = 4;
    pressCell(game, open.x, open.y, MouseLeft);
    // The flag is set by hand on a given, whose digit reset must keep. This separates clearing the
    // flags from clearing the entries.
    cellAt(given).conflict = true;
    EXPECT_FALSE(resetEntries(game).solved);
    EXPECT_EQ(cellAt(open).value, 0);
    EXPECT_NE(cellAt(given).value, 0);
    EXPECT_FALSE(cellAt(given).conflict) << "every flag goes with the entries";
    // The one entry is the placement from before. Reset neither drops it nor records a step of its
    // own.
    EXPECT_EQ(undoDepth(), 1);
    EXPECT_EQ(game.selectedNumber, 4);
}

TEST_F(PlayRules, ANewPuzzleStartsWithNumberOneAndCuesTheGivensCompletions)
{
    // Number, mode, selection and history are all moved away from their starting values first;
    // otherwise the checks after startPlay could pass without it resetting anything.
    game.selectedNumber = 7;
    game.noteMode = NoteMode::Corner;
    game.selectedCell = open;
    pressCell(game, open.x, open.y, MouseLeft);
    fillAllBut(KtPoint(-1, -1));
    // With the open cells filled and all cells turned into givens, the board is full before play
    // begins. The completed digits are cued, but the solved cue must be held back.
    for (Cell& cell : game.puzzle.cells)
        cell.given = true; // a board of givens only
    const PlayCues cues = startPlay(game, Difficulty::Hard);
    EXPECT_TRUE(cues.digitCompleted);
    EXPECT_FALSE(cues.solved) << "a new puzzle is never over";
    EXPECT_EQ(game.selectedNumber, 1);
    EXPECT_EQ(game.noteMode, NoteMode::Plain);
    EXPECT_EQ(game.selectedCell.x, -1);
    EXPECT_FALSE(game.history.canUndo());
    EXPECT_EQ(game.difficulty, Difficulty::Hard);
}

TEST_F(PlayRules, TheChosenDigitIsHighlightedWhileTheOptionIsOn)
{
    // A result of 0 means that no digit is highlighted. The eraser gives 0 with the option on, and
    // a chosen 4 gives 0 with it off.
    struct Case { bool option; int number; int highlighted; };
    const Case cases[] = {{true, 1, 1}, {true, 9, 9}, {true, 0, 0}, {false, 4, 0}, {false, 0, 0}};
    for (const Case& c : cases) {
        game.options.highlightDigit = c.option;
        game.selectedNumber = c.number;
        EXPECT_EQ(highlightedDigit(game), c.highlighted) << c.option << " " << c.number;
    }
}

// One arrow key from a starting cell to the cell it must reach. y grows downwards, so Up leads
// from (4, 4) to (4, 3).
struct ArrowCase {
    KtPoint from; // (-1, -1): nothing selected
    int code;
    KtPoint to;
};

// Wrapping stays in the same row or column: Left from (0, 6) gives (8, 6), not a cell of the row
// above. With nothing selected, the arrow tried lands on (0, 0) whatever its direction. The
// targets are named without asking whether they are givens, so an arrow may select a given, which
// a mouse press does not.
const ArrowCase arrowCases[] = {
    {{-1, -1}, KeyRight, {0, 0}}, {{-1, -1}, KeyPadUp, {0, 0}},
    {{4, 4}, KeyLeft, {3, 4}},    {{4, 4}, KeyRight, {5, 4}},
    {{4, 4}, KeyUp, {4, 3}},      {{4, 4}, KeyDown, {4, 5}},
    {{0, 6}, KeyLeft, {8, 6}},    {{8, 6}, KeyRight, {0, 6}},
    {{2, 0}, KeyUp, {2, 8}},      {{2, 8}, KeyDown, {2, 0}},
    {{0, 0}, KeyPadLeft, {8, 0}}, {{8, 3}, KeyPadRight, {0, 3}},
    {{5, 0}, KeyPadUp, {5, 8}},   {{5, 8}, KeyPadDown, {5, 0}},
};

TEST_F(PlayRules, ArrowsMoveTheSelectionWrappingAtEveryEdgeWithoutAStep)
{
    for (const ArrowCase& c : arrowCases) {
        SCOPED_TRACE(::testing::Message() << c.code << " from " << c.from.x << "," << c.from.y);
        // The selection is set directly for each case, so the steps are independent. As the
        // history is not cleared between them, the depth check holds for the whole run of arrows.
        game.selectedCell = c.from;
        const PlayCues cues = pressKey(game, c.code);
        EXPECT_EQ(game.selectedCell.x, c.to.x);
        EXPECT_EQ(game.selectedCell.y, c.to.y);
        EXPECT_EQ(cues.sound, PlaySound::None);
        EXPECT_EQ(undoDepth(), 0);
    }
}

// A key on the selected cell, with the state of the open cell before and after. In the rows for a
// given the open cell is not selected, and its columns then say that it stays untouched.
struct EnterCase {
    const char* name;
    int code;
    bool shift;
    bool noteMode;
    bool onGiven;
    int valueBefore; // of the open cell, which has the mark 1 before
    int valueAfter;  // of the open cell
    bool mark4After;
    bool mark1After;
    PlaySound sound;
};

// The chosen number is 4 in every case.
const EnterCase enterCases[] = {
    {"Enter places", KeyEnter, false, false, false, 0, 4, false, true, PlaySound::Place},
    {"keypad Enter places", KeyPadEnter, false, false, false, 0, 4, false, true, PlaySound::Place},
    {"Enter again empties", KeyEnter, false, false, false, 4, 0, false, true, PlaySound::Place},
    {"Shift+Enter marks", KeyEnter, true, false, false, 0, 0, true, true, PlaySound::Test},
    {"note mode: Enter marks", KeyEnter, false, true, false, 0, 0, true, true, PlaySound::Test},
    {"note mode: Shift+Enter places", KeyPadEnter, true, true, false, 0, 4, false, true, PlaySound::Place},
    {"Delete erases a digit and marks", KeyDelete, false, false, false, 7, 0, false, false, PlaySound::Place},
    {"Delete erases marks", KeyDelete, false, false, false, 0, 0, false, false, PlaySound::Place},
    {"note mode: keypad Delete erases", KeyPadDelete, false, true, false, 7, 0, false, false, PlaySound::Test},
    {"Enter on a given", KeyEnter, false, false, true, 0, 0, false, true, PlaySound::None},
    {"Delete on a given", KeyDelete, false, false, true, 0, 0, false, true, PlaySound::None},
};

// Each row is set up directly in the model, so the only history entry is the key's own, and one
// undo must restore the digit that was there.
TEST_F(PlayRules, EnterAndDeletePressTheSelectedCellAsTheMouseWould)
{
    for (const EnterCase& c : enterCases) {
        SCOPED_TRACE(c.name);
        game.history.clear();
        game.selectedNumber = 4;
        game.noteMode = c.noteMode ? NoteMode::Corner : NoteMode::Plain;
        // The reference is read again after the key and after the undo, so it counts on both
        // writing into the same cell of the board.
        Cell& cell = cellAt(open);
        cell.value = static_cast<int8_t>(c.valueBefore);
        std::memset(cell.marks, 0, sizeof cell.marks);
        // Mark 1 gives Delete something to clear and shows that Enter leaves other marks alone,
        // even when it places a digit over them.
        cell.marks[0] = true;
        const Cell givenBefore = cellAt(given);
        game.selectedCell = c.onGiven ? given : open;

        const PlayCues cues = pressKey(game, c.code, c.shift);
        EXPECT_EQ(cues.sound, c.sound);
        EXPECT_EQ(game.selectedNumber, 4) << "the chosen number stays";
        EXPECT_EQ(std::memcmp(&givenBefore, &cellAt(given), sizeof givenBefore), 0);
        EXPECT_EQ(cell.value, c.valueAfter);
        EXPECT_EQ(cell.marks[3], c.mark4After);
        EXPECT_EQ(cell.marks[0], c.mark1After);
        // The cell was selected beforehand, so this entry comes from the changed digit or marks
        // and not from a moved selection.
        EXPECT_EQ(undoDepth(), c.onGiven ? 0 : 1);
        if (!c.onGiven) {
            undoClick(game);
            EXPECT_EQ(cell.value, c.valueBefore) << "one undo takes the key back";
        }
        cell.value = 0;
    }
}

// The cells of a board that see a cell in one way only: its row alone, its
// column alone, its zone alone; and one that sees it in no way.
struct Peers {
    KtPoint row, column, zone, stranger;
};

// Takes the first open cell of each sort, going column by column. On a Classic board with `at` at
// (0, 0), (3, 0) is in the row alone, (0, 3) in the column alone, (1, 1) in the zone alone and (3,
// 3) in none. Returns false unless all four were found; `peers` may then be filled in part.
bool findPeers(const PuzzleModel& puzzle, KtPoint at, Peers& peers)
{
    bool found[4] = {};
    const int zone = puzzle.cell(at.x, at.y).zone;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const Cell& cell = puzzle.cell(x, y);
            if (cell.given || (x == at.x && y == at.y))
                continue;
            const bool sameZone = cell.zone == zone;
            // The two arrays go together by index: kinds[k] decides whether the cell suits
            // slots[k], so their order must stay the same.
            KtPoint* slots[4] = {&peers.row, &peers.column, &peers.zone, &peers.stranger};
            // At most one of the four holds for a cell. One that shares both the row and the zone,
            // such as (1, 0) seen from (0, 0) in Classic, suits none and is passed over. Each peer
            // thus tests one reason for losing a mark by itself.
            const bool kinds[4] = {y == at.y && x != at.x && !sameZone, x == at.x && !sameZone,
                                   sameZone && x != at.x && y != at.y,
                                   x != at.x && y != at.y && !sameZone};
            for (int k = 0; k < 4; ++k)
                if (kinds[k] && !found[k])
                    *slots[k] = KtPoint(x, y), found[k] = true;
        }
    }
    return found[0] && found[1] && found[2] && found[3];
}

// Plays the tidying rule on each kind of puzzle, since the zones of a cell are not the same in all
// of them. Peers are looked up by the zone stored in the cells, not by 3 by 3 boxes.
class TidyMarks : public ::testing::TestWithParam<PuzzleKind> {
protected:
    void SetUp() override
    {
        // The fixed seed makes the generator draw the same numbers in each run, so a failure can
        // be repeated. It has to be set before the generator asks randomBelow for any.
        seedRandom(11);
        PuzzleGenerator(game.puzzle, GetParam(), Difficulty::Easy, randomBelow).generate();
        game.puzzle.loadPuzzle();
        startPlay(game, Difficulty::Easy);
        // Stops at the first open cell that has peers of every sort, leaving `at` on it. If there
        // is none, `at` and `peers` mean nothing, so the tests assert `found` before using them.
        for (int i = 0; i < cellCount && !found; ++i) {
            at = KtPoint(i / boardSize, i % boardSize);
            found = !game.puzzle.cells[i].given && findPeers(game.puzzle, at, peers);
        }
    }
    Cell& cellAt(KtPoint p) { return game.puzzle.cell(p.x, p.y); }
    // Mark 5 in the placed cell and every peer, mark 6 in the row peer.
    void markAround()
    {
        // The marks are written past the rules, so they leave no history entry, and the placement
        // under test is the first thing undo can take back. Digit 5 is marks[4].
        for (KtPoint p : {at, peers.row, peers.column, peers.zone, peers.stranger})
            cellAt(p).marks[4] = true;
        cellAt(peers.row).marks[5] = true;
    }

    GameModel game;
    KtPoint at;
    Peers peers;
    bool found = false;
};

TEST_P(TidyMarks, APlacedDigitTakesItsMarksFromRowColumnAndZoneInOneUndoStep)
{
    ASSERT_TRUE(found) << "no cell with peers of every sort";
    markAround();
    // The digit need not be the right one for the cell: tidying goes by what is placed, not by the
    // solution. The option is left alone here, so the test also counts on a new game having it on.
    game.selectedNumber = 5;
    pressCell(game, at.x, at.y, MouseLeft);
    EXPECT_EQ(cellAt(at).value, 5);
    EXPECT_TRUE(cellAt(at).marks[4]) << "the placed cell keeps its own marks";
    EXPECT_FALSE(cellAt(peers.row).marks[4]);
    EXPECT_FALSE(cellAt(peers.column).marks[4]);
    EXPECT_FALSE(cellAt(peers.zone).marks[4]);
    EXPECT_TRUE(cellAt(peers.stranger).marks[4]) << "a cell that does not see it keeps the mark";
    EXPECT_TRUE(cellAt(peers.row).marks[5]) << "other digits' marks stay";

    undoClick(game);
    EXPECT_EQ(cellAt(at).value, 0);
    for (KtPoint p : {peers.row, peers.column, peers.zone})
        EXPECT_TRUE(cellAt(p).marks[4]) << "one undo brings the marks back";
    // The placement and the removed marks came back with a single undo, and nothing may be left
    // over that would need a second one.
    EXPECT_FALSE(game.history.canUndo());
    EXPECT_EQ(game.selectedCell.x, -1) << "the selection before the placement";

    // Marking, erasing and emptying tidy nothing.
    pressCell(game, at.x, at.y, MouseRight);
    // Number 0 turns the next left press into the eraser, which empties only the cell it is used
    // on.
    game.selectedNumber = 0;
    pressCell(game, at.x, at.y, MouseLeft);
    EXPECT_TRUE(cellAt(peers.row).marks[4]);
}

TEST_P(TidyMarks, WithTidyMarksOffAPlacementKeepsTheOtherCellsMarks)
{
    ASSERT_TRUE(found);
    // The setup and the press are those of the test before; only the option differs, so the marks
    // that stay are due to it.
    game.options.tidyMarks = false;
    markAround();
    game.selectedNumber = 5;
    pressCell(game, at.x, at.y, MouseLeft);
    EXPECT_EQ(cellAt(at).value, 5);
    for (KtPoint p : {peers.row, peers.column, peers.zone})
        EXPECT_TRUE(cellAt(p).marks[4]);
}

// GoogleTest puts this text into the test's name, so each kind's name must be unique and made of
// letters, digits or underscores, without spaces.
std::string nameOfKind(const ::testing::TestParamInfo<PuzzleKind>& info)
{
    return puzzleKindName(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TidyMarks,
                         ::testing::Values(PuzzleKind::Classic, PuzzleKind::Random, PuzzleKind::Chaos), nameOfKind);

// The candidates of an empty cell, counted from the board directly.
bool isCandidate(const PuzzleModel& puzzle, int x, int y, int d)
{
    // A plain scan of the 81 cells, kept apart from the rules' own code so that both would have to
    // be wrong in the same way to agree. The cell also sees itself, which does no harm: it is
    // empty, holding 0, while d starts at 1.
    for (int i = 0; i < cellCount; ++i) {
        const int ox = i / boardSize, oy = i % boardSize;
        const bool sees = ox == x || oy == y || puzzle.cells[i].zone == puzzle.cell(x, y).zone;
        if (sees && puzzle.cells[i].value == d)
            return false;
    }
    return true;
}

// Builds a history of one placement, one fill and one clearing, then walks back through the last
// two to show that each is undone whole.
TEST_F(PlayRules, CFillsEveryEmptyCellWithItsCandidatesAndShiftCClearsEveryMarkEachOneUndo)
{
    // A placed digit counts as a given does; a stray mark is replaced.
    game.selectedNumber = solutionAt(open);
    pressCell(game, open.x, open.y, MouseLeft);
    // Ends on the last cell that is still empty. It cannot be `open`, which has just been filled,
    // so the puzzle must have at least one more open cell.
    KtPoint empty(-1, -1);
    for (int i = 0; i < cellCount; ++i)
        if (game.puzzle.cells[i].value == 0)
            empty = KtPoint(i / boardSize, i % boardSize);
    // With all nine marks set, the fill has to take marks away as well as write them, and undo has
    // a state to return to that differs from the filled one.
    for (bool& mark : cellAt(empty).marks)
        mark = true;
    cellAt(open).marks[2] = true; // hidden under the digit
    // A given is selected to show that the fill works on the whole board and pays no heed to the
    // selection.
    game.selectedCell = given;

    pressKey(game, KeyC);
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const Cell& cell = game.puzzle.cell(x, y);
            if (cell.value != 0)
                continue;
            for (int d = 1; d <= 9; ++d)
                ASSERT_EQ(cell.marks[d - 1], isCandidate(game.puzzle, x, y, d)) << x << "," << y << " digit " << d;
        }
    }
    EXPECT_TRUE(cellAt(open).marks[2]) << "a filled cell keeps its hidden marks";
    EXPECT_EQ(game.selectedCell.x, given.x) << "the selection stays";
    // The placement accounts for one entry, so more than two means that the fill recorded several,
    // one undo step though it is.
    EXPECT_EQ(undoDepth() > 2, true);
    const int depthAfterFill = undoDepth();
    pressKey(game, KeyC);
    EXPECT_EQ(undoDepth(), depthAfterFill) << "a fill that changes nothing records nothing";

    // Unlike the fill, the clearing reaches the marks hidden under a digit too, so the check
    // covers the filled cells as well.
    pressKey(game, KeyC, true);
    for (const Cell& cell : game.puzzle.cells)
        for (bool mark : cell.marks)
            ASSERT_FALSE(mark);

    undoClick(game);
    EXPECT_TRUE(cellAt(open).marks[2]) << "one undo brings every mark back";
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(cellAt(empty).marks[d - 1], isCandidate(game.puzzle, empty.x, empty.y, d));
    // This reaches the first fill directly, because the second one changed nothing and left no
    // entry between it and the clearing.
    undoClick(game);
    for (bool mark : cellAt(empty).marks)
        EXPECT_TRUE(mark) << "the next undo takes the whole fill back";
    EXPECT_EQ(cellAt(open).value, solutionAt(open)) << "but not the placement before it";
    EXPECT_EQ(game.selectedCell.x, given.x);
}

} // namespace
