// The digit check's flags on the board and the wrong digits it finds
// against the solution.
#include "play/digit_check.h"

#include <cstring>

namespace {

// Recomputes the board's flags through checkBoard, then adjusts them to the chosen check mode. One
// test decides what a wrong digit is, for the flags and for anyWrongDigit alike: givens, empty
// cells and cells with solution 0 never count. The solved answer is taken from checkBoard first,
// so the adjustments do not alter it.
bool wrong(const PuzzleModel& puzzle, int i)
{
    const Cell& cell = puzzle.cells[i];
    const int solution = puzzle.solution[i];
    return !cell.given && cell.value != 0 && solution != 0 && cell.value != solution;
}

bool boardFull(const PuzzleModel& puzzle)
{
    for (const Cell& cell : puzzle.cells)
        if (cell.value == 0)
            return false;
    return true;
}

void clearFlags(PuzzleModel& puzzle)
{
    for (Cell& cell : puzzle.cells) {
        cell.conflict = false;
        std::memset(cell.markConflicts, 0, sizeof cell.markConflicts);
    }
}

} // namespace

bool checkDigits(GameModel& state)
{
    PuzzleModel& puzzle = state.puzzle;
    const bool solved = puzzle.checkBoard(state.difficulty);
    switch (state.options.check) {
    case DigitCheck::Clashes:
        break;
    case DigitCheck::Solution:
        // Noted before the loop, so the help counts even when no digit is wrong.
        state.useHelp(HelpSolutionCheck);
        for (int i = 0; i < cellCount; ++i)
            if (wrong(puzzle, i))
                puzzle.cells[i].conflict = true;
        break;
    // On a full board the flags from checkBoard stay.
    case DigitCheck::Off:
        if (!boardFull(puzzle))
            clearFlags(puzzle);
        break;
    }
    return solved;
}

bool anyWrongDigit(const PuzzleModel& puzzle)
{
    for (int i = 0; i < cellCount; ++i)
        if (wrong(puzzle, i))
            return true;
    return false;
}
