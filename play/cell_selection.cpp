// The selection of one cell or several, kept as the model's selectedCell
// and the cells selected beside it.
#include "play/cell_selection.h"

#include <cstring>

namespace {

// Keeps a selection in two parts of the model: selectedCell, which the keys move on from, and the
// alsoSelected flags for the others. The changing functions keep selectedCell's own flag cleared,
// so no cell is counted twice, and selectedCells skips a duplicate should one occur. An off-board
// selectedCell stands for no selection.
bool onBoard(KtPoint cell)
{
    return cell.x >= 0 && cell.x < boardSize && cell.y >= 0 && cell.y < boardSize;
}

bool same(KtPoint a, KtPoint b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

std::vector<KtPoint> selectedCells(const GameModel& state)
{
    std::vector<KtPoint> cells;
    const KtPoint focus = state.selectedCell;
    if (onBoard(focus))
        cells.push_back(focus);
    for (int i = 0; i < cellCount; ++i) {
        // Column by column: with a boardSize of 9, index 10 is cell (1, 1).
        const KtPoint cell(i / boardSize, i % boardSize);
        if (state.alsoSelected[i] && !same(cell, focus))
            cells.push_back(cell);
    }
    return cells;
}

bool isSelected(const GameModel& state, int x, int y)
{
    return same(state.selectedCell, KtPoint(x, y)) || (onBoard(KtPoint(x, y)) && state.alsoSelected[cellIndex(x, y)]);
}

void selectOnly(GameModel& state, KtPoint cell)
{
    std::memset(state.alsoSelected, 0, sizeof state.alsoSelected);
    state.selectedCell = cell;
}

void switchSelected(GameModel& state, KtPoint cell)
{
    if (!onBoard(cell))
        return;
    // A reference, so the writes to it below change the clicked cell's flag in the model.
    bool& also = state.alsoSelected[cellIndex(cell.x, cell.y)];
    if (onBoard(state.selectedCell)) // an undo may have put it among the others
        state.alsoSelected[cellIndex(state.selectedCell.x, state.selectedCell.y)] = false;
    if (!onBoard(state.selectedCell)) {
        state.selectedCell = cell;
    } else if (same(cell, state.selectedCell)) {
        const std::vector<KtPoint> cells = selectedCells(state);
        // Entry 0 is the cell being taken away, so entry 1 takes over. With (0, 0) focused and (2,
        // 3) flagged, a click on (0, 0) leaves (2, 3) focused and its flag cleared.
        state.selectedCell = cells.size() > 1 ? cells[1] : KtPoint(-1, -1);
        if (cells.size() > 1)
            state.alsoSelected[cellIndex(cells[1].x, cells[1].y)] = false;
    } else if (also) {
        also = false;
    } else {
        state.alsoSelected[cellIndex(state.selectedCell.x, state.selectedCell.y)] = true;
        state.selectedCell = cell;
    }
    also = false; // the cell the keys move on from is kept apart
}

void extendSelection(GameModel& state, KtPoint cell)
{
    if (!onBoard(cell))
        return;
    if (onBoard(state.selectedCell))
        state.alsoSelected[cellIndex(state.selectedCell.x, state.selectedCell.y)] = true;
    state.selectedCell = cell;
    // Cleared last: if the cell was already the selected one, the step above has just set its
    // flag.
    state.alsoSelected[cellIndex(cell.x, cell.y)] = false;
}
