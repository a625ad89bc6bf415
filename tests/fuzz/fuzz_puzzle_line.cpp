// Fuzz target: puzzle lines read from any bytes. Every line is kept within
// its bound; a line that parses has givens 0-9 and nine zones of nine cells,
// and writes back to the same puzzle; one that does not gives a reason.
#include "puzzle/puzzle_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkLine(const std::string& line)
{
    const PuzzleLine puzzle = parsePuzzleLine(line);
    if (!puzzle.valid) {
        check(!puzzle.reason.empty() && puzzle.reason.find('\n') == std::string::npos);
        return;
    }
    int sizes[10] = {};
    for (int i = 0; i < cellCount; ++i) {
        check(puzzle.givens[i] >= 0 && puzzle.givens[i] <= 9);
        check(puzzle.zones[i] >= 1 && puzzle.zones[i] <= 9);
        ++sizes[puzzle.zones[i]];
    }
    for (int zone = 1; zone <= 9; ++zone)
        check(sizes[zone] == 9);
    const PuzzleLine again = parsePuzzleLine(formatPuzzleLine(puzzle.givens, puzzle.zones));
    check(again.valid);
    check(std::memcmp(again.givens, puzzle.givens, sizeof puzzle.givens) == 0);
    check(std::memcmp(again.zones, puzzle.zones, sizeof puzzle.zones) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r");
    check(in != nullptr);
    std::string line;
    LineRead read;
    while ((read = readPuzzleLine(in, line, 200)) != LineRead::End) {
        check(line.size() <= 200);
        if (read == LineRead::Line)
            checkLine(line);
    }
    std::fclose(in);
    return 0;
}
