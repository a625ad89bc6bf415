// Fuzz target: pasted text read as a puzzle. An accepted puzzle has givens
// 0-9 that its solution keeps, nine zones of nine cells, a kind and a level
// of the game, and reads back the same from its own line; a refused one
// gives one line of reason and marks clashing cells on the board only. The
// entry board's reading of the same text, for its form alone, finds givens
// 0-9 on zone labels 1-9 whenever the text is accepted, and zones of nine
// cells each have a kind.
#include "puzzle/puzzle_line.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/zone_kind.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkAccepted(const ReadPuzzle& puzzle)
{
    int sizes[10] = {};
    for (int i = 0; i < cellCount; ++i) {
        check(puzzle.givens[i] >= 0 && puzzle.givens[i] <= 9);
        check(puzzle.solution[i] >= 1 && puzzle.solution[i] <= 9);
        check(puzzle.givens[i] == 0 || puzzle.givens[i] == puzzle.solution[i]);
        check(puzzle.zones[i] >= 1 && puzzle.zones[i] <= 9);
        ++sizes[puzzle.zones[i]];
    }
    for (int zone = 1; zone <= 9; ++zone)
        check(sizes[zone] == 9);
    check(static_cast<int>(puzzle.kind) >= 0 && static_cast<int>(puzzle.kind) <= 2);
    check(isDifficulty(static_cast<int>(puzzle.difficulty)));
    const ReadPuzzle again = readPuzzleText(formatPuzzleLine(puzzle.givens, puzzle.zones));
    check(again.accepted);
    check(std::memcmp(again.givens, puzzle.givens, sizeof puzzle.givens) == 0);
    check(std::memcmp(again.solution, puzzle.solution, sizeof puzzle.solution) == 0);
}

void checkLayout(const std::string& text, const ReadPuzzle& puzzle)
{
    int32_t givens[cellCount], zones[cellCount];
    std::string refusal;
    const bool found = readPuzzleLayout(text, givens, zones, refusal);
    check(!puzzle.accepted || found);
    if (!found) {
        check(!refusal.empty() && refusal.find('\n') == std::string::npos);
        return;
    }
    for (int i = 0; i < cellCount; ++i) {
        check(givens[i] >= 0 && givens[i] <= 9);
        check(zones[i] >= 1 && zones[i] <= 9);
    }
    if (zoneSizeRefusal(zones).empty()) {
        const int kind = static_cast<int>(kindOfZones(zones));
        check(kind >= 0 && kind <= 2);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ReadPuzzle puzzle = readPuzzleText(text);
    checkLayout(text, puzzle);
    if (puzzle.accepted) {
        checkAccepted(puzzle);
        return 0;
    }
    check(!puzzle.refusal.empty() && puzzle.refusal.find('\n') == std::string::npos);
    for (const int cell : puzzle.clashCells)
        check(cell >= -1 && cell < cellCount);
    return 0;
}
