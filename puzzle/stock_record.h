// The record of the puzzle stock as the state folder keeps it: the codes of
// the puzzles waiting for a game, at most stockPerLevel of every kind and
// level, and the codes handed out lately, which are never stocked again.
// Bytes: "UGST", the version (1), the number of stocked codes and of used
// ones (one byte each), then every code as the game shows it (ten
// characters, "K3QJ-7WM2C"), the stocked ones first. Read strictly: any
// size, count or code that this game would not write refuses the record.
#pragma once

#include "puzzle/levels.h"
#include "puzzle/puzzle_code.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int stockPerLevel = 3;
constexpr int stockKindCount = 3;
constexpr std::size_t stockCapacity = static_cast<std::size_t>(stockKindCount * difficultyCount * stockPerLevel);
constexpr std::size_t stockUsedCapacity = stockCapacity;
constexpr uint8_t stockRecordVersion = 1;
constexpr std::size_t stockCodeBytes = 10;
constexpr std::size_t stockHeaderBytes = 7;
constexpr std::size_t stockRecordLongest = stockHeaderBytes + (stockCapacity + stockUsedCapacity) * stockCodeBytes;

struct StockRecord {
    std::vector<PuzzleCode> stocked; // waiting for a game, in the order they came
    std::vector<PuzzleCode> used;    // handed out, the newest last
};

std::vector<uint8_t> encodeStockRecord(const StockRecord& record);

// False, with the reason in a few words, for bytes this game would not
// write: the record is then empty.
bool decodeStockRecord(const uint8_t* bytes, std::size_t size, StockRecord& record, const char** problem);
