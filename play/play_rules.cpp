// The rules of play: presses and keys turned into changes of the game and
// the cues the play screen answers with.
#include "play/play_rules.h"

#include "base/kt_events.h"
#include "play/arrow_keys.h"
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
// move selects the top-left cell. No step is recorded.
void moveSelection(GameModel& state, KtPoint step)
{
    KtPoint& cell = state.selectedCell;
    if (cell.x < 0 || cell.y < 0)
        cell.set(0, 0);
    else
        cell.set((cell.x + step.x + boardSize) % boardSize, (cell.y + step.y + boardSize) % boardSize);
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

// The keys that act on the board: the arrows move the selection, Enter
// presses the selected cell (Shift: as the right button), Delete erases it,
// C fills every empty cell's marks (Shift: clears every mark).
Command boardKeyCommand(const GameModel& state, int code, bool shift)
{
    Command made;
    if (arrowStep(code, made.step)) {
        made.name = PlayCommand::MoveSelection;
    } else if (code == KeyEnter || code == KeyPadEnter) {
        if (hasSelection(state))
            made = commandForPress(state, state.selectedCell.x, state.selectedCell.y, shift ? MouseRight : MouseLeft);
    } else if (code == KeyDelete || code == KeyPadDelete) {
        if (hasSelection(state))
            made = commandAt(PlayCommand::Erase, state.selectedCell, 0);
    } else if (code == KeyC) {
        made.name = shift ? PlayCommand::ClearMarks : PlayCommand::FillMarks;
    }
    return made;
}

// With Ctrl held: Y and Shift+Z redo, Z undoes; other keys ask nothing.
Command ctrlKeyCommand(int code, bool shift)
{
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

// The number into an open cell, or its mark switched; number 0 erases. A
// given cell changes nothing. With tidy marks on, a placed digit's marks
// leave the cells it sees, in the same action.
PlayCues changeCell(GameModel& state, KtPoint at, bool mark, int number)
{
    PlayCues cues;
    if (!onBoard(at))
        return cues;
    if (state.puzzle.cell(at.x, at.y).given)
        return checked(state, cues);
    CellEntry entry = entryOf(state.puzzle, at.x, at.y);
    if (mark) {
        cues.sound = PlaySound::Test;
        if (entry.value == 0 && number >= 1 && number <= 9)
            entry.marks[number - 1] = !entry.marks[number - 1];
    } else {
        cues.sound = PlaySound::Place;
        entry.value = static_cast<int8_t>(entry.value == number ? 0 : number);
    }
    if (number == 0)
        entry = CellEntry();
    state.changeCell(at.x, at.y, entry, at);
    // Only a placement gives the cell the number; it changed the cell.
    if (state.options.tidyMarks && number != 0 && entry.value == number)
        tidyMarksAround(state, at.x, at.y, number);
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

Command commandForKey(const GameModel& state, int code, bool shift, bool ctrl)
{
    if (ctrl)
        return ctrlKeyCommand(code, shift);
    const Command onBoard = boardKeyCommand(state, code, shift);
    Command made = onBoard.name != PlayCommand::None ? onBoard : otherKeyCommand(code);
    // Type to place: a plain digit key goes into the selection at once.
    if (made.name == PlayCommand::ChooseNumber && !shift && state.options.typeToPlace && hasSelection(state))
        made.name = PlayCommand::TypeDigit;
    return made;
}

Command commandForPress(const GameModel& state, int x, int y, int button)
{
    const bool mark = (button == MouseRight) != state.noteMode;
    return commandAt(mark ? PlayCommand::Mark : PlayCommand::Place, KtPoint(x, y), state.selectedNumber);
}

PlayCues runCommand(GameModel& state, const Command& command)
{
    PlayCues cues;
    switch (command.name) {
    case PlayCommand::Place:
    case PlayCommand::Mark:
        return changeCell(state, command.cell, command.name == PlayCommand::Mark, command.number);
    case PlayCommand::Erase: // a plain press with the eraser: it sounds as a mark in note mode
        return changeCell(state, command.cell, state.noteMode, 0);
    case PlayCommand::ChooseNumber:
        if (command.number >= 0 && command.number <= 9)
            state.selectedNumber = command.number;
        break;
    case PlayCommand::TypeDigit:
        if (command.number < 0 || command.number > 9)
            break;
        state.selectedNumber = command.number;
        return runCommand(state, commandForKey(state, KeyEnter, false));
    case PlayCommand::SwitchNoteMode:
        state.noteMode = !state.noteMode;
        break;
    case PlayCommand::MoveSelection:
        moveSelection(state, command.step);
        break;
    case PlayCommand::Deselect:
        state.selectedCell.set(-1, -1);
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
    state.selectedCell.set(-1, -1);
    state.noteMode = false;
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

PlayCues pressKey(GameModel& state, int code, bool shift, bool ctrl)
{
    const Command asked = commandForKey(state, code, shift, ctrl);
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
