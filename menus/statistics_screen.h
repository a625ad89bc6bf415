// The statistics of the kind and level chosen in the menu, on a card over
// the menu: the games started and solved, solved without a hint, the best,
// median and mean time and the run of days, beside a chart of the latest
// solved games' times (a bar a game, oldest first, the median as a line);
// for a player who has solved none yet, what will appear there.
#pragma once

#include "base/kt_types.h"
#include "media/kt_font.h"
#include "stats/game_statistics.h"

#include <vector>

// Where the chart's bars stand on the card: one for each of the latest
// solved games, in order, as high as its time against the slowest; and the
// median's height.
struct TimeChart {
    std::vector<KtRect> bars;
    std::vector<bool> unaided;
    int32_t medianY = 0;
};
TimeChart timeChartOf(const std::vector<SolvedGame>& games, KtRect area);

// Runs the card until Done, Enter or Escape closes it.
void showStatistics(const KtFont& font, const LevelStatistics& row, PuzzleKind kind, Difficulty difficulty,
                    int32_t today);
