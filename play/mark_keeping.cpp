// Tidying, filling and clearing candidate marks, recorded as one undo
// action each.
#include "play/mark_keeping.h"

#include <cstring>

namespace {

// Gives cell (x, y) the entry, recording its old one first: the first
// changed cell of an action starts it, the others join it.
void replaceEntry(GameModel& state, int x, int y, const CellEntry& entry, bool& started)
{
    // An entry equal to the cell's present one records nothing and leaves started false, so a fill
    // or clear that changes no cell adds no action.
    if (entry == entryOf(state.puzzle, x, y))
        return;
    state.changeCell(x, y, entry, state.selectedCell, started);
    started = true;
}

} // namespace

bool cellsSee(const PuzzleModel& puzzle, int ax, int ay, int bx, int by)
{
    return ax == bx || ay == by || puzzle.cell(ax, ay).zone == puzzle.cell(bx, by).zone;
}

void candidatesOf(const PuzzleModel& puzzle, int x, int y, bool (&candidates)[9])
{
    for (bool& candidate : candidates)
        candidate = true;
    for (int ox = 0; ox < boardSize; ++ox) {
        for (int oy = 0; oy < boardSize; ++oy) {
            const int value = puzzle.cell(ox, oy).value;
            // The cell's own digit is passed over and so stays a candidate unless another cell it
            // sees holds it too. The range test keeps an empty cell's 0 from indexing element -1;
            // a 5 seen clears element 4.
            if ((ox != x || oy != y) && value >= 1 && value <= 9 && cellsSee(puzzle, x, y, ox, oy))
                candidates[value - 1] = false;
        }
    }
}

void tidyMarksAround(GameModel& state, int x, int y, int d)
{
    for (int ox = 0; ox < boardSize; ++ox) {
        for (int oy = 0; oy < boardSize; ++oy) {
            CellEntry other = entryOf(state.puzzle, ox, oy);
            // Cells without a mark for d are skipped, so no step is recorded that changes nothing.
            if ((ox == x && oy == y) || !(other.marks[d - 1] || other.centreMarks[d - 1]) ||
                !cellsSee(state.puzzle, x, y, ox, oy))
                continue;
            other.marks[d - 1] = false;
            other.centreMarks[d - 1] = false;
            // Joined even for the first cell changed, so the action this belongs to must already
            // be in the history.
            state.changeCell(ox, oy, other, state.selectedCell, true);
        }
    }
}

void fillCandidateMarks(GameModel& state)
{
    bool started = false;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            if (state.puzzle.cell(x, y).value != 0)
                continue;
            CellEntry entry = entryOf(state.puzzle, x, y);
            // All nine corner marks are overwritten, so ones the player had ruled out come back;
            // centre marks stay as copied. Only digits count here, so marks filled earlier in the
            // loop don't affect later cells.
            candidatesOf(state.puzzle, x, y, entry.marks);
            replaceEntry(state, x, y, entry, started);
        }
    }
}

void clearEveryMark(GameModel& state)
{
    bool started = false;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            CellEntry entry = entryOf(state.puzzle, x, y);
            std::memset(entry.marks, 0, sizeof entry.marks);
            std::memset(entry.centreMarks, 0, sizeof entry.centreMarks);
            replaceEntry(state, x, y, entry, started);
        }
    }
}
