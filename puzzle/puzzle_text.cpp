// Reading a puzzle from pasted or typed text: telling a code from cells,
// gathering the cells of a line or a grid, and checking what was found.
#include "puzzle/puzzle_text.h"

#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_level.h"
#include "puzzle/zone_kind.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns a text into a layout of givens and zones, then into a checked puzzle. readLayout picks one
// of two paths, a puzzle code or loose cells, and both end in a Layout whose found flag says
// whether the rest counts. checkPuzzle then tests zone sizes, clashes and the number of solutions,
// in that order, because each test relies on the one before. Refusals travel as plain strings in
// the result; refused builds a result that holds nothing but its reason.
ReadPuzzle refused(std::string reason)
{
    ReadPuzzle puzzle;
    puzzle.refusal = std::move(reason);
    return puzzle;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A line between the boxes of a grid: only -, +, = and | (and blanks),
// with a + or = or a count of - other than nine (nine - alone are a row of
// open cells).
bool isSeparatorLine(std::string_view line)
{
    // A row typed as "---------" counts nine dashes and no crossing, so it stays a row of open
    // cells, while "---+---+---" is dropped for its +. A blank line leaves any false and counts as
    // no separator, which is harmless because symbolsOf drops its blanks anyway.
    int dashes = 0;
    bool crossing = false, any = false;
    for (const char c : line) {
        if (isBlank(c))
            continue;
        if (c != '-' && c != '+' && c != '=' && c != '|')
            return false;
        any = true;
        dashes += c == '-';
        crossing = crossing || c == '+' || c == '=';
    }
    return any && (crossing || dashes != boardSize);
}

// The characters of the cells and zone labels: every line but the
// separators, without blanks, | and +.
std::string symbolsOf(std::string_view text)
{
    std::string symbols;
    std::size_t start = 0;
    // The <= lets the last line through when no newline ends it. With no newline left, end becomes
    // text.size() and start goes one past it, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (!isSeparatorLine(line))
            for (const char c : line)
                if (!isBlank(c) && c != '|' && c != '+')
                    symbols.push_back(c);
        start = end + 1;
    }
    return symbols;
}

// Character k of the cells stands for the cell in row k / 9, column k % 9.
int cellOfPosition(std::size_t k)
{
    // The cells come row by row, but the board's index runs down the columns, as findClash reads
    // it (row i % 9, column i / 9). Character 11 is row 1, column 2 and lands at index 2 * 9 + 1 =
    // 19.
    return cellIndex(static_cast<int>(k % boardSize), static_cast<int>(k / boardSize));
}

int cellValue(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    // strchr also finds the terminating zero of its string, so a zero character has to be ruled
    // out separately or it would pass for an open cell.
    return std::strchr(".0_*-", c) != nullptr && c != '\0' ? 0 : -1;
}

int zoneValue(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    // Letters are a second way to write the labels, so c and C both give zone 3. There is no open
    // zone: 0 or a dot is refused here, though cellValue takes both.
    if (c >= 'a' && c <= 'i')
        return c - 'a' + 1;
    if (c >= 'A' && c <= 'I')
        return c - 'A' + 1;
    return -1;
}

const char* const noPuzzle = "no puzzle in the text";

// A puzzle's givens and zones as a text holds them, before any check.
struct Layout {
    bool found = false;
    std::string refusal; // why none was found
    bool fromCode = false;
    PuzzleCode code;
    int32_t givens[cellCount] = {};
    int32_t zones[cellCount] = {};
};

Layout layoutRefused(std::string reason)
{
    Layout layout;
    layout.refusal = std::move(reason);
    return layout;
}

Layout readCells(const std::string& symbols)
{
    // The count is reported only when it comes near a puzzle, from 72 to 171 symbols: 80 symbols
    // get the message with the number, 40 symbols just the plain refusal.
    if (symbols.size() != cellCount && symbols.size() != 2 * cellCount)
        return layoutRefused(symbols.size() < cellCount - boardSize || symbols.size() > 2 * cellCount + boardSize
                                 ? noPuzzle
                                 : std::string(noPuzzle) + " (81 cells, or 81 cells and 81 zone labels; it has "
                                       + std::to_string(symbols.size()) + ")");
    Layout layout;
    for (std::size_t k = 0; k < cellCount; ++k) {
        layout.givens[cellOfPosition(k)] = cellValue(symbols[k]);
        if (layout.givens[cellOfPosition(k)] < 0)
            return layoutRefused(noPuzzle);
    }
    if (symbols.size() == cellCount)
        numberBoxes(layout.zones);
    // Does nothing for 81 symbols. With 162, symbol 81 is the label of the first cell, so the
    // cells' own order is used again from zero.
    for (std::size_t k = cellCount; k < symbols.size(); ++k) {
        layout.zones[cellOfPosition(k - cellCount)] = zoneValue(symbols[k]);
        if (layout.zones[cellOfPosition(k - cellCount)] < 0)
            return layoutRefused(noPuzzle);
    }
    layout.found = true;
    return layout;
}

Layout readCode(std::string_view text)
{
    Layout layout;
    // On failure readPuzzleCode's reason is already in layout.refusal and found is still false, so
    // the layout can go back as it is.
    if (!readPuzzleCode(text, layout.code, layout.refusal))
        return layout;
    PuzzleModel model;
    generateFromCode(layout.code, model);
    std::memcpy(layout.givens, model.givens, sizeof layout.givens);
    std::memcpy(layout.zones, model.zones, sizeof layout.zones);
    layout.found = layout.fromCode = true;
    return layout;
}

Layout readLayout(std::string_view text)
{
    // The length is tested before anything scans the text, which bounds the work of every later
    // step. A text of exactly 4096 characters is still read.
    if (text.size() > longestPuzzleText)
        return layoutRefused("the text is too large for a puzzle (more than " + std::to_string(longestPuzzleText)
                             + " characters)");
    if (looksLikePuzzleCode(text))
        return readCode(text);
    return readCells(symbolsOf(text));
}

} // namespace

std::string zoneSizeRefusal(const int32_t zones[cellCount])
{
    int sizes[boardSize + 1] = {};
    // Labels outside 1-9 are counted in slot 0, which keeps the index in bounds. Each of them
    // leaves some real zone short, so nine full zones also prove that every label is in range.
    for (int i = 0; i < cellCount; ++i)
        ++sizes[zones[i] >= 1 && zones[i] <= boardSize ? zones[i] : 0];
    for (int zone = 1; zone <= boardSize; ++zone)
        if (sizes[zone] != boardSize)
            return "zone " + std::to_string(zone) + " has " + std::to_string(sizes[zone]) + " cells, not nine";
    return "";
}

namespace {

// The first two equal givens of a row, then a column, then a zone, named
// with their house: "row 3 has two 5s".
bool findClash(const int32_t givens[cellCount], const int32_t zones[cellCount], bool boxes, ReadPuzzle& puzzle)
{
    // Givens must be 0-9 and zones 1-9, since a given indexes seen and a zone picks the house.
    // Rows are searched before columns and zones, so two equal digits sharing both a row and a box
    // are reported as a row clash.
    const char* const houseWords[] = {"row", "column", boxes ? "box" : "zone"};
    for (int house = 0; house < 3; ++house) {
        for (int n = 0; n < boardSize; ++n) {
            int seen[boardSize + 1];
            // Cell 0 is a real cell, so -1 marks a digit not met yet.
            std::fill(std::begin(seen), std::end(seen), -1);
            for (int i = 0; i < cellCount; ++i) {
                const int in = house == 0 ? i % boardSize : house == 1 ? i / boardSize : zones[i] - 1;
                const int d = givens[i];
                if (in != n || d == 0)
                    continue;
                if (seen[d] >= 0) {
                    puzzle.refusal = std::string(houseWords[house]) + " " + std::to_string(n + 1) + " has two "
                                     + std::to_string(d) + "s";
                    puzzle.clashCells[0] = seen[d];
                    puzzle.clashCells[1] = i;
                    return true;
                }
                seen[d] = i;
            }
        }
    }
    return false;
}

} // namespace

ReadPuzzle checkPuzzle(const int32_t givens[cellCount], const int32_t zones[cellCount])
{
    std::string zoneRefusal = zoneSizeRefusal(zones);
    if (!zoneRefusal.empty())
        return refused(std::move(zoneRefusal));
    ReadPuzzle puzzle;
    puzzle.kind = kindOfZones(zones);
    // The grid is copied in before the clash test, so a puzzle refused for a clash still carries
    // its givens and zones along with clashCells. The other refusals come from refused and hold no
    // grid.
    std::memcpy(puzzle.givens, givens, sizeof puzzle.givens);
    std::memcpy(puzzle.zones, zones, sizeof puzzle.zones);
    // Classic boxes may arrive under different numbers; this replaces them with the game's own
    // numbering before the clash test names a box by its number.
    if (puzzle.kind == PuzzleKind::Classic)
        numberBoxes(puzzle.zones);
    if (findClash(puzzle.givens, puzzle.zones, puzzle.kind == PuzzleKind::Classic, puzzle))
        return puzzle;
    const SolveReport report = solvePuzzle(puzzle.zones, puzzle.givens, false);
    if (report.outcome == SolveOutcome::NoSolution)
        return refused("the puzzle has no solution");
    if (report.outcome == SolveOutcome::SeveralSolutions) {
        ReadPuzzle several = refused("the puzzle has more than one solution");
        several.severalSolutions = true;
        return several;
    }
    puzzle.accepted = true;
    puzzle.grade = report.grade;
    std::memcpy(puzzle.solution, report.solution, sizeof puzzle.solution);
    // Givens are the cells that are not open: 51 zeros leave 81 - 51 = 30.
    const int givenCount = static_cast<int>(cellCount - std::count(givens, givens + cellCount, 0));
    puzzle.difficulty = levelOfPuzzle(puzzle.grade, givenCount);
    return puzzle;
}

bool readPuzzleLayout(std::string_view text, int32_t givens[cellCount], int32_t zones[cellCount],
                      std::string& refusal)
{
    const Layout layout = readLayout(text);
    if (!layout.found) {
        refusal = layout.refusal;
        return false;
    }
    // The sizes are taken from the layout's arrays because givens and zones are pointers here, and
    // their sizeof would be that of a pointer. On refusal neither output array is touched.
    std::memcpy(givens, layout.givens, sizeof layout.givens);
    std::memcpy(zones, layout.zones, sizeof layout.zones);
    return true;
}

ReadPuzzle readPuzzleText(std::string_view text)
{
    const Layout layout = readLayout(text);
    if (!layout.found)
        return refused(layout.refusal);
    ReadPuzzle puzzle = checkPuzzle(layout.givens, layout.zones);
    // A code's puzzle passes the same checks as typed cells, but its kind and level are those the
    // code names, replacing what checkPuzzle worked out. The grade stays the solver's.
    if (layout.fromCode) {
        puzzle.fromCode = true;
        puzzle.code = layout.code;
        puzzle.kind = layout.code.kind;
        puzzle.difficulty = layout.code.difficulty;
    }
    return puzzle;
}
