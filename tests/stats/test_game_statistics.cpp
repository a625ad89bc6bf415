// The counting rules of the record of games as a table of short histories
// (solved, abandoned, hinted, continued, runs of days across midnight, a
// missed day and a clock set back), the same for the puzzles of the day,
// the figures drawn from a record, the total of all kinds and levels, and
// the comma-separated printout.
#include "stats/calendar_day.h"
#include "stats/game_statistics.h"
#include "stats/statistics_csv.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// Feeds short invented histories into a GameStatistics through countStart, countSolve and
// countDailySolve, then checks what is drawn from it: the figures of a row, of the total and of
// the puzzles of the day, and the CSV texts. Days are plain numbers, so a missed day or a clock
// set back is simple arithmetic on one base day. A current run depends on the day it is asked for,
// so that day is passed along with the record. Two tables pair histories with their figures, while
// the total and several CSV tests share mixedRecord.
constexpr int32_t monday = 20000; // 2024-10-04, any day will do
constexpr PuzzleKind classic = PuzzleKind::Classic;
constexpr Difficulty easy = Difficulty::Easy;

// One step of a player's history with Classic Easy games.
struct Step {
    // Hinted is a solve too, passed to countSolve with its hint flag set.
    enum What { Start, Solve, Hinted } what;
    int32_t day = monday;
    uint32_t milliseconds = 60000;
};

struct CountingCase {
    const char* name;
    std::vector<Step> steps;
    LevelFigures expected; // the figures on the day of the last step
};

// Eight numbers of one type in a row: the compiler cannot notice two that are swapped, so the
// order here must match both the tables and the fields of LevelFigures.
LevelFigures figures(uint32_t started, uint32_t solved, uint32_t unaided, uint32_t best, uint32_t median,
                     uint32_t mean, uint32_t current, uint32_t longest)
{
    return {started, solved, unaided, best, median, mean, current, longest};
}

void expectFigures(const LevelFigures& got, const LevelFigures& want)
{
    EXPECT_EQ(got.started, want.started);
    EXPECT_EQ(got.solved, want.solved);
    EXPECT_EQ(got.solvedUnaided, want.solvedUnaided);
    EXPECT_EQ(got.best, want.best);
    EXPECT_EQ(got.median, want.median);
    EXPECT_EQ(got.mean, want.mean);
    EXPECT_EQ(got.currentRun, want.currentRun);
    EXPECT_EQ(got.longestRun, want.longestRun);
}

// With an even number of times the median is the lower of the middle two: 30000 and 90000 give
// 30000, while their mean is 60000. In the clock case the figures are asked for on monday - 5, and
// the run of two still stands.
const CountingCase countingCases[] = {
    {"a solved game", {{Step::Start}, {Step::Solve}}, figures(1, 1, 1, 60000, 60000, 60000, 1, 1)},
    {"an abandoned game counts as started only", {{Step::Start}, {Step::Start}, {Step::Solve}},
     figures(2, 1, 1, 60000, 60000, 60000, 1, 1)},
    {"a hinted game is solved, not unaided, and sets no best",
     {{Step::Start}, {Step::Hinted, monday, 30000}, {Step::Start}, {Step::Solve, monday, 90000}},
     figures(2, 2, 1, 90000, 30000, 60000, 1, 1)},
    // Continued after a restart: the game is not started again, its solve
    // counts once.
    {"a continued game counts once", {{Step::Start}, {Step::Solve, monday + 1}},
     figures(1, 1, 1, 60000, 60000, 60000, 1, 1)},
    {"solves on the next days lengthen the run",
     {{Step::Start}, {Step::Solve, monday}, {Step::Start}, {Step::Solve, monday + 1}, {Step::Start},
      {Step::Solve, monday + 2}},
     figures(3, 3, 3, 60000, 60000, 60000, 3, 3)},
    {"two solves in a day are one day of the run",
     {{Step::Start}, {Step::Solve, monday}, {Step::Start}, {Step::Solve, monday}, {Step::Start},
      {Step::Solve, monday + 1}},
     figures(3, 3, 3, 60000, 60000, 60000, 2, 2)},
    {"a missed day starts the run afresh and keeps the longest",
     {{Step::Start}, {Step::Solve, monday}, {Step::Start}, {Step::Solve, monday + 1}, {Step::Start},
      {Step::Solve, monday + 3}},
     figures(3, 3, 3, 60000, 60000, 60000, 1, 2)},
    {"a clock set back neither breaks nor lengthens the run",
     {{Step::Start}, {Step::Solve, monday}, {Step::Start}, {Step::Solve, monday + 1}, {Step::Start},
      {Step::Solve, monday - 5}},
     figures(3, 3, 3, 60000, 60000, 60000, 2, 2)},
    {"the median is the middle time, the mean of all",
     {{Step::Start}, {Step::Solve, monday, 10000}, {Step::Start}, {Step::Solve, monday, 500000}, {Step::Start},
      {Step::Solve, monday, 30000}},
     figures(3, 3, 3, 10000, 30000, 180000, 1, 1)},
};

TEST(CountingRules, EachHistoryGivesItsFigures)
{
    for (const CountingCase& test : countingCases) {
        SCOPED_TRACE(test.name);
        GameStatistics statistics;
        // The steps are applied in table order, not by day, which is what allows a history where
        // the clock goes back.
        for (const Step& step : test.steps) {
            if (step.what == Step::Start)
                countStart(statistics, classic, easy);
            else
                countSolve(statistics, classic, easy, step.milliseconds, step.what == Step::Hinted, step.day);
        }
        // The figures are taken on the day of the last step, so a current run here is at least 1;
        // how a run ends as time passes is left to the next test.
        expectFigures(figuresOf(statistics.row(classic, easy), test.steps.back().day), test.expected);
    }
}

TEST(CountingRules, TheRunStandsThroughTheNextDayAndIsBrokenAfterAMissedOne)
{
    GameStatistics statistics;
    countStart(statistics, classic, easy);
    // A single solve gives a run of 1. The same row is then read on several days, which shows that
    // the break is worked out on reading and the stored row stays as it is.
    countSolve(statistics, classic, easy, 1000, false, monday);
    const LevelStatistics& row = statistics.row(classic, easy);
    EXPECT_EQ(figuresOf(row, monday + 1).currentRun, 1u) << "still a run before midnight of the next day";
    EXPECT_EQ(figuresOf(row, monday + 2).currentRun, 0u) << "a whole day went by without a game";
    EXPECT_EQ(figuresOf(row, monday + 2).longestRun, 1u);
    EXPECT_EQ(figuresOf(row, monday - 3).currentRun, 1u) << "a clock set back does not break it";
}

TEST(CountingRules, OnlyTheLatestFiftyGamesAreKeptButEveryGameCounts)
{
    GameStatistics statistics;
    // Game i takes i seconds, so each figure tells which games went into it. Of games 1 to 60 the
    // last fifty, 11 to 60, are kept.
    for (uint32_t i = 1; i <= 60; ++i) {
        countStart(statistics, classic, easy);
        countSolve(statistics, classic, easy, i * 1000, false, monday);
    }
    const LevelStatistics& row = statistics.row(classic, easy);
    ASSERT_EQ(row.recent.size(), recentGameLimit);
    EXPECT_EQ(row.recent.front().number, 11u);
    EXPECT_EQ(row.recent.back().number, 60u);
    EXPECT_EQ(row.solved, 60u);
    // Game 1, the fastest, has already left the kept list, so the best must be stored apart from
    // it.
    EXPECT_EQ(row.bestMilliseconds, 1000u) << "the best of all, not of the kept";
    // The times add up to 1830 seconds, and 1830 / 60 = 30.5. The kept fifty alone would give
    // 35.5.
    EXPECT_EQ(figuresOf(row, monday).mean, 30500u) << "the mean of all sixty";
    // The lower middle of fifty is the 25th: 11 + 24 = 35 seconds.
    EXPECT_EQ(figuresOf(row, monday).median, 35000u) << "the median of the kept fifty";
}

// Some game is solved on three days in a row, which gives 3 for the run of days. The daily puzzle
// is solved on the first and third, so its own run starts again at 1 and its longest stays 1.
TEST(CountingRules, TheDailyRunCountsDaysOfTheDailyPuzzleOnly)
{
    GameStatistics statistics;
    countSolve(statistics, classic, easy, 1000, false, monday);
    countDailySolve(statistics, monday, classic, easy, 1000, false);
    countSolve(statistics, classic, easy, 1000, false, monday + 1);
    countSolve(statistics, classic, easy, 1000, false, monday + 2);
    countDailySolve(statistics, monday + 2, classic, easy, 1000, false);
    EXPECT_EQ(statistics.days.currentOn(monday + 2), 3u);
    EXPECT_EQ(statistics.dailyRun.currentOn(monday + 2), 1u) << "a day without the daily puzzle broke nothing";
    EXPECT_EQ(statistics.dailyRun.longest, 1u);
}

// A puzzle of the day solved: its day, kind, time and whether helped.
struct DailyStep {
    int32_t day;
    PuzzleKind kind = classic;
    uint32_t milliseconds = 60000;
    bool helped = false;
};

struct DailyCase {
    const char* name;
    std::vector<DailyStep> steps;
    int32_t today;
    std::vector<int32_t> daysKept; // the record's days, in its order
    LevelFigures expected;
};

// Started is 0 throughout, since a daily solve counts no start. Days are kept in ascending order,
// whatever order they were solved in, and a day may appear once for each kind. In the last case
// monday is exactly dailyRecordDays old and drops out; the longest run of 2 that it belonged to
// remains, though solved, best, median and mean cover the two puzzles still kept.
const DailyCase dailyCases[] = {
    {"one day", {{monday}}, monday, {monday}, figures(0, 1, 1, 60000, 60000, 60000, 1, 1)},
    {"two kinds on one day are one day of the run",
     {{monday}, {monday, PuzzleKind::Chaos, 30000}}, monday, {monday, monday},
     figures(0, 2, 2, 30000, 30000, 45000, 1, 1)},
    {"a day's puzzle solved again counts once, the first time stands",
     {{monday, classic, 90000}, {monday, classic, 10000}}, monday, {monday},
     figures(0, 1, 1, 90000, 90000, 90000, 1, 1)},
    {"the next days lengthen the run, across midnight", {{monday}, {monday + 1}, {monday + 2}}, monday + 3,
     {monday, monday + 1, monday + 2}, figures(0, 3, 3, 60000, 60000, 60000, 3, 3)},
    {"a missed day breaks the run", {{monday}, {monday + 1}, {monday + 3}}, monday + 3,
     {monday, monday + 1, monday + 3}, figures(0, 3, 3, 60000, 60000, 60000, 1, 2)},
    {"a run not kept up today nor yesterday is over", {{monday}, {monday + 1}}, monday + 3,
     {monday, monday + 1}, figures(0, 2, 2, 60000, 60000, 60000, 0, 2)},
    {"a helped day's puzzle counts, but not for the best",
     {{monday, classic, 20000, true}, {monday + 1, classic, 50000}}, monday + 1, {monday, monday + 1},
     figures(0, 2, 1, 50000, 20000, 35000, 2, 2)},
    {"an earlier day's puzzle finished later takes its place, the run unchanged",
     {{monday + 5}, {monday + 2, PuzzleKind::Random}}, monday + 5, {monday + 2, monday + 5},
     figures(0, 2, 2, 60000, 60000, 60000, 1, 1)},
    {"days out of the record's reach are dropped",
     {{monday}, {monday + 1}, {monday + dailyRecordDays}}, monday + dailyRecordDays,
     {monday + 1, monday + dailyRecordDays}, figures(0, 2, 2, 60000, 60000, 60000, 1, 2)},
};

TEST(CountingRules, ThePuzzlesOfTheDayKeepTheirOwnRecord)
{
    for (const DailyCase& test : dailyCases) {
        SCOPED_TRACE(test.name);
        GameStatistics statistics;
        // The level is the same for all steps, so day and kind decide whether a solve is a repeat.
        for (const DailyStep& step : test.steps)
            countDailySolve(statistics, step.day, step.kind, Difficulty::Hard, step.milliseconds, step.helped);
        std::vector<int32_t> days;
        for (const DailySolve& solve : statistics.daily)
            days.push_back(solve.day);
        EXPECT_EQ(days, test.daysKept);
        expectFigures(dailyFigures(statistics, test.today), test.expected);
        EXPECT_EQ(statistics.solvedCount, 0u) << "a day's puzzle is counted in its row by countSolve alone";
    }
}

TEST(CountingRules, ASolveAfterTheRecordWasClearedMidGameCountsItsStart)
{
    GameStatistics statistics;
    // With no start recorded, the solve adds one itself, so that solved does not exceed started;
    // the statistics file refuses a record where it does.
    countSolve(statistics, classic, easy, 1000, false, monday);
    EXPECT_EQ(statistics.row(classic, easy).started, 1u);
}

// Three kinds and levels: the total sums them, keeps the fastest, orders
// the latest games of all rows and takes the run of any game solved.
GameStatistics mixedRecord()
{
    GameStatistics statistics;
    countStart(statistics, classic, easy);
    countSolve(statistics, classic, easy, 120500, false, monday);
    countStart(statistics, PuzzleKind::Chaos, Difficulty::Hard);
    // Solved with a hint, this game adds to the times and the run but not to the best or the
    // unaided count.
    countSolve(statistics, PuzzleKind::Chaos, Difficulty::Hard, 600000, true, monday + 1);
    // Started and left unsolved, so its row has no times and it is missing from the list of solved
    // games.
    countStart(statistics, PuzzleKind::Random, Difficulty::Normal);
    countStart(statistics, classic, easy);
    countSolve(statistics, classic, easy, 90250, false, monday + 2);
    return statistics;
}

TEST(Total, SumsTheRowsAndOrdersTheirGames)
{
    const LevelStatistics total = totalStatistics(mixedRecord());
    EXPECT_EQ(total.started, 4u);
    EXPECT_EQ(total.solved, 3u);
    EXPECT_EQ(total.solvedUnaided, 2u);
    EXPECT_EQ(total.bestMilliseconds, 90250u);
    ASSERT_EQ(total.recent.size(), 3u);
    // Numbers run through the whole record, not through each row: Classic Easy holds games 1 and
    // 3, and the Chaos game is number 2 between them.
    EXPECT_EQ(total.recent[0].number, 1u);
    EXPECT_EQ(total.recent[1].number, 2u);
    EXPECT_EQ(total.recent[1].milliseconds, 600000u);
    EXPECT_EQ(total.recent[2].number, 3u);
    EXPECT_EQ(figuresOf(total, monday + 2).currentRun, 3u) << "a day of any kind and level keeps the run";
    // Classic Easy was solved on monday and monday + 2. The day between belongs to Chaos, so this
    // row's run is 1 where the total's is 3.
    EXPECT_EQ(figuresOf(mixedRecord().row(classic, easy), monday + 2).currentRun, 1u);
}

TEST(Dates, DayNumbersReadAsCalendarDates)
{
    // Covers day 0, a day before it, the step from February to March in a common year (31 + 28 =
    // 59), a leap day and a new year.
    const struct {
        int32_t day;
        const char* date;
    } cases[] = {{0, "1970-01-01"}, {-1, "1969-12-31"}, {59, "1970-03-01"}, {11016, "2000-02-29"},
                 {20000, "2024-10-04"}, {20819, "2027-01-01"}};
    for (const auto& test : cases)
        EXPECT_EQ(dateOfDay(test.day), test.date) << test.day;
}

TEST(Dates, LocalMidnightStartsTheNextDay)
{
    std::tm lastSecond{};
    // std::tm counts years from 1900 and months from 0, so 11 is December.
    lastSecond.tm_year = 2026 - 1900;
    lastSecond.tm_mon = 11;
    lastSecond.tm_mday = 31;
    lastSecond.tm_hour = 23;
    lastSecond.tm_min = 59;
    lastSecond.tm_sec = 59;
    // A negative value leaves it to mktime to find out whether summer time applies, so the test
    // holds in whatever time zone it runs.
    lastSecond.tm_isdst = -1;
    const std::time_t moment = std::mktime(&lastSecond);
    EXPECT_EQ(dateOfDay(localDay(moment)), "2026-12-31");
    EXPECT_EQ(dateOfDay(localDay(moment + 1)), "2027-01-01");
}

TEST(Csv, OneRowPerKindAndLevelThenAllOfThemThenTheDailyPuzzles)
{
    const std::string csv = statisticsCsv(mixedRecord(), monday + 2);
    const std::string header = "kind,level,started,solved,solved_unaided,best_seconds,median_seconds,mean_seconds,"
                               "current_day_run,longest_day_run\n";
    ASSERT_EQ(csv.compare(0, header.size(), header), 0) << csv;
    // The newline at either end ties the match to a whole line. The mean is (120.500 + 90.250) / 2
    // = 105.375, the median the lower of the two.
    EXPECT_NE(csv.find("\nClassic,Easy,2,2,2,90.250,90.250,105.375,1,1\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nRandom,Normal,1,0,0,,,,0,0\n"), std::string::npos) << "nothing solved: empty times";
    EXPECT_NE(csv.find("\nChaos,Hard,1,1,0,,600.000,600.000,1,1\n"), std::string::npos)
        << "a hinted game has no best";
    // The three times sum to 810.750 seconds, a third of which is 270.250. These two rows must
    // close the text, so they are compared from its end.
    const std::string all = "\nall,all,4,3,2,90.250,120.500,270.250,3,3\n";
    const std::string daily = "daily,all,,0,0,,,,0,0\n";
    EXPECT_EQ(csv.compare(csv.size() - all.size() - daily.size(), all.size() + daily.size(), all + daily), 0)
        << csv;
    int lines = 0;
    for (char c : csv)
        lines += c == '\n';
    // One header, a row for each kind and level even where nothing was played, and the two closing
    // rows.
    EXPECT_EQ(lines, 1 + statisticsKindCount * difficultyCount + 2);

    GameStatistics withDaily = mixedRecord();
    countDailySolve(withDaily, monday + 1, classic, Difficulty::Normal, 200000, false);
    countDailySolve(withDaily, monday + 2, PuzzleKind::Chaos, Difficulty::Hard, 100500, true);
    const std::string dailyCsv = statisticsCsv(withDaily, monday + 3);
    // The helped 100.500 lowers the median and the mean but not the best, which stays 200.000. The
    // run of two days still stands on monday + 3, the day after the last puzzle.
    const std::string dailyRow = "\ndaily,all,,2,1,200.000,100.500,150.250,2,2\n";
    EXPECT_EQ(dailyCsv.compare(dailyCsv.size() - dailyRow.size(), dailyRow.size(), dailyRow), 0) << dailyCsv;
}

TEST(Csv, OneRowPerSolvedGameInTheOrderSolved)
{
    // Both Classic rows keep their place around the Chaos one: the order is that of solving, not
    // of kind. A hinted game reads "no" under unaided.
    EXPECT_EQ(solvedGamesCsv(mixedRecord()), "kind,level,game,date,seconds,unaided\n"
                                             "Classic,Easy,1,2024-10-04,120.500,yes\n"
                                             "Chaos,Hard,2,2024-10-05,600.000,no\n"
                                             "Classic,Easy,3,2024-10-06,90.250,yes\n");
    EXPECT_EQ(solvedGamesCsv(GameStatistics{}), "kind,level,game,date,seconds,unaided\n");
}

TEST(Csv, OneRowPerPuzzleOfTheDayByDayAndKind)
{
    GameStatistics statistics;
    // Entered out of order on purpose: the earlier day comes last, and Chaos comes before Classic.
    // The rows come out by day, then in the order of the kinds, which is not alphabetical.
    countDailySolve(statistics, monday + 1, PuzzleKind::Chaos, Difficulty::Normal, 300000, true);
    countDailySolve(statistics, monday + 1, classic, Difficulty::Normal, 200250, false);
    // Three decimals keep each millisecond, so this prints as 99.999 and is not rounded to 100.
    countDailySolve(statistics, monday, PuzzleKind::Random, easy, 99999, false);
    EXPECT_EQ(dailyGamesCsv(statistics), "date,kind,level,seconds,unaided\n"
                                         "2024-10-04,Random,Easy,99.999,yes\n"
                                         "2024-10-05,Classic,Normal,200.250,yes\n"
                                         "2024-10-05,Chaos,Normal,300.000,no\n");
    EXPECT_EQ(dailyGamesCsv(GameStatistics{}), "date,kind,level,seconds,unaided\n");
}

} // namespace
