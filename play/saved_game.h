// The game in progress as it is kept between runs: the kind, the puzzle
// (zones, solution, givens), the player's digits and marks, the undo
// history, the selection, the number, note mode, the help used, where the
// puzzle came from (its origin, code and daily day) and the play time so
// far,
// as a versioned, checksummed record of bytes, and the reader that refuses
// any record that is not a whole, consistent game.
#pragma once

#include "play/game_model.h"
#include "puzzle/puzzle_model.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The name of the kept game's file in the player's state folder.
constexpr const char* savedGameFileName = "saved-game";

// The newest steps of the undo history that a record keeps; older ones are
// left out when a longer history is written.
constexpr std::size_t savedUndoStepLimit = 65535;
// The largest record a real game can need: what the reader reads at most.
extern const std::size_t savedGameMaxSize;

// What a record holds besides the game model: the model's clock needs the
// time now, so the time played is handed over on its own.
struct SavedGameInfo {
    uint32_t playedMilliseconds = 0; // the play time so far, pauses left out
};

// The record of the game: its kind and level, board, history and choices,
// and the info.
std::vector<uint8_t> writeSavedGame(const GameModel& game, const SavedGameInfo& info);

// Whether two records hold the same game but for the play time (and so
// the checksum).
bool sameGameApartFromTime(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Reads a record into the game: on success the kind, level, board, history
// and choices are the record's, and its origin (a record kept before
// origins were counts as generated) (clashes recomputed, the completed
// digits counted as heard) and the info filled in. On failure reason says why in a few words
// and the game is left as it was.
bool readSavedGame(const uint8_t* data, std::size_t size, GameModel& game, SavedGameInfo& info,
                   std::string& reason);
