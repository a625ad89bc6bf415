// The state of a game: which digits stand complete, and the undo history: a
// step pushed before every click on an open cell (and one for every other
// cell the click changes, joined to it), dropped again when the click
// changed nothing, and undone click by click.
#include "play/play_state.h"

#include <cstring>

bool digitComplete(const PuzzleModel& puzzle, int d)
{
    int placements = 0;
    for (const Cell& cell : puzzle.cells)
        if (cell.value == d && !cell.conflict)
            ++placements;
    return placements == 9;
}

PlayState::~PlayState()
{
    clearUndoSteps();
}

void PlayState::pushUndo(int x, int y)
{
    pushJoinedUndo(x, y);
    undoSteps->joined = false;
}

void PlayState::pushJoinedUndo(int x, int y)
{
    const Cell& cell = puzzle.cell(x, y);
    UndoStep* step = new UndoStep;
    step->x = x;
    step->y = y;
    step->value = cell.value;
    std::memcpy(step->marks, cell.marks, sizeof step->marks);
    step->selection = selectedCell;
    step->joined = true;
    step->next = undoSteps;
    undoSteps = step;
}

void PlayState::dropUnchangedUndo()
{
    UndoStep* step = undoSteps;
    if (!step)
        return;
    const Cell& cell = puzzle.cell(step->x, step->y);
    if (cell.value == step->value && std::memcmp(cell.marks, step->marks, sizeof step->marks) == 0 &&
        selectedCell.x == step->selection.x && selectedCell.y == step->selection.y) {
        undoSteps = step->next;
        delete step;
    }
}

bool PlayState::popUndo()
{
    if (!undoSteps)
        return false;
    bool joined = true;
    while (undoSteps && joined) {
        UndoStep* step = undoSteps;
        Cell& cell = puzzle.cell(step->x, step->y);
        cell.value = step->value;
        std::memcpy(cell.marks, step->marks, sizeof cell.marks);
        selectedCell = step->selection;
        joined = step->joined;
        undoSteps = step->next;
        delete step;
    }
    return true;
}

void PlayState::clearUndoSteps()
{
    while (undoSteps) {
        UndoStep* older = undoSteps->next;
        delete undoSteps;
        undoSteps = older;
    }
}
