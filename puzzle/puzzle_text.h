// Puzzles read from any text a player pastes or types: the solver's line
// (81 cells, optionally followed by 81 zone labels), a grid laid out in nine
// lines with |, + and - between the boxes, or a puzzle code. The text is
// bounded; a puzzle is played only when its givens are consistent and it
// has exactly one solution, and a refusal says why in one line.
#pragma once

#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/technique.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The longest text read; a longer one is refused as too large.
constexpr std::size_t longestPuzzleText = 4096;

struct ReadPuzzle {
    bool accepted = false;
    // Why not, for a refused text: "row 3 has two 5s", "the puzzle has more
    // than one solution", ...
    std::string refusal;
    // The two cells of equal digits, for a refusal of a clash; -1 otherwise.
    int clashCells[2] = {-1, -1};
    // Refused for having more than one solution.
    bool severalSolutions = false;

    bool fromCode = false; // the text was a puzzle code, held in `code`
    PuzzleCode code;
    PuzzleKind kind = PuzzleKind::Classic;
    Difficulty difficulty = Difficulty::Easy;
    Technique grade = Technique::NakedSingle;
    // Index cellIndex(x, y): givens 0 (open) or 1-9, zones 1-9, the solution.
    int32_t givens[cellCount] = {};
    int32_t zones[cellCount] = {};
    int32_t solution[cellCount] = {};
};

ReadPuzzle readPuzzleText(std::string_view text);

// The givens and zones a text holds, checked for nothing but their form (a
// code's puzzle, or the cells and zone labels of a line or grid, the
// Classic boxes when it has no labels): false with the reason, as
// readPuzzleText gives it, for a text that holds none.
bool readPuzzleLayout(std::string_view text, int32_t givens[cellCount], int32_t zones[cellCount],
                      std::string& refusal);
// Why zones are not nine zones of nine cells ("zone 4 has 8 cells, not
// nine"); "" when they are.
std::string zoneSizeRefusal(const int32_t zones[cellCount]);

// Checks givens on zones the way a read text is checked: nine zones of
// nine cells, no two equal digits in a row, column or zone, exactly one
// solution. An accepted puzzle gets its kind (Classic zones numbered as the
// game numbers the boxes), grade, level and solution.
ReadPuzzle checkPuzzle(const int32_t givens[cellCount], const int32_t zones[cellCount]);
