// The board model's rules: loading a generated puzzle into the cells and
// judging clashes, mark clashes and a solved board.
#include "puzzle/puzzle_model.h"

#include <cstring>

// Moves a generated puzzle into the cells and judges the board from them. checkBoard() reads zones
// and digits from the cells alone, so loadPuzzle() has to run first. clearEntries() keeps zones
// and givens, so the same puzzle can be played again without reloading.
const char* puzzleKindName(PuzzleKind kind)
{
    switch (kind) {
    case PuzzleKind::Classic: return "Classic";
    case PuzzleKind::Random: return "Random";
    case PuzzleKind::Chaos: return "Chaos";
    }
    return "";
}

void PuzzleModel::loadPuzzle()
{
    std::memset(cells, 0, sizeof cells);
    for (int i = 0; i < cellCount; ++i) {
        cells[i].zone = static_cast<int8_t>(zones[i]);
        cells[i].value = static_cast<int8_t>(givens[i]);
        cells[i].given = givens[i] != 0;
    }
}

namespace {

// Compares the placed digit of `placed` with `other`, a different cell that
// shares a row, column or zone with it.
void compareCells(Cell& placed, Cell& other, bool flagMarks)
{
    int digit = placed.value;
    // Only the placed side is flagged here; the other cell gets its own flag when checkBoard()
    // reaches it as the placed one.
    if (other.value == digit)
        placed.conflict = true;
    if (flagMarks && other.value == 0) {
        // The old flag is kept by the OR, because several placed cells may compare with the same
        // empty cell.
        other.markConflicts[digit - 1] = other.markConflicts[digit - 1] || other.marks[digit - 1];
        other.centreConflicts[digit - 1] = other.centreConflicts[digit - 1] || other.centreMarks[digit - 1];
    }
}

} // namespace

bool PuzzleModel::checkBoard(Difficulty difficulty)
{
    for (Cell& c : cells) {
        c.conflict = false;
        std::memset(c.markConflicts, 0, sizeof c.markConflicts);
        std::memset(c.centreConflicts, 0, sizeof c.centreConflicts);
    }

    const bool flagMarks = levelOf(difficulty).flagsClashingMarks;
    for (int X = 0; X < boardSize; ++X) {
        for (int Y = 0; Y < boardSize; ++Y) {
            Cell& placed = cell(X, Y);
            // Digits index the mark arrays as digit - 1, so an empty cell must not get as far as
            // compareCells().
            if (placed.value < 1 || placed.value > 9)
                continue;
            for (int x = 0; x < boardSize; ++x)
                if (x != X)
                    compareCells(placed, cell(x, Y), flagMarks);
            for (int y = 0; y < boardSize; ++y)
                if (y != Y)
                    compareCells(placed, cell(X, y), flagMarks);
            // Zones can have any shape, so the whole board is searched. A cell sharing both row
            // and zone is compared twice, which changes nothing since comparing only sets flags.
            for (int i = 0; i < cellCount; ++i)
                if (i != cellIndex(X, Y) && cells[i].zone == placed.zone)
                    compareCells(placed, cells[i], flagMarks);
        }
    }

    for (const Cell& c : cells)
        if (c.value == 0 || c.conflict)
            return false;
    return true;
}

void PuzzleModel::clearEntries()
{
    for (Cell& c : cells) {
        if (!c.given)
            c.value = 0;
        c.conflict = false;
        std::memset(c.marks, 0, sizeof c.marks);
        std::memset(c.markConflicts, 0, sizeof c.markConflicts);
        std::memset(c.centreMarks, 0, sizeof c.centreMarks);
        std::memset(c.centreConflicts, 0, sizeof c.centreConflicts);
        c.colour = 0;
    }
}
