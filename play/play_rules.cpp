// The rules of play: presses and keys turned into changes of the game and
// the cues the play screen answers with.
#include "play/play_rules.h"

#include "base/kt_events.h"

#include <cstring>

namespace {

// Cues the done sound for every digit that has just been completed, and
// forgets the completions that no longer stand, so that they sound again.
void noteCompletions(PlayState& state, PlayCues& cues)
{
    for (int d = 1; d <= 9; ++d) {
        bool& heard = state.doneSoundPlayed[d - 1];
        const bool complete = digitComplete(state.puzzle, d);
        if (complete && !heard)
            cues.digitCompleted = true;
        heard = complete;
    }
}

PlayCues checked(PlayState& state, PlayCues cues)
{
    cues.solved = state.puzzle.checkBoard(state.difficulty);
    noteCompletions(state, cues);
    return cues;
}

} // namespace

bool digitComplete(const PuzzleModel& puzzle, int d)
{
    int placements = 0;
    for (const Cell& cell : puzzle.cells)
        if (cell.value == d && !cell.conflict)
            ++placements;
    return placements == 9;
}

PlayCues startPlay(PlayState& state, Difficulty difficulty)
{
    state.difficulty = difficulty;
    state.clearUndoSteps();
    state.selectedCell.set(-1, -1);
    state.noteMode = false;
    state.selectedNumber = 1;
    std::memset(state.doneSoundPlayed, 0, sizeof state.doneSoundPlayed);
    PlayCues cues;
    noteCompletions(state, cues);
    return cues;
}

PlayCues pressCell(PlayState& state, int x, int y, int button)
{
    PlayCues cues;
    Cell& cell = state.puzzle.cell(x, y);
    if (!cell.given) {
        const int number = state.selectedNumber;
        state.pushUndo(x, y);
        if ((button == MouseRight) != state.noteMode) {
            cues.sound = PlaySound::Test;
            if (cell.value == 0 && number >= 1 && number <= 9)
                cell.marks[number - 1] = !cell.marks[number - 1];
        } else {
            cues.sound = PlaySound::Place;
            cell.value = static_cast<int8_t>(cell.value == number ? 0 : number);
        }
        if (number == 0) {
            cell.value = 0;
            std::memset(cell.marks, 0, sizeof cell.marks);
        }
        state.selectedCell.set(x, y);
        state.dropUnchangedUndo();
    }
    return checked(state, cues);
}

PlayCues pressNoteBox(PlayState& state)
{
    state.noteMode = !state.noteMode;
    PlayCues cues;
    cues.sound = PlaySound::Check;
    return cues;
}

PlayCues pressPanel(PlayState& state, int slot)
{
    state.selectedNumber = slot;
    PlayCues cues;
    cues.sound = PlaySound::Number;
    return cues;
}

PlayCues pressElsewhere(PlayState& state)
{
    state.selectedCell.set(-1, -1);
    return PlayCues();
}

PlayCues pressKey(PlayState& state, int code)
{
    PlayCues cues;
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
    else if (code == KeyT)
        state.noteMode = !state.noteMode;
    return cues;
}

PlayCues undoClick(PlayState& state)
{
    if (!state.popUndo())
        return PlayCues();
    return checked(state, PlayCues());
}

PlayCues resetEntries(PlayState& state)
{
    state.puzzle.clearEntries();
    PlayCues cues;
    noteCompletions(state, cues);
    return cues;
}
