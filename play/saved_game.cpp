// The saved game's record. Little-endian throughout:
//   "UGSAVE" magic, a 16-bit version, then the body:
//   kind, difficulty, note mode, selected number, selected cell x and y
//   (signed, -1 for none), the play time in milliseconds (32 bits), whether
//   a hint was used (from the third version: the help flags, HelpFlag bits);
//   81 cells, column by column: zone, solution digit, given digit (0 for an
//   open cell), value, marks (16 bits, bit d-1 for digit d);
//   the undo step count (32 bits) and the steps, oldest first: x, y,
//   value, marks (16 bits), selection x and y, as they were before the
//   change, and whether it is undone together with the step before it (the
//   oldest kept step never is); what each change left is the next older
//   state of its cell, worked out back from the board when read;
//   the redo step count (32 bits) and the steps undone, in the order they
//   are redone: x, y, value, marks (16 bits) as the change leaves them,
//   selection x and y before and after it, and whether it is redone
//   together with the step before it (the first never is); what each
//   change found is its cell as the board holds it or as the redo step
//   before it of that cell left it;
//   from the fourth version, the solvers' notation: for every cell (column
//   by column), then every undo step and every redo step as written above,
//   its centre marks (16 bits, bit d-1 for digit d) and its colour (0 none,
//   1-9) as the cell holds them, the undo step's before the change, the
//   redo step's after it; then the cells selected beside the selected one,
//   bit i of byte i / 8 for cell index i (column by column);
//   from the third version, where the puzzle came from: the origin, the
//   puzzle's code as its nine characters without the hyphen (nine 0 bytes
//   when it has none), and the day of a daily puzzle (signed 32 bits, days
//   since 1 January 1970; 0 for any other);
//   and a CRC-32 of everything before it.
#include "play/saved_game.h"

#include "play/saved_game_bytes.h"
#include "play/saved_game_layout.h"

#include <algorithm>
#include <string>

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

// A step's cell and one of its entries, and the selection before it.
void writeStepStart(ByteWriter& out, const Change& change, const CellEntry& entry)
{
    out.u8(static_cast<uint8_t>(change.x));
    out.u8(static_cast<uint8_t>(change.y));
    out.u8(static_cast<uint8_t>(entry.value));
    out.u16(markBits(entry.marks));
    out.s8(static_cast<int8_t>(change.selectionBefore.x));
    out.s8(static_cast<int8_t>(change.selectionBefore.y));
}

// The first of the changes before the history's cursor that a record
// keeps: the newest ones, as many as the limit holds.
std::size_t firstKeptUndoStep(const GameHistory& history)
{
    return history.undoableCount() - std::min(history.undoableCount(), savedUndoStepLimit);
}

// How many of the changes after the cursor a record keeps: whole actions,
// as many as the limit holds.
std::size_t keptRedoSteps(const GameHistory& history)
{
    std::size_t count = history.redoableCount();
    if (count > savedUndoStepLimit) {
        count = savedUndoStepLimit;
        while (count > 0 && history.redoable(count).joined)
            --count;
    }
    return count;
}

// The newest changes before the history's cursor, oldest first: each
// with the cell and the selection as they were before it.
void writeUndoSteps(ByteWriter& out, const GameHistory& history)
{
    const std::size_t first = firstKeptUndoStep(history);
    out.u32(static_cast<uint32_t>(history.undoableCount() - first));
    for (std::size_t i = first; i < history.undoableCount(); ++i) {
        const Change& change = history.undoable(i);
        writeStepStart(out, change, change.before);
        out.u8(i != first && change.joined ? 1 : 0);
    }
}

// The changes after the history's cursor, in the order they are redone,
// as many whole actions as the limit holds: each with the cell as it
// leaves it and the selection before and after.
void writeRedoSteps(ByteWriter& out, const GameHistory& history)
{
    const std::size_t count = keptRedoSteps(history);
    out.u32(static_cast<uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const Change& change = history.redoable(i);
        writeStepStart(out, change, change.after);
        out.s8(static_cast<int8_t>(change.selectionAfter.x));
        out.s8(static_cast<int8_t>(change.selectionAfter.y));
        out.u8(change.joined ? 1 : 0);
    }
}

void writeNotationEntry(ByteWriter& out, const bool (&centreMarks)[9], int colour)
{
    out.u16(markBits(centreMarks));
    out.u8(static_cast<uint8_t>(colour));
}

// The centre marks and colours of the cells, the undo steps and the redo
// steps, and the cells selected beside the selected one.
void writeNotation(ByteWriter& out, const GameModel& game)
{
    for (const Cell& cell : game.puzzle.cells)
        writeNotationEntry(out, cell.centreMarks, cell.colour);
    const GameHistory& history = game.history;
    for (std::size_t i = firstKeptUndoStep(history); i < history.undoableCount(); ++i)
        writeNotationEntry(out, history.undoable(i).before.centreMarks, history.undoable(i).before.colour);
    for (std::size_t i = 0; i < keptRedoSteps(history); ++i)
        writeNotationEntry(out, history.redoable(i).after.centreMarks, history.redoable(i).after.colour);
    uint8_t selected[alsoSelectedSize] = {};
    for (int i = 0; i < cellCount; ++i)
        if (game.alsoSelected[i])
            selected[i / 8] = static_cast<uint8_t>(selected[i / 8] | (1u << (i % 8)));
    out.bytes(selected, sizeof selected);
}

void writeOrigin(ByteWriter& out, const GameModel& game)
{
    out.u8(static_cast<uint8_t>(game.origin));
    char code[codeLength] = {};
    if (game.hasCode) {
        const std::string text = formatPuzzleCode(game.code);
        std::copy_if(text.begin(), text.end(), code, [](char c) { return c != '-'; });
    }
    out.bytes(code, sizeof code);
    out.u32(static_cast<uint32_t>(game.origin == PuzzleOrigin::Daily ? game.dailyDay : 0));
}

} // namespace


std::vector<uint8_t> writeSavedGame(const GameModel& game, const SavedGameInfo& info)
{
    ByteWriter out;
    out.bytes(magic, sizeof magic);
    out.u16(version);
    out.u8(static_cast<uint8_t>(game.kind));
    out.u8(static_cast<uint8_t>(game.difficulty));
    out.u8(static_cast<uint8_t>(game.noteMode));
    out.u8(static_cast<uint8_t>(game.selectedNumber));
    out.s8(static_cast<int8_t>(game.selectedCell.x));
    out.s8(static_cast<int8_t>(game.selectedCell.y));
    out.u32(info.playedMilliseconds);
    out.u8(game.helpFlags);
    writeCells(out, game.puzzle);
    writeUndoSteps(out, game.history);
    writeRedoSteps(out, game.history);
    writeNotation(out, game);
    writeOrigin(out, game);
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
