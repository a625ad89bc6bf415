// Fuzz target: the kept game read from any file, as the game reads it at
// start (at most what a real game can need). A record the reader takes is
// a whole, consistent game: every zone nine cells, digits and marks in
// range, givens as the solution has them, the undo history on the board and
// undoable to its end, a code and a day only where its origin has them;
// and written again it gives the same bytes (a record of an older version
// gives the newest, which reads back to itself). Refused
// input leaves the game in memory exactly as it was and names a reason.
// Each input is read twice: as it is, and with its checksum made to fit, so
// that the checks behind the seal are reached too.
#include "platform/state_files.h"
#include "play/saved_game.h"
#include "play/saved_game_bytes.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkCells(const GameModel& game)
{
    int zoneCells[10] = {};
    for (int i = 0; i < cellCount; ++i) {
        const Cell& cell = game.puzzle.cells[i];
        check(cell.zone >= 1 && cell.zone <= 9 && cell.value >= 0 && cell.value <= 9);
        ++zoneCells[cell.zone];
        check(!cell.given || cell.value == game.puzzle.solution[i]);
    }
    for (int zone = 1; zone <= 9; ++zone)
        check(zoneCells[zone] == 9);
}

// Every step restores an open cell of the board to a digit, so undoing the
// whole history leaves a board the rules can check. (Checking the board
// once at the end, not after every step, keeps a long history from slowing
// the run down fifteenfold.)
void checkWholeGame(GameModel& game)
{
    checkCells(game);
    check(game.selectedNumber >= 0 && game.selectedNumber <= 9);
    for (std::size_t i = 0; i < game.history.undoableCount(); ++i) {
        const Change& step = game.history.undoable(i);
        check(step.x >= 0 && step.x < 9 && step.y >= 0 && step.y < 9);
        check(step.before.value >= 0 && step.before.value <= 9 && !game.puzzle.cell(step.x, step.y).given);
    }
    while (game.undo()) {
    }
    game.puzzle.checkBoard(game.difficulty);
    checkCells(game);
}

void checkOrigin(const GameModel& game)
{
    const bool shared = game.origin == PuzzleOrigin::Code || game.origin == PuzzleOrigin::Daily;
    const bool brought = game.origin == PuzzleOrigin::Pasted || game.origin == PuzzleOrigin::Typed;
    check(!shared || game.hasCode);
    check(!brought || !game.hasCode);
    check(!game.hasCode || (game.code.kind == game.kind && game.code.difficulty == game.difficulty));
    check(game.origin == PuzzleOrigin::Daily || game.dailyDay == 0);
    check(game.helpFlags <= allHelpFlags);
}

// Reads the record as the game does: taken whole and consistent, or
// refused with the game untouched.
void readRecord(const std::vector<uint8_t>& record)
{
    GameModel game;
    const std::vector<uint8_t> before = writeSavedGame(game, SavedGameInfo());
    SavedGameInfo info;
    std::string reason;
    if (!readSavedGame(record.data(), record.size(), game, info, reason)) {
        check(!reason.empty());
        check(writeSavedGame(game, SavedGameInfo()) == before);
        return;
    }
    const std::vector<uint8_t> written = writeSavedGame(game, info);
    if (written != record) {
        check(record[6] != written[6] || record[7] != written[7]); // an older version
        GameModel again;
        check(readSavedGame(written.data(), written.size(), again, info, reason));
        check(writeSavedGame(again, info) == written);
    }
    checkOrigin(game);
    checkWholeGame(game);
}

std::vector<uint8_t> resealed(std::vector<uint8_t> record)
{
    if (record.size() >= 4) {
        const uint32_t crc = checksum32(record.data(), record.size() - 4);
        for (int i = 0; i < 4; ++i)
            record[record.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    }
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const bool stateHomeSet = [] {
        setenv("XDG_STATE_HOME", scratchFolder().c_str(), 1);
        return true;
    }();
    (void)stateHomeSet;
    writeStateFile(savedGameFileName, data, size);
    std::vector<unsigned char> bytes;
    std::string reason;
    const StateFileRead read = readStateFile(savedGameFileName, savedGameMaxSize, bytes, reason);
    check(read == (size > savedGameMaxSize ? StateFileRead::TooLong : StateFileRead::Read));
    check(bytes.size() == (size > savedGameMaxSize ? savedGameMaxSize + 1 : size));
    if (read != StateFileRead::Read)
        return 0;
    const std::vector<uint8_t> record(bytes.begin(), bytes.end());
    readRecord(record);
    readRecord(resealed(record));
    return 0;
}
