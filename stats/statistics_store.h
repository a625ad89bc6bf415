// The record of games kept in the player's data folder
// ($XDG_DATA_HOME/umbergrid/statistics): read at start, refused and set
// aside when it is not a record the game wrote, and replaced atomically.
#pragma once

#include "stats/game_statistics.h"

// The stored record, or an empty one when there is none. A file the game
// cannot read (too long, not a regular file, not a whole consistent record)
// is renamed to "statistics.bad" with one line on the standard error
// stream, and counting starts afresh.
GameStatistics loadStatistics();
// Replaces the stored record atomically; false (the old file kept, the
// reason said in one line) when it cannot.
bool saveStatistics(const GameStatistics& statistics);
