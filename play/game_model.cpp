// The game model's changes: a cell changed through the history, and the
// history's actions undone and done again.
#include "play/game_model.h"

#include <cstring>

// Copies the player's part of a cell to and from a CellEntry and moves the game along its history
// with these copies. changeCell records a change and then writes it to the board; undo, takeBack
// and redo fetch a whole action and write its before or after side. Conflict flags are not part of
// an entry, so they stay as they were until the board is checked again.
CellEntry entryOf(const PuzzleModel& puzzle, int x, int y)
{
    const Cell& cell = puzzle.cell(x, y);
    CellEntry entry;
    entry.value = cell.value;
    std::memcpy(entry.marks, cell.marks, sizeof entry.marks);
    std::memcpy(entry.centreMarks, cell.centreMarks, sizeof entry.centreMarks);
    entry.colour = cell.colour;
    return entry;
}

bool digitComplete(const PuzzleModel& puzzle, int d)
{
    int placements = 0;
    for (const Cell& cell : puzzle.cells)
        if (cell.value == d && !cell.conflict)
            ++placements;
    // Nine placements with one in conflict count as eight, so the digit is not complete although
    // digitsLeft gives 0 for it.
    return placements == 9;
}

int digitsLeft(const PuzzleModel& puzzle, int d)
{
    int placed = 0;
    for (const Cell& cell : puzzle.cells)
        placed += cell.value == d ? 1 : 0;
    return placed < 9 ? 9 - placed : 0;
}

namespace {

void putEntry(PuzzleModel& puzzle, int x, int y, const CellEntry& entry)
{
    Cell& cell = puzzle.cell(x, y);
    cell.value = entry.value;
    std::memcpy(cell.marks, entry.marks, sizeof cell.marks);
    std::memcpy(cell.centreMarks, entry.centreMarks, sizeof cell.centreMarks);
    cell.colour = entry.colour;
}

bool samePoint(const KtPoint& a, const KtPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

void GameModel::changeCell(int x, int y, const CellEntry& after, KtPoint selectionAfter, bool joined)
{
    Change change;
    change.x = x;
    change.y = y;
    change.before = entryOf(puzzle, x, y);
    change.after = after;
    change.selectionBefore = selectedCell;
    change.selectionAfter = selectionAfter;
    change.joined = joined;
    // A moved selection alone is still recorded, so undo can bring it back.
    if (change.before == after && samePoint(selectedCell, selectionAfter))
        return;
    history.record(change);
    putEntry(puzzle, x, y, after);
    selectedCell = selectionAfter;
}

bool GameModel::undo()
{
    return putBack(history.stepBack());
}

bool GameModel::takeBack()
{
    return putBack(history.forgetNewest());
}

bool GameModel::putBack(const std::vector<Change>& action)
{
    // The changes come newest first, so if an action touched a cell twice, its earliest state is
    // written last and stands.
    for (const Change& change : action) {
        putEntry(puzzle, change.x, change.y, change.before);
        selectedCell = change.selectionBefore;
    }
    return !action.empty();
}

bool GameModel::redo()
{
    const std::vector<Change> action = history.stepForward();
    for (const Change& change : action) {
        putEntry(puzzle, change.x, change.y, change.after);
        selectedCell = change.selectionAfter;
    }
    return !action.empty();
}
