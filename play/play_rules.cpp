// The rules of play: presses and keys turned into changes of the game and
// the cues the play screen answers with.
#include "play/play_rules.h"

#include "base/kt_events.h"
#include "play/arrow_keys.h"
#include "play/cell_selection.h"
#include "play/digit_check.h"
#include "play/mark_keeping.h"
#include "puzzle/logic_solver.h"

#include <cstring>

namespace {

// Cues the done sound for every digit that has just been completed, and
// forgets the completions that no longer stand, so that they sound again.
void noteCompletions(GameModel& state, PlayCues& cues)
{
    for (int d = 1; d <= 9; ++d) {
        bool& heard = state.doneSoundPlayed[d - 1];
        const bool complete = digitComplete(state.puzzle, d);
        if (complete && !heard)
            cues.digitCompleted = true;
        heard = complete;
    }
}

PlayCues checked(GameModel& state, PlayCues cues)
{
    cues.solved = checkDigits(state);
    noteCompletions(state, cues);
    return cues;
}

// One cell on, wrapping to the other end of the row or column; the first
// move selects the top-left cell. Extending, the cells selected so far stay
// selected. No step is recorded.
void moveSelection(GameModel& state, KtPoint step, bool extend)
{
    const KtPoint cell = state.selectedCell;
    if (cell.x < 0 || cell.y < 0)
        selectOnly(state, KtPoint(0, 0));
    else if (extend)
        extendSelection(state, KtPoint((cell.x + step.x + boardSize) % boardSize, (cell.y + step.y + boardSize) % boardSize));
    else
        selectOnly(state, KtPoint((cell.x + step.x + boardSize) % boardSize, (cell.y + step.y + boardSize) % boardSize));
}

bool hasSelection(const GameModel& state)
{
    return state.selectedCell.x >= 0 && state.selectedCell.y >= 0;
}

bool onBoard(KtPoint cell)
{
    return cell.x >= 0 && cell.x < boardSize && cell.y >= 0 && cell.y < boardSize;
}

Command command(PlayCommand name)
{
    Command made;
    made.name = name;
    return made;
}

Command commandAt(PlayCommand name, KtPoint cell, int number)
{
    Command made = command(name);
    made.cell = cell;
    made.number = number;
    return made;
}

// The digit of a digit key (the keypad's too), or -1.
int digitOfKey(int code)
{
    if (code >= Key0 && code <= Key9)
        return code - Key0;
    if (code >= KeyPad0 && code <= KeyPad9)
        return code - KeyPad0;
    return -1;
}

bool severalSelected(const GameModel& state)
{
    return selectedCells(state).size() > 1;
}

// What a press with the button does to every selected cell, as a command
// on the selection.
Command selectionCommandFor(const GameModel& state, int button)
{
    const Command press = commandForPress(state, state.selectedCell.x, state.selectedCell.y, button);
    Command made = commandAt(PlayCommand::PlaceInSelected, KtPoint(-1, -1), press.number);
    made.centre = press.centre;
    if (press.name == PlayCommand::Mark)
        made.name = PlayCommand::MarkSelected;
    else if (press.name == PlayCommand::Colour)
        made.name = PlayCommand::ColourSelected;
    return made;
}

// The keys that act on the board: the arrows move the selection (Shift:
// the selection grows), Enter presses the selected cell (Shift: as the
// right button), with several selected every one of them, Delete erases
// it (or them), C fills every empty cell's marks (Shift: clears every
// mark), Shift+digit writes the digit's corner mark in the selected cells.
Command boardKeyCommand(const GameModel& state, int code, bool shift)
{
    Command made;
    if (arrowStep(code, made.step)) {
        made.name = PlayCommand::MoveSelection;
        made.extend = shift;
    } else if (code == KeyEnter || code == KeyPadEnter) {
        if (severalSelected(state))
            made = selectionCommandFor(state, shift ? MouseRight : MouseLeft);
        else if (hasSelection(state))
            made = commandForPress(state, state.selectedCell.x, state.selectedCell.y, shift ? MouseRight : MouseLeft);
    } else if (code == KeyDelete || code == KeyPadDelete) {
        if (severalSelected(state))
            made = command(PlayCommand::EraseSelected);
        else if (hasSelection(state))
            made = commandAt(PlayCommand::Erase, state.selectedCell, 0);
    } else if (shift && digitOfKey(code) >= 0) {
        made = commandAt(PlayCommand::MarkSelected, KtPoint(-1, -1), digitOfKey(code));
    } else if (code == KeyC) {
        made.name = shift ? PlayCommand::ClearMarks : PlayCommand::FillMarks;
    }
    return made;
}

// With Ctrl held: Y and Shift+Z redo, Z undoes, a digit writes its centre
// mark in the selected cells; other keys ask nothing.
Command ctrlKeyCommand(int code, bool shift)
{
    if (digitOfKey(code) >= 0) {
        Command made = commandAt(PlayCommand::MarkSelected, KtPoint(-1, -1), digitOfKey(code));
        made.centre = true;
        return made;
    }
    if (code == KeyY || (code == KeyZ && shift))
        return command(PlayCommand::Redo);
    if (code == KeyZ)
        return command(PlayCommand::Undo);
    return Command();
}

// The digits choose the number (0 and Backspace the eraser); the letters
// and Escape name the screen's commands and note mode.
Command otherKeyCommand(int code)
{
    if (code == KeyBackspace || code == Key0 || code == KeyPad0)
        return commandAt(PlayCommand::ChooseNumber, KtPoint(-1, -1), 0);
    if (code > Key0 && code <= Key9)
        return commandAt(PlayCommand::ChooseNumber, KtPoint(-1, -1), code - Key0);
    if (code > KeyPad0 && code <= KeyPad9)
        return commandAt(PlayCommand::ChooseNumber, KtPoint(-1, -1), code - KeyPad0);
    if (code == KeySpace || code == KeyP)
        return command(PlayCommand::Pause);
    if (code == KeyEscape)
        return command(PlayCommand::Exit);
    if (code == KeyZ)
        return command(PlayCommand::Undo);
    if (code == KeyH)
        return command(PlayCommand::Hint);
    if (code == KeyB)
        return command(PlayCommand::BackToCorrect);
    if (code == KeyT)
        return command(PlayCommand::SwitchNoteMode);
    return Command();
}

// What a press does to a cell: its digit, one of its marks, its colour.
enum class CellAction { Place, CornerMark, CentreMark, Colour };

CellAction actionOf(const Command& command)
{
    if (command.name == PlayCommand::Colour || command.name == PlayCommand::ColourSelected)
        return CellAction::Colour;
    if (command.name == PlayCommand::Mark || command.name == PlayCommand::MarkSelected)
        return command.centre ? CellAction::CentreMark : CellAction::CornerMark;
    return CellAction::Place;
}

bool* markOf(CellEntry& entry, CellAction action, int number)
{
    return (action == CellAction::CentreMark ? entry.centreMarks : entry.marks) + (number - 1);
}

// The cell's digit and marks gone; its colour stays.
CellEntry erased(const CellEntry& entry)
{
    CellEntry empty;
    empty.colour = entry.colour;
    return empty;
}

// A press on one cell: the number placed (the same number again empties
// the cell), its mark switched in an empty cell, the colour switched; the
// eraser clears the digit and marks, or in colour the colour.
CellEntry pressedEntry(CellEntry entry, CellAction action, int number)
{
    if (action == CellAction::Colour) {
        entry.colour = static_cast<int8_t>(entry.colour == number ? 0 : number);
        return entry;
    }
    if (number == 0)
        return erased(entry);
    if (action == CellAction::Place)
        entry.value = static_cast<int8_t>(entry.value == number ? 0 : number);
    else if (entry.value == 0 && number <= 9)
        *markOf(entry, action, number) = !*markOf(entry, action, number);
    return entry;
}

PlaySound soundOf(CellAction action)
{
    return action == CellAction::Place ? PlaySound::Place : PlaySound::Test;
}

// The press's action on an open cell, which alone is selected then. A given
// cell changes nothing. With tidy marks on, a placed digit's marks leave the
// cells it sees, in the same action.
PlayCues changeCell(GameModel& state, KtPoint at, CellAction action, int number)
{
    PlayCues cues;
    if (!onBoard(at))
        return cues;
    if (state.puzzle.cell(at.x, at.y).given)
        return checked(state, cues);
    cues.sound = soundOf(action);
    const CellEntry entry = pressedEntry(entryOf(state.puzzle, at.x, at.y), action, number);
    selectOnly(state, state.selectedCell);
    state.changeCell(at.x, at.y, entry, at);
    // Only a placement gives the cell the number; it changed the cell.
    if (state.options.tidyMarks && action == CellAction::Place && number != 0 && entry.value == number)
        tidyMarksAround(state, at.x, at.y, number);
    return checked(state, cues);
}

// Whether every selected open cell the action can reach already has the
// number's mark or colour: then the action takes it from all of them.
bool everyOneHas(const GameModel& state, const std::vector<KtPoint>& cells, CellAction action, int number)
{
    for (KtPoint at : cells) {
        CellEntry entry = entryOf(state.puzzle, at.x, at.y);
        if (state.puzzle.cell(at.x, at.y).given)
            continue;
        if (action == CellAction::Colour ? entry.colour != number : entry.value == 0 && !*markOf(entry, action, number))
            return false;
    }
    return true;
}

// The selected cells' action applied to one cell; `off`: the mark or colour
// goes from every cell.
CellEntry selectedEntry(CellEntry entry, CellAction action, int number, bool off)
{
    if (action == CellAction::Colour) {
        entry.colour = static_cast<int8_t>(off ? 0 : number);
    } else if (action == CellAction::Place) {
        if (number == 0)
            entry = erased(entry);
        else if (entry.value == 0)
            entry.value = static_cast<int8_t>(number);
    } else if (number == 0) {
        bool* marks = action == CellAction::CentreMark ? entry.centreMarks : entry.marks;
        for (int d = 0; d < 9; ++d)
            marks[d] = false;
    } else if (entry.value == 0) {
        *markOf(entry, action, number) = !off;
    }
    return entry;
}

// The action on every selected open cell, as one step of the history; the
// selection stays. Tidy marks tidies round every digit placed.
PlayCues changeSelected(GameModel& state, CellAction action, int number)
{
    PlayCues cues;
    const std::vector<KtPoint> cells = selectedCells(state);
    if (cells.empty() || number < 0 || number > 9)
        return cues;
    cues.sound = soundOf(action);
    const bool off = number == 0 || (action != CellAction::Place && everyOneHas(state, cells, action, number));
    const std::size_t before = state.history.undoableCount();
    for (KtPoint at : cells) {
        const CellEntry was = entryOf(state.puzzle, at.x, at.y);
        const CellEntry entry = selectedEntry(was, action, number, off);
        if (state.puzzle.cell(at.x, at.y).given || entry == was)
            continue;
        state.changeCell(at.x, at.y, entry, state.selectedCell, state.history.undoableCount() > before);
        if (state.options.tidyMarks && action == CellAction::Place && number != 0)
            tidyMarksAround(state, at.x, at.y, number);
    }
    return checked(state, cues);
}

// Undo and redo check the board when they moved through the history.
PlayCues stepThroughHistory(GameModel& state, bool back)
{
    if (!(back ? state.undo() : state.redo()))
        return PlayCues();
    return checked(state, PlayCues());
}

} // namespace

Command commandForKey(const GameModel& state, int code, bool shift, bool ctrl, bool alt)
{
    if (alt)
        return digitOfKey(code) >= 0 ? commandAt(PlayCommand::ColourSelected, KtPoint(-1, -1), digitOfKey(code))
                                     : Command();
    if (ctrl)
        return ctrlKeyCommand(code, shift);
    const Command onBoard = boardKeyCommand(state, code, shift);
    Command made = onBoard.name != PlayCommand::None ? onBoard : otherKeyCommand(code);
    // Type to place: a plain digit key goes into the selection at once.
    if (made.name == PlayCommand::ChooseNumber && !shift && state.options.typeToPlace && hasSelection(state))
        made.name = PlayCommand::TypeDigit;
    return made;
}

Command commandForPress(const GameModel& state, int x, int y, int button, bool ctrl)
{
    if (ctrl)
        return commandAt(PlayCommand::SwitchSelected, KtPoint(x, y), 0);
    // The right button places in every mode but plain, where it writes a
    // corner mark.
    const NoteMode mode = button != MouseRight          ? state.noteMode
                          : state.noteMode == NoteMode::Plain ? NoteMode::Corner
                                                              : NoteMode::Plain;
    Command made = commandAt(mode == NoteMode::Plain    ? PlayCommand::Place
                             : mode == NoteMode::Colour ? PlayCommand::Colour
                                                        : PlayCommand::Mark,
                             KtPoint(x, y), state.selectedNumber);
    made.centre = mode == NoteMode::Centre;
    return made;
}

PlayCues dragOnto(GameModel& state, KtPoint pressed, KtPoint cell, bool takeBackPress, bool keepSelection)
{
    PlayCues cues;
    if (!onBoard(cell) || !onBoard(pressed))
        return cues;
    if (takeBackPress) {
        state.takeBack();
        cues = checked(state, cues);
    }
    if (!keepSelection)
        selectOnly(state, pressed);
    extendSelection(state, cell);
    return cues;
}

PlayCues runCommand(GameModel& state, const Command& command)
{
    PlayCues cues;
    switch (command.name) {
    case PlayCommand::Place:
    case PlayCommand::Mark:
    case PlayCommand::Colour:
        return changeCell(state, command.cell, actionOf(command), command.number);
    case PlayCommand::Erase: // a plain press with the eraser: it sounds as a mark in note mode
        return changeCell(state, command.cell, state.noteMode == NoteMode::Plain ? CellAction::Place : CellAction::CornerMark, 0);
    case PlayCommand::PlaceInSelected:
    case PlayCommand::MarkSelected:
    case PlayCommand::ColourSelected:
        return changeSelected(state, actionOf(command), command.number);
    case PlayCommand::EraseSelected:
        return changeSelected(state, CellAction::Place, 0);
    case PlayCommand::ChooseNumber:
        if (command.number < 0 || command.number > 9)
            break;
        state.selectedNumber = command.number;
        // In colour the number is a colour, given to the selected cells.
        if (state.noteMode == NoteMode::Colour)
            return changeSelected(state, CellAction::Colour, command.number);
        break;
    case PlayCommand::TypeDigit:
        if (command.number < 0 || command.number > 9)
            break;
        state.selectedNumber = command.number;
        return runCommand(state, commandForKey(state, KeyEnter, false));
    case PlayCommand::SwitchNoteMode:
        state.noteMode = static_cast<NoteMode>((static_cast<int>(state.noteMode) + 1) % noteModeCount);
        break;
    case PlayCommand::MoveSelection:
        moveSelection(state, command.step, command.extend);
        break;
    case PlayCommand::Deselect:
        selectOnly(state, KtPoint(-1, -1));
        break;
    case PlayCommand::SwitchSelected:
        switchSelected(state, command.cell);
        break;
    case PlayCommand::ExtendSelection:
        extendSelection(state, command.cell);
        break;
    case PlayCommand::FillMarks:
        fillCandidateMarks(state);
        return checked(state, cues);
    case PlayCommand::ClearMarks:
        clearEveryMark(state);
        return checked(state, cues);
    case PlayCommand::Undo:
        return stepThroughHistory(state, true);
    case PlayCommand::Redo:
        return stepThroughHistory(state, false);
    case PlayCommand::Reset:
        return resetEntries(state);
    case PlayCommand::BackToCorrect:
        return backToLastCorrect(state);
    case PlayCommand::Pause:
    case PlayCommand::Hint:
    case PlayCommand::Exit:
        cues.command = command.name;
        break;
    case PlayCommand::None:
        break;
    }
    return cues;
}

int highlightedDigit(const GameModel& state)
{
    const int number = state.selectedNumber;
    return state.options.highlightDigit && number >= 1 && number <= 9 ? number : 0;
}

PlayCues startPlay(GameModel& state, Difficulty difficulty, PuzzleKind kind, PuzzleOrigin origin)
{
    state.kind = kind;
    state.difficulty = difficulty;
    state.origin = origin;
    state.hasCode = false;
    state.dailyDay = 0;
    state.history.clear();
    selectOnly(state, KtPoint(-1, -1));
    state.noteMode = NoteMode::Plain;
    state.selectedNumber = 1;
    std::memset(state.doneSoundPlayed, 0, sizeof state.doneSoundPlayed);
    state.helpFlags = 0;
    state.grade = solvePuzzle(state.puzzle.zones, state.puzzle.givens, false).grade;
    PlayCues cues;
    noteCompletions(state, cues);
    return cues;
}

PlayCues pressCell(GameModel& state, int x, int y, int button)
{
    return runCommand(state, commandForPress(state, x, y, button));
}

PlayCues pressNoteBox(GameModel& state)
{
    PlayCues cues = runCommand(state, command(PlayCommand::SwitchNoteMode));
    cues.sound = PlaySound::Check;
    return cues;
}

PlayCues pressPanel(GameModel& state, int slot)
{
    PlayCues cues = runCommand(state, commandAt(PlayCommand::ChooseNumber, KtPoint(-1, -1), slot));
    cues.sound = PlaySound::Number;
    return cues;
}

PlayCues pressElsewhere(GameModel& state)
{
    return runCommand(state, command(PlayCommand::Deselect));
}

PlayCues pressKey(GameModel& state, int code, bool shift, bool ctrl, bool alt)
{
    const Command asked = commandForKey(state, code, shift, ctrl, alt);
    if (answeredByScreen(asked.name)) {
        PlayCues cues;
        cues.command = asked.name;
        return cues;
    }
    return runCommand(state, asked);
}

PlayCues undoClick(GameModel& state)
{
    return runCommand(state, command(PlayCommand::Undo));
}

PlayCues backToLastCorrect(GameModel& state)
{
    state.useHelp(HelpBackToCorrect);
    bool moved = false;
    while (anyWrongDigit(state.puzzle) && state.undo())
        moved = true;
    return moved ? checked(state, PlayCues()) : PlayCues();
}

PlayCues resetEntries(GameModel& state)
{
    state.puzzle.clearEntries();
    PlayCues cues;
    noteCompletions(state, cues);
    return cues;
}

Hint takeHint(GameModel& state, PuzzleKind kind)
{
    Hint hint = findHint(state.puzzle, kind);
    if (hint.kind != HintKind::None)
        state.useHelp(HelpHint);
    return hint;
}
