// The record of games as a file: a versioned text of lines, one for the
// totals, one for each kind and level and one for each solved game it
// keeps, and the reader that refuses any text that is not a whole,
// consistent record.
#pragma once

#include "stats/game_statistics.h"

#include <cstddef>
#include <string>

// The file's name in the player's data folder.
constexpr const char* statisticsFileName = "statistics";
// More than the largest record the game writes: what the reader reads at most.
constexpr std::size_t statisticsMaxSize = 256 * 1024;

// The text of the record.
std::string writeStatisticsText(const GameStatistics& statistics);

// Reads a record's text into statistics. On failure reason says why in a
// few words (naming the line) and statistics is left as it was.
bool readStatisticsText(const char* text, std::size_t size, GameStatistics& statistics, std::string& reason);
