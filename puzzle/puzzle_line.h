// Puzzles as lines of text: 81 characters for the cells row by row (1-9 a
// given, . or 0 open), optionally a space and 81 zone labels 1-9 (without
// them the Classic boxes). Reads such lines with a bounded length, checks
// them and writes them.
#pragma once

#include "puzzle/puzzle_model.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The longest line read whole; anything beyond a puzzle's 163 characters
// is refused anyway.
constexpr std::size_t longestPuzzleLine = 1024;

enum class LineRead {
    Line,    // a line (without its end of line) is in `line`
    TooLong, // the line was longer than the limit; it was read to its end
    End,     // nothing left
};

// Reads the next line, ended by a newline or the end of the input; a
// carriage return before the newline is dropped. Keeps at most `limit`
// characters.
LineRead readPuzzleLine(std::FILE* in, std::string& line, std::size_t limit = longestPuzzleLine);

struct PuzzleLine {
    bool valid = false;
    std::string reason; // why not, in a few words, for an invalid line
    int32_t givens[cellCount] = {}; // index cellIndex(x, y), 0 for open
    int32_t zones[cellCount] = {};  // 1-9, nine cells each
};

PuzzleLine parsePuzzleLine(std::string_view line);

// The line of a puzzle: givens, a space and the zone labels.
std::string formatPuzzleLine(const int32_t givens[cellCount], const int32_t zones[cellCount]);
// The 81 digits of a grid, row by row.
std::string formatGrid(const int32_t digits[cellCount]);
