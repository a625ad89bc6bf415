// The counting rules of the record of games and the figures drawn from it.
#include "stats/game_statistics.h"

#include <algorithm>
#include <limits>

void DayRun::add(int32_t day)
{
    // The sum is taken in 64 bits so that a lastDay of INT32_MAX does not overflow. With lastDay
    // 10, day 11 lengthens the run, day 12 starts a new one at 1, and day 10 or 9 falls through
    // both branches.
    if (current == 0 || day > lastDay + static_cast<int64_t>(1)) {
        current = 1;
        lastDay = day;
    } else if (day == lastDay + static_cast<int64_t>(1)) {
        ++current;
        lastDay = day;
    }
    longest = std::max(longest, current);
}

// The day after lastDay still counts, as its game may yet be solved: with lastDay 10 the run
// stands on day 11 and is 0 on day 12. A day before lastDay also gets the full run.
uint32_t DayRun::currentOn(int32_t today) const
{
    return current != 0 && today <= lastDay + static_cast<int64_t>(1) ? current : 0;
}

bool DayRun::operator==(const DayRun& other) const
{
    return lastDay == other.lastDay && current == other.current && longest == other.longest;
}

bool SolvedGame::operator==(const SolvedGame& other) const
{
    return number == other.number && day == other.day && milliseconds == other.milliseconds &&
           unaided == other.unaided;
}

bool DailySolve::operator==(const DailySolve& other) const
{
    return day == other.day && kind == other.kind && level == other.level && milliseconds == other.milliseconds &&
           unaided == other.unaided;
}

bool LevelStatistics::operator==(const LevelStatistics& other) const
{
    return started == other.started && solved == other.solved && solvedUnaided == other.solvedUnaided &&
           bestMilliseconds == other.bestMilliseconds && totalMilliseconds == other.totalMilliseconds &&
           days == other.days && recent == other.recent;
}

LevelStatistics& GameStatistics::row(PuzzleKind kind, Difficulty difficulty)
{
    return rows[static_cast<int>(kind)][static_cast<int>(difficulty)];
}

const LevelStatistics& GameStatistics::row(PuzzleKind kind, Difficulty difficulty) const
{
    return rows[static_cast<int>(kind)][static_cast<int>(difficulty)];
}

bool GameStatistics::operator==(const GameStatistics& other) const
{
    // The rows lie one after another in memory, so the table is compared as one sequence.
    return std::equal(&rows[0][0], &rows[0][0] + statisticsKindCount * difficultyCount, &other.rows[0][0]) &&
           days == other.days && dailyRun == other.dailyRun && daily == other.daily &&
           solvedCount == other.solvedCount;
}

namespace {

// Guards the row lookups in the counting functions, since row() indexes the table without a check
// of its own.
bool counted(PuzzleKind kind, Difficulty difficulty)
{
    const int k = static_cast<int>(kind);
    return k >= 0 && k < statisticsKindCount && isDifficulty(static_cast<int>(difficulty));
}

// Stops at the type's highest value; wrapping to 0 would leave, say, fewer games started than
// solved, which the reader of the saved record refuses.
template <typename Count> void addOne(Count& count)
{
    if (count < std::numeric_limits<Count>::max())
        ++count;
}

} // namespace

void countStart(GameStatistics& statistics, PuzzleKind kind, Difficulty difficulty)
{
    if (counted(kind, difficulty))
        addOne(statistics.row(kind, difficulty).started);
}

void countSolve(GameStatistics& statistics, PuzzleKind kind, Difficulty difficulty, uint32_t milliseconds,
                bool helped, int32_t day)
{
    if (!counted(kind, difficulty))
        return;
    LevelStatistics& row = statistics.row(kind, difficulty);
    // Raised before the game is stored, because the new count becomes that game's number below.
    addOne(statistics.solvedCount);
    addOne(row.solved);
    // A game solved that was started before the record was cleared.
    row.started = std::max(row.started, row.solved);
    if (!helped) {
        addOne(row.solvedUnaided);
        // A best of 0 means none yet, so the first unaided time is taken whatever it is.
        if (row.bestMilliseconds == 0 || milliseconds < row.bestMilliseconds)
            row.bestMilliseconds = milliseconds;
    }
    // The old total is at most the cap and the time fits 32 bits, so the 64-bit sum cannot wrap
    // before it is cut back.
    row.totalMilliseconds = std::min(row.totalMilliseconds + milliseconds, longestTotalMilliseconds);
    row.days.add(day);
    statistics.days.add(day);
    // Numbers rise with every push while solvedCount is below its highest value, which keeps the
    // list oldest first. One game is added per call, so dropping the front one is enough to hold
    // the limit.
    row.recent.push_back({statistics.solvedCount, day, milliseconds, !helped});
    if (row.recent.size() > recentGameLimit)
        row.recent.erase(row.recent.begin());
}

void countDailySolve(GameStatistics& statistics, int32_t day, PuzzleKind kind, Difficulty difficulty,
                     uint32_t milliseconds, bool helped)
{
    if (!counted(kind, difficulty))
        return;
    // Done before the check for a replay, which is harmless: a day equal to or before lastDay
    // leaves the run as it is.
    statistics.dailyRun.add(day);
    std::vector<DailySolve>& daily = statistics.daily;
    const DailySolve solve{day, static_cast<uint8_t>(kind), static_cast<uint8_t>(difficulty), milliseconds, !helped};
    // The level is left out of the order, so a second solve of the same day and kind at another
    // level still meets the first one.
    const auto before = [](const DailySolve& a, const DailySolve& b) {
        return a.day != b.day ? a.day < b.day : a.kind < b.kind;
    };
    // Finds either the entry of this day and kind or the place where it belongs, so one search
    // serves both the check and the insertion.
    const auto place = std::lower_bound(daily.begin(), daily.end(), solve, before);
    if (place != daily.end() && place->day == day && place->kind == solve.kind)
        return;
    daily.insert(place, solve);
    // Counted from the newest day after the insertion: with 1000 as the newest, day 635 stays and
    // 634 goes. A solve older than that is inserted and dropped again at once. The 64-bit type
    // keeps the subtraction from overflowing for very early days.
    const int64_t oldestKept = static_cast<int64_t>(daily.back().day) - (dailyRecordDays - 1);
    daily.erase(daily.begin(), std::find_if(daily.begin(), daily.end(),
                                            [&](const DailySolve& kept) { return kept.day >= oldestKept; }));
}

LevelStatistics totalStatistics(const GameStatistics& statistics)
{
    LevelStatistics total;
    for (const auto& kindRows : statistics.rows)
        for (const LevelStatistics& row : kindRows) {
            total.started += row.started;
            total.solved += row.solved;
            total.solvedUnaided += row.solvedUnaided;
            if (row.bestMilliseconds != 0 &&
                (total.bestMilliseconds == 0 || row.bestMilliseconds < total.bestMilliseconds))
                total.bestMilliseconds = row.bestMilliseconds;
            total.totalMilliseconds += row.totalMilliseconds;
            total.recent.insert(total.recent.end(), row.recent.begin(), row.recent.end());
        }
    // The rows were appended one after another, so their games must be merged by number before the
    // oldest can be cut off.
    std::sort(total.recent.begin(), total.recent.end(),
              [](const SolvedGame& a, const SolvedGame& b) { return a.number < b.number; });
    if (total.recent.size() > recentGameLimit)
        total.recent.erase(total.recent.begin(), total.recent.end() - recentGameLimit);
    // The runs of the rows cannot be added up or compared to get this one: a game on day 1 in one
    // row and on day 2 in another is a run of 2 here, but of 1 in both rows.
    total.days = statistics.days;
    return total;
}

// Gathers the daily solves into a temporary row so that figuresOf can work out the figures by the
// same rules as for other rows. The list is not cut to recentGameLimit, so the median covers every
// daily solve kept.
LevelFigures dailyFigures(const GameStatistics& statistics, int32_t today)
{
    LevelStatistics row;
    for (const DailySolve& solve : statistics.daily) {
        row.solved += 1;
        row.solvedUnaided += solve.unaided;
        if (solve.unaided && (row.bestMilliseconds == 0 || solve.milliseconds < row.bestMilliseconds))
            row.bestMilliseconds = solve.milliseconds;
        row.totalMilliseconds += solve.milliseconds;
        // The number 0 is a filler; figuresOf does not look at it.
        row.recent.push_back({0, solve.day, solve.milliseconds, solve.unaided});
    }
    row.days = statistics.dailyRun;
    return figuresOf(row, today);
}

uint32_t medianMilliseconds(const std::vector<SolvedGame>& games)
{
    if (games.empty())
        return 0;
    std::vector<uint32_t> times;
    for (const SolvedGame& game : games)
        times.push_back(game.milliseconds);
    // For four times this is index 1, the lower middle one; for five it is index 2. nth_element
    // puts just that position right, and it works on a copy, so the games keep their order.
    const auto middle = times.begin() + (times.size() - 1) / 2;
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

LevelFigures figuresOf(const LevelStatistics& row, int32_t today)
{
    LevelFigures figures;
    figures.started = row.started;
    figures.solved = row.solved;
    figures.solvedUnaided = row.solvedUnaided;
    figures.best = row.bestMilliseconds;
    figures.median = medianMilliseconds(row.recent);
    // The mean covers every solved game while the median sees just those in recent, so the two can
    // rest on different games once a row has passed recentGameLimit.
    figures.mean = row.solved == 0 ? 0 : static_cast<uint32_t>(row.totalMilliseconds / row.solved);
    figures.currentRun = row.days.currentOn(today);
    figures.longestRun = row.days.longest;
    return figures;
}
