// The saved game's record. Little-endian throughout:
//   "UGSAVE" magic, a 16-bit version, then the body:
//   kind, difficulty, note mode, selected number, selected cell x and y
//   (signed, -1 for none), the play time in milliseconds (32 bits), whether
//   a hint was used;
//   81 cells, column by column: zone, solution digit, given digit (0 for an
//   open cell), value, marks (16 bits, bit d-1 for digit d);
//   the undo step count (32 bits) and the steps, oldest first: x, y,
//   value, marks (16 bits), selection x and y, whether it is undone
//   together with the step before it (the oldest kept step never is);
//   and a CRC-32 of everything before it.
#include "play/saved_game.h"

#include "play/saved_game_bytes.h"
#include "play/saved_game_layout.h"

#include <algorithm>

namespace {

using namespace saved_game;

uint16_t markBits(const bool (&marks)[9])
{
    uint16_t bits = 0;
    for (int d = 0; d < 9; ++d)
        if (marks[d])
            bits = static_cast<uint16_t>(bits | (1u << d));
    return bits;
}

void writeCells(ByteWriter& out, const PuzzleModel& puzzle)
{
    for (int i = 0; i < cellCount; ++i) {
        const Cell& cell = puzzle.cells[i];
        out.u8(static_cast<uint8_t>(puzzle.zones[i]));
        out.u8(static_cast<uint8_t>(puzzle.solution[i]));
        out.u8(static_cast<uint8_t>(puzzle.givens[i]));
        out.u8(static_cast<uint8_t>(cell.value));
        out.u16(markBits(cell.marks));
    }
}

// The newest steps first in the stack; the record holds them oldest first.
void writeUndoSteps(ByteWriter& out, const UndoStep* newest)
{
    std::vector<const UndoStep*> steps;
    for (const UndoStep* step = newest; step && steps.size() < savedUndoStepLimit; step = step->next)
        steps.push_back(step);
    out.u32(static_cast<uint32_t>(steps.size()));
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        out.u8(static_cast<uint8_t>((*step)->x));
        out.u8(static_cast<uint8_t>((*step)->y));
        out.u8(static_cast<uint8_t>((*step)->value));
        out.u16(markBits((*step)->marks));
        out.s8(static_cast<int8_t>((*step)->selection.x));
        out.s8(static_cast<int8_t>((*step)->selection.y));
        out.u8(step != steps.rbegin() && (*step)->joined ? 1 : 0);
    }
}

} // namespace


std::vector<uint8_t> writeSavedGame(const PlayState& game, const SavedGameInfo& info)
{
    ByteWriter out;
    out.bytes(magic, sizeof magic);
    out.u16(version);
    out.u8(static_cast<uint8_t>(info.kind));
    out.u8(static_cast<uint8_t>(game.difficulty));
    out.u8(game.noteMode ? 1 : 0);
    out.u8(static_cast<uint8_t>(game.selectedNumber));
    out.s8(static_cast<int8_t>(game.selectedCell.x));
    out.s8(static_cast<int8_t>(game.selectedCell.y));
    out.u32(info.playedMilliseconds);
    out.u8(game.hintUsed ? 1 : 0);
    writeCells(out, game.puzzle);
    writeUndoSteps(out, game.undoSteps);
    out.u32(checksum32(out.data.data(), out.data.size()));
    return out.data;
}

bool sameGameApartFromTime(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    constexpr std::size_t timeAt = headerSize + 6, timeEnd = timeAt + 4;
    if (a.size() != b.size() || a.size() < fixedSize)
        return false;
    const auto sealAt = a.end() - checksumSize;
    return std::equal(a.begin(), a.begin() + timeAt, b.begin()) &&
           std::equal(a.begin() + timeEnd, sealAt, b.begin() + timeEnd);
}
