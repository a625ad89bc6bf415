// Tidying, filling and clearing candidate marks, recorded as one undo
// action each.
#include "play/mark_keeping.h"

#include <cstring>

namespace {

// Gives cell (x, y) the marks, recording its old ones first: the first
// changed cell of an action starts it, the others join it.
void replaceMarks(PlayState& state, int x, int y, const bool (&marks)[9], bool& started)
{
    Cell& cell = state.puzzle.cell(x, y);
    // Equal marks end it here, before a step is recorded, so filling or clearing a second time
    // adds nothing to the history.
    if (std::memcmp(cell.marks, marks, sizeof cell.marks) == 0)
        return;
    if (started)
        state.pushJoinedUndo(x, y);
    else
        state.pushUndo(x, y);
    started = true;
    std::memcpy(cell.marks, marks, sizeof cell.marks);
}

} // namespace

// A cell sees itself by this test, so both callers leave out the cell they start from.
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
            // The cell's own digit is skipped, so a filled cell does not rule out its own digit.
            // The range check keeps the index inside the array: an empty cell's 0 would give -1.
            if ((ox != x || oy != y) && value >= 1 && value <= 9 && cellsSee(puzzle, x, y, ox, oy))
                candidates[value - 1] = false;
        }
    }
}

void tidyMarksAround(PlayState& state, int x, int y, int d)
{
    for (int ox = 0; ox < boardSize; ++ox) {
        for (int oy = 0; oy < boardSize; ++oy) {
            Cell& other = state.puzzle.cell(ox, oy);
            // Filled cells are not passed over, so their hidden marks lose the digit too.
            if ((ox == x && oy == y) || !other.marks[d - 1] || !cellsSee(state.puzzle, x, y, ox, oy))
                continue;
            // The placement's own step must already be the newest one, or these would join another
            // action; pressCell records it before calling.
            state.pushJoinedUndo(ox, oy);
            other.marks[d - 1] = false;
        }
    }
}

void fillCandidateMarks(PlayState& state)
{
    bool started = false;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            if (state.puzzle.cell(x, y).value != 0)
                continue;
            bool candidates[9];
            candidatesOf(state.puzzle, x, y, candidates);
            // Candidates come from the digits alone, so marks replaced earlier in the loop cannot
            // affect later cells.
            replaceMarks(state, x, y, candidates, started);
        }
    }
}

void clearEveryMark(PlayState& state)
{
    const bool none[9] = {};
    bool started = false;
    for (int x = 0; x < boardSize; ++x)
        for (int y = 0; y < boardSize; ++y)
            replaceMarks(state, x, y, none, started);
}
