// Reading and writing puzzle lines.
#include "puzzle/puzzle_line.h"

namespace {

// A line has one of two lengths: 81 for the cells alone, or 81 + 1 + 81 = 163 with zone labels.
constexpr std::size_t cellsLength = cellCount;
constexpr std::size_t zonedLength = 2 * cellCount + 1;

// Character k of a line stands for the cell in row k / 9, column k % 9.
int cellOfPosition(std::size_t k)
{
    // Text runs row by row, so position 11 is column 2 of row 1. All reading and writing of grids
    // goes through this mapping.
    return cellIndex(static_cast<int>(k % boardSize), static_cast<int>(k / boardSize));
}

// 'x' for a printable character, \xNN for any other byte.
std::string shown(char c)
{
    // Unsigned, since a plain char may be negative for bytes from 0x80 up and would then print
    // with extra hex digits.
    const auto byte = static_cast<unsigned char>(c);
    // The range starts above the space, so a space is shown as \x20.
    if (byte >= 0x21 && byte < 0x7F)
        return std::string("'") + c + "'";
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

std::string badCharacter(std::string_view line, std::size_t k, const char* expected)
{
    // Positions are reported counting from 1.
    return "bad character " + shown(line[k]) + " at position " + std::to_string(k + 1) + " (expected "
           + expected + ")";
}

void classicZones(int32_t zones[cellCount])
{
    for (int x = 0; x < boardSize; ++x)
        for (int y = 0; y < boardSize; ++y)
            zones[cellIndex(x, y)] = 3 * (y / 3) + x / 3 + 1;
}

bool readCells(std::string_view line, PuzzleLine& puzzle)
{
    // The caller has already checked the length, so the first 81 characters exist.
    for (std::size_t k = 0; k < cellsLength; ++k) {
        const char c = line[k];
        if (c == '.' || c == '0')
            puzzle.givens[cellOfPosition(k)] = 0;
        else if (c >= '1' && c <= '9')
            puzzle.givens[cellOfPosition(k)] = c - '0';
        else {
            puzzle.reason = badCharacter(line, k, "a digit 1-9, . or 0");
            return false;
        }
    }
    return true;
}

bool readZones(std::string_view line, PuzzleLine& puzzle)
{
    if (line[cellsLength] != ' ') {
        puzzle.reason = badCharacter(line, cellsLength, "a space before the zone labels");
        return false;
    }
    // Indexed by zone label; element 0 stays unused.
    int sizes[boardSize + 1] = {};
    for (std::size_t k = cellsLength + 1; k < zonedLength; ++k) {
        const char c = line[k];
        if (c < '1' || c > '9') {
            puzzle.reason = badCharacter(line, k, "a zone label 1-9");
            return false;
        }
        // The first label, at k = 82, belongs to position 0.
        puzzle.zones[cellOfPosition(k - cellsLength - 1)] = c - '0';
        ++sizes[c - '0'];
    }
    // Only the sizes are checked; a zone's cells need not be connected.
    for (int zone = 1; zone <= boardSize; ++zone)
        if (sizes[zone] != boardSize) {
            puzzle.reason = "zone " + std::to_string(zone) + " has " + std::to_string(sizes[zone])
                            + " cells, not nine";
            return false;
        }
    return true;
}

} // namespace

LineRead readPuzzleLine(std::FILE* in, std::string& line, std::size_t limit)
{
    line.clear();
    bool tooLong = false;
    // An int, so that EOF stays distinct from every byte value.
    int c;
    while ((c = std::getc(in)) != EOF && c != '\n') {
        // Characters past the limit are dropped but still consumed, so the next call starts at the
        // next line.
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // A last line without a newline still counts as a line, and an empty line that ends in a
    // newline is not the end.
    if (c == EOF && line.empty() && !tooLong)
        return LineRead::End;
    if (tooLong)
        return LineRead::TooLong;
    // The carriage return has already counted towards the limit.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return LineRead::Line;
}

PuzzleLine parsePuzzleLine(std::string_view line)
{
    // Starts out invalid; every early return leaves it so, with a reason set and perhaps some
    // givens filled in.
    PuzzleLine puzzle;
    // Must come first: readCells and readZones index the line without checking its length.
    if (line.size() != cellsLength && line.size() != zonedLength) {
        puzzle.reason = "wrong length: " + std::to_string(line.size())
                        + " characters (81, or 81, a space and 81 zone labels)";
        return puzzle;
    }
    if (!readCells(line, puzzle))
        return puzzle;
    if (line.size() == cellsLength)
        classicZones(puzzle.zones);
    else if (!readZones(line, puzzle))
        return puzzle;
    puzzle.valid = true;
    return puzzle;
}

std::string formatGrid(const int32_t digits[cellCount])
{
    // Anything outside 1-9, such as 0 for an open cell, keeps its dot.
    std::string text(cellsLength, '.');
    for (std::size_t k = 0; k < cellsLength; ++k) {
        const int32_t digit = digits[cellOfPosition(k)];
        if (digit >= 1 && digit <= 9)
            text[k] = static_cast<char>('0' + digit);
    }
    return text;
}

std::string formatPuzzleLine(const int32_t givens[cellCount], const int32_t zones[cellCount])
{
    // Always the 163-character form, even for Classic zones.
    return formatGrid(givens) + ' ' + formatGrid(zones);
}
