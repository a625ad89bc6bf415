// The record of games as comma-separated values for a spreadsheet: one row
// per kind and level with its figures (and one for all of them, one for the
// puzzles of the day), one row per solved game the record keeps, or one per
// puzzle of the day.
#pragma once

#include "stats/game_statistics.h"

#include <string>

// "kind,level,started,solved,solved_unaided,best_seconds,median_seconds,
// mean_seconds,current_day_run,longest_day_run" and a row per kind and
// level, then "all,all", then "daily,all" for the puzzles of the day the
// record keeps (started empty, the runs the daily run); the runs as they
// stand on the day. Times in seconds with three decimals, empty where
// nothing was solved.
std::string statisticsCsv(const GameStatistics& statistics, int32_t today);
// "kind,level,game,date,seconds,unaided" and a row per solved game kept,
// in the order they were solved.
std::string solvedGamesCsv(const GameStatistics& statistics);
// "date,kind,level,seconds,unaided" and a row per puzzle of the day the
// record keeps, by day and then kind.
std::string dailyGamesCsv(const GameStatistics& statistics);
