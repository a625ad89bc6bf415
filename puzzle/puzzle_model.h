// The board model: the kinds of a puzzle, the cell records
// the play screen shows and edits, the generator's working grids, and the
// rule check that flags clashes and recognises a solved board.
#pragma once

#include "puzzle/levels.h"

#include <cstdint>

// How the board is divided into zones. Stored in the profile as a signed byte.
enum class PuzzleKind : int8_t {
    Classic = 0, // the nine 3 x 3 boxes
    Random = 1,  // nine 4-connected regions grown at random
    Chaos = 2,   // nine scattered sets of cells
};

// Names shown to the player: "Classic", "Random", "Chaos". A value outside
// the enumeration gives "".
const char* puzzleKindName(PuzzleKind kind);

constexpr int boardSize = 9;
constexpr int cellCount = boardSize * boardSize;

// Every 81-element array of the board is stored column by column.
constexpr int cellIndex(int x, int y) { return x * boardSize + y; }

// One cell as the player sees it. All fields zero at the start of a game.
struct Cell {
    int8_t zone;           // zone number 1-9
    int8_t value;          // digit shown, 0 = empty
    bool given;            // placed by the puzzle; the player cannot change it
    bool conflict;         // value repeats in the cell's row, column or zone
    bool marks[9];         // corner marks: candidates each in its own place, element d-1 for digit d
    bool markConflicts[9]; // element d-1: the mark for d clashes with a placed d
    bool centreMarks[9];   // centre marks: the digits the cell may hold, written in a row
    bool centreConflicts[9]; // element d-1: the centre mark for d clashes with a placed d
    int8_t colour;         // the player's colour 1-9, 0 = none
};
static_assert(sizeof(bool) == 1, "cell flags are single bytes");
static_assert(sizeof(Cell) == 41, "Cell is 41 bytes");

struct PuzzleModel {
    // Generator grids, index cellIndex(x, y).
    int32_t zones[cellCount] = {};    // zone number 1-9 of each cell
    int32_t solution[cellCount] = {}; // solution digit 1-9 of each cell
    int32_t givens[cellCount] = {};   // solution digit of a given cell, else 0
    int32_t fillSteps = 0;            // step counter of the solution filler

    Cell cells[cellCount] = {};

    Cell& cell(int x, int y) { return cells[cellIndex(x, y)]; }
    const Cell& cell(int x, int y) const { return cells[cellIndex(x, y)]; }

    // Copies the generated puzzle into the cells: every cell is cleared, then
    // takes its zone, and its given digit if it has one.
    void loadPuzzle();

    // Recomputes every conflict and mark-conflict flag from scratch and
    // answers whether the board is solved: every cell holds a digit and none
    // clashes. Marks are flagged only at a level that flags them, and only in
    // empty cells.
    bool checkBoard(Difficulty difficulty);

    // Clears what the player entered: digits outside the givens, all marks
    // of both kinds, colours and all flags. Givens stay.
    void clearEntries();
};
