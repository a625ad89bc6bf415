// The rules of play: presses and keys turned into changes of the game and
// the cues the play screen answers with.
#include "play/play_rules.h"

#include "base/kt_events.h"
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
    cues.solved = state.puzzle.checkBoard(state.difficulty);
    noteCompletions(state, cues);
    return cues;
}

// The step an arrow key moves the selection by; false for other keys.
bool arrowStep(int code, int& dx, int& dy)
{
    dx = dy = 0;
    if (code == KeyLeft || code == KeyPadLeft)
        dx = -1;
    else if (code == KeyRight || code == KeyPadRight)
        dx = 1;
    else if (code == KeyUp || code == KeyPadUp)
        dy = -1;
    else if (code == KeyDown || code == KeyPadDown)
        dy = 1;
    return dx != 0 || dy != 0;
}

// One cell on, wrapping to the other end of the row or column; the first
// move selects the top-left cell. No step is recorded.
void moveSelection(GameModel& state, int dx, int dy)
{
    KtPoint& cell = state.selectedCell;
    if (cell.x < 0 || cell.y < 0)
        cell.set(0, 0);
    else
        cell.set((cell.x + dx + boardSize) % boardSize, (cell.y + dy + boardSize) % boardSize);
}

bool hasSelection(const GameModel& state)
{
    return state.selectedCell.x >= 0 && state.selectedCell.y >= 0;
}

// A press of the mouse button on the selected cell, with the number given.
PlayCues pressSelected(GameModel& state, int button, int number)
{
    const int chosen = state.selectedNumber;
    state.selectedNumber = number;
    PlayCues cues = pressCell(state, state.selectedCell.x, state.selectedCell.y, button);
    state.selectedNumber = chosen;
    return cues;
}

// The keys that act on the board: the arrows move the selection, Enter
// presses the selected cell (Shift: as the right button), Delete erases it,
// C fills every empty cell's marks (Shift: clears every mark). False for
// every other key.
bool pressBoardKey(GameModel& state, int code, bool shift, PlayCues& cues)
{
    int dx, dy;
    if (arrowStep(code, dx, dy)) {
        moveSelection(state, dx, dy);
    } else if (code == KeyEnter || code == KeyPadEnter) {
        if (hasSelection(state))
            cues = pressSelected(state, shift ? MouseRight : MouseLeft, state.selectedNumber);
    } else if (code == KeyDelete || code == KeyPadDelete) {
        if (hasSelection(state))
            cues = pressSelected(state, MouseLeft, 0);
    } else if (code == KeyC) {
        if (shift)
            clearEveryMark(state);
        else
            fillCandidateMarks(state);
        cues = checked(state, PlayCues());
    } else {
        return false;
    }
    return true;
}

} // namespace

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
    state.history.clear();
    state.selectedCell.set(-1, -1);
    state.noteMode = false;
    state.selectedNumber = 1;
    std::memset(state.doneSoundPlayed, 0, sizeof state.doneSoundPlayed);
    state.hintUsed = false;
    state.grade = solvePuzzle(state.puzzle.zones, state.puzzle.givens, false).grade;
    PlayCues cues;
    noteCompletions(state, cues);
    return cues;
}

PlayCues pressCell(GameModel& state, int x, int y, int button)
{
    PlayCues cues;
    if (!state.puzzle.cell(x, y).given) {
        const int number = state.selectedNumber;
        CellEntry entry = entryOf(state.puzzle, x, y);
        if ((button == MouseRight) != state.noteMode) {
            cues.sound = PlaySound::Test;
            if (entry.value == 0 && number >= 1 && number <= 9)
                entry.marks[number - 1] = !entry.marks[number - 1];
        } else {
            cues.sound = PlaySound::Place;
            entry.value = static_cast<int8_t>(entry.value == number ? 0 : number);
        }
        if (number == 0)
            entry = CellEntry();
        state.changeCell(x, y, entry, KtPoint(x, y));
        // Only a placement gives the cell the number; it changed the cell.
        if (state.options.tidyMarks && number != 0 && entry.value == number)
            tidyMarksAround(state, x, y, number);
    }
    return checked(state, cues);
}

PlayCues pressNoteBox(GameModel& state)
{
    state.noteMode = !state.noteMode;
    PlayCues cues;
    cues.sound = PlaySound::Check;
    return cues;
}

PlayCues pressPanel(GameModel& state, int slot)
{
    state.selectedNumber = slot;
    PlayCues cues;
    cues.sound = PlaySound::Number;
    return cues;
}

PlayCues pressElsewhere(GameModel& state)
{
    state.selectedCell.set(-1, -1);
    return PlayCues();
}

PlayCues pressKey(GameModel& state, int code, bool shift)
{
    PlayCues cues;
    if (pressBoardKey(state, code, shift, cues))
        return cues;
    if (code == KeyBackspace || code == Key0 || code == KeyPad0)
        state.selectedNumber = 0;
    else if (code > Key0 && code <= Key9)
        state.selectedNumber = code - Key0;
    else if (code > KeyPad0 && code <= KeyPad9)
        state.selectedNumber = code - KeyPad0;
    else if (code == KeySpace || code == KeyP)
        cues.command = PlayCommand::Pause;
    else if (code == KeyEscape)
        cues.command = PlayCommand::Exit;
    else if (code == KeyZ)
        cues.command = PlayCommand::Undo;
    else if (code == KeyH)
        cues.command = PlayCommand::Hint;
    else if (code == KeyT)
        state.noteMode = !state.noteMode;
    return cues;
}

PlayCues undoClick(GameModel& state)
{
    if (!state.undo())
        return PlayCues();
    return checked(state, PlayCues());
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
        state.hintUsed = true;
    return hint;
}
