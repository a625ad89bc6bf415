// Writing the record of games as comma-separated values.
#include "stats/statistics_csv.h"

#include "stats/calendar_day.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The remainder is padded to three digits, so 61005 becomes "61.005" and not "61.5".
std::string seconds(uint32_t milliseconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%u.%03u", milliseconds / 1000, milliseconds % 1000);
    return text;
}

// For the figures, where 0 stands for no time at all; an empty cell keeps a spreadsheet from
// averaging it in as a zero.
std::string secondsOrEmpty(uint32_t milliseconds)
{
    return milliseconds == 0 ? std::string() : seconds(milliseconds);
}

// Without withStarted the cell is left empty but its comma stays, so the later columns still line
// up with the heading.
void addFigures(std::string& csv, const std::string& kind, const std::string& level, const LevelFigures& figures,
                bool withStarted = true)
{
    // The order here must match the heading in statisticsCsv. Nothing is quoted, so kind and level
    // names must hold no comma or line break.
    csv += kind + ',' + level + ',' + (withStarted ? std::to_string(figures.started) : std::string()) + ',' +
           std::to_string(figures.solved) +
           ',' + std::to_string(figures.solvedUnaided) + ',' + secondsOrEmpty(figures.best) + ',' +
           secondsOrEmpty(figures.median) + ',' + secondsOrEmpty(figures.mean) + ',' +
           std::to_string(figures.currentRun) + ',' + std::to_string(figures.longestRun) + '\n';
}

std::string kindName(int kind)
{
    return puzzleKindName(static_cast<PuzzleKind>(kind));
}

} // namespace

std::string statisticsCsv(const GameStatistics& statistics, int32_t today)
{
    std::string csv = "kind,level,started,solved,solved_unaided,best_seconds,median_seconds,mean_seconds,"
                      "current_day_run,longest_day_run\n";
    // The loop numbers serve both as row indexes and as the values of the kind and level, so the
    // rows come out in that order.
    for (int kind = 0; kind < statisticsKindCount; ++kind)
        for (int level = 0; level < difficultyCount; ++level)
            addFigures(csv, kindName(kind), levels[level].name, figuresOf(statistics.rows[kind][level], today));
    addFigures(csv, "all", "all", figuresOf(totalStatistics(statistics), today));
    addFigures(csv, "daily", "all", dailyFigures(statistics, today), false);
    return csv;
}

std::string solvedGamesCsv(const GameStatistics& statistics)
{
    struct Line {
        SolvedGame game;
        int kind;
        int level;
    };
    std::vector<Line> lines;
    for (int kind = 0; kind < statisticsKindCount; ++kind)
        for (int level = 0; level < difficultyCount; ++level)
            for (const SolvedGame& game : statistics.rows[kind][level].recent)
                lines.push_back({game, kind, level});
    // Numbers run across all kinds and levels, so sorting by them interleaves the rows: games 1
    // and 3 of one row and game 2 of another come out as 1, 2, 3.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.game.number < b.game.number; });
    std::string csv = "kind,level,game,date,seconds,unaided\n";
    // Uses seconds and not secondsOrEmpty, because every line is a solved game and even a time of
    // 0 is written out, as "0.000".
    for (const Line& line : lines)
        csv += kindName(line.kind) + ',' + levels[line.level].name + ',' + std::to_string(line.game.number) + ',' +
               dateOfDay(line.game.day) + ',' + seconds(line.game.milliseconds) + ',' +
               (line.game.unaided ? "yes" : "no") + '\n';
    return csv;
}

std::string dailyGamesCsv(const GameStatistics& statistics)
{
    std::string csv = "date,kind,level,seconds,unaided\n";
    // Needs no sorting, as countDailySolve inserts each solve in order of day and kind.
    for (const DailySolve& solve : statistics.daily)
        csv += dateOfDay(solve.day) + ',' + kindName(solve.kind) + ',' + levels[solve.level].name + ',' +
               seconds(solve.milliseconds) + ',' + (solve.unaided ? "yes" : "no") + '\n';
    return csv;
}
