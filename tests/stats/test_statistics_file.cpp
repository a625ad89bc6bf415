// The record of games as a file: the text round trip of a full record, the
// first version's text read still, the refusal of texts the game cannot
// have written (each named by its reason, the puzzles of the day's among them),
// and the stored file: missing, saved and loaded, and a bad one set aside as
// ".bad" with counting starting afresh.
#include "stats/statistics_file.h"
#include "stats/statistics_store.h"

#include "platform/state_files.h"
#include "tests/support/process_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Builds one rich record, writes it as text and checks that the reader gives back the same record,
// or refuses a damaged text with a fitting reason and leaves the caller's record alone. Damaged
// texts are made by withLine, which swaps one line of the good text, so many cases depend on the
// exact numbers produced here. The store tests then pass the same record through the real file
// path, and each removes the files it wrote, since the first of them needs to start without one.
GameStatistics fullRecord()
{
    GameStatistics statistics;
    for (int game = 0; game < 70; ++game) {
        // Kinds change with each game and levels after each round of kinds, so the games spread
        // over many rows.
        const auto kind = static_cast<PuzzleKind>(game % statisticsKindCount);
        const auto level = static_cast<Difficulty>(game / statisticsKindCount % 3);
        countStart(statistics, kind, level);
        // Game numbers in the text start at 1, so number 14 is made with game = 13: day 19990 + 4
        // = 19994, time 40000 + 997 * 13 = 52961. Every fourth game is helped, beginning with the
        // first.
        countSolve(statistics, kind, level, 40000 + 997u * game, game % 4 == 0, 19990 + game / 3);
    }
    for (int game = 0; game < 60; ++game) {
        countStart(statistics, PuzzleKind::Classic, Difficulty::Easy);
        // Sixty games in one row exceed the fifty it keeps, so the text must carry totals that its
        // listed games no longer add up to. Day -3 adds a negative day and a clock set back.
        countSolve(statistics, PuzzleKind::Classic, Difficulty::Easy, 300000 - game, false, -3);
    }
    // A start without a solve, so that started and solved differ in this row.
    countStart(statistics, PuzzleKind::Chaos, Difficulty::Easy);
    // Puzzles of the day on six days in a row, two kinds on one of them.
    for (int day = 0; day < 6; ++day)
        countDailySolve(statistics, 19990 + day, PuzzleKind::Classic, static_cast<Difficulty>(day % 3),
                        100000 + 1000u * day, day == 2);
    countDailySolve(statistics, 19992, PuzzleKind::Random, Difficulty::Normal, 200000, false);
    // Moves the last day of the daily run past the newest puzzle, 19995. The reader has to accept
    // such a gap, while a puzzle later than the run's last day is refused.
    statistics.dailyRun.add(20000);
    return statistics;
}

// A record as the first version of the file held it: no puzzles of the day.
GameStatistics firstVersionRecord()
{
    GameStatistics statistics = fullRecord();
    // The daily run itself stays, because the first version's text holds it as well.
    statistics.daily.clear();
    return statistics;
}

bool reads(const std::string& text, GameStatistics& statistics, std::string& reason)
{
    return readStatisticsText(text.data(), text.size(), statistics, reason);
}

TEST(StatisticsText, AFullRecordAndAnEmptyOneReadBackExactly)
{
    for (const GameStatistics& written : {fullRecord(), GameStatistics{}}) {
        const std::string text = writeStatisticsText(written);
        GameStatistics read;
        std::string reason;
        ASSERT_TRUE(reads(text, read, reason)) << reason << "\n" << text;
        EXPECT_TRUE(read == written);
        // Writing the record again must give the same text, so each record has a single written
        // form.
        EXPECT_EQ(writeStatisticsText(read), text);
    }
}

TEST(StatisticsText, TheFirstVersionsTextIsReadStill)
{
    std::string text = writeStatisticsText(firstVersionRecord());
    ASSERT_EQ(text.compare(0, 23, "umbergrid statistics 2\n"), 0);
    // Index 21 is the version digit, after "umbergrid", a space, "statistics" and a space. With no
    // puzzles of the day, that digit is all that has to change.
    text[21] = '1';
    GameStatistics read;
    std::string reason;
    ASSERT_TRUE(reads(text, read, reason)) << reason;
    EXPECT_TRUE(read == firstVersionRecord());
}

// The text with one line replaced (or, with an empty replacement, taken
// out): of the full record, or of the given one.
std::string withLine(const std::string& start, const std::string& replacement,
                     const GameStatistics& record = fullRecord())
{
    std::istringstream lines(writeStatisticsText(record));
    std::string line, text;
    bool done = false;
    while (std::getline(lines, line)) {
        // Replaces the first line that begins this way. "daily" is also the beginning of each
        // "dailygame" line, so the cases that change the run rely on its line coming first.
        if (!done && line.compare(0, start.size(), start) == 0) {
            done = true;
            if (!replacement.empty())
                text += replacement + '\n';
            continue;
        }
        text += line + '\n';
    }
    // A prefix that matches nothing would leave the text good and the case pointless, so it is
    // reported here.
    EXPECT_TRUE(done) << start;
    return text;
}

TEST(StatisticsText, ATextTheGameCannotHaveWrittenIsRefusedAndChangesNothing)
{
    const std::string good = writeStatisticsText(fullRecord());
    // Most replacements change one field of a true line, so that a single rule is broken. Game 14
    // becomes game 3 with its day and time kept; game 2 becomes 1000, though 70 + 60 = 130 games
    // were solved. Day 19999 breaks the order of the puzzles yet stays within the daily run, which
    // ends on 20000. A "-" stands where a run has no last day.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "the record ends early"},
        {"another file", "hello\n", "not a record of games"},
        {"a later version", withLine("umbergrid", "umbergrid statistics 3"), "a version this game cannot read"},
        {"cut short", good.substr(0, good.size() / 2), "line"},
        {"without its end", withLine("end", ""), "the record ends early"},
        {"without the last newline", good.substr(0, good.size() - 1), "cut short"},
        {"something after the end", good + "end\n", "something follows the end"},
        {"a carriage return", withLine("solved", "solved 130\r"), "a character the game does not write"},
        {"two spaces", withLine("solved", "solved  130"), "a stray space"},
        {"a word for a number", withLine("solved", "solved many"), "a number the game does not write"},
        {"a huge number", withLine("solved", "solved 99999999999999999999999"), "out of range"},
        {"a leading zero", withLine("solved", "solved 0130"), "a number the game does not write"},
        {"a negative count", withLine("solved", "solved -1"), "out of range"},
        {"a run longer than the longest", withLine("days", "days 20000 5 3"), "a run of days that cannot be"},
        {"a run without its day", withLine("daily", "daily - 1 1"), "a run of days that cannot be"},
        {"an unknown kind", withLine("row 0 0", "row 7 0 1 0 0 0 0 - 0 0"), "a kind or level"},
        {"an unknown level", withLine("row 0 0", "row 0 99 1 0 0 0 0 - 0 0"), "a kind or level"},
        {"a row of nothing", withLine("row 1 1", "row 1 1 0 0 0 0 0 - 0 0"), "holds nothing"},
        {"a row twice", withLine("row 1 1", "row 0 0 1 0 0 0 0 - 0 0"), "a kind and level twice"},
        {"more solved than started", withLine("row 2 2", "row 2 2 0 1 0 0 1000 20000 1 1"), "more games solved"},
        {"a best time without an unaided game", withLine("row 2 2", "row 2 2 1 0 0 500 0 - 0 0"), "a best time"},
        {"a game out of order", withLine("game 14 ", "game 3 19994 52961 1"), "out of order"},
        {"a game numbered past the solved", withLine("game 2 ", "game 1000 19990 40997 1"), "past the games"},
        {"a game neither helped nor not", withLine("game 2 ", "game 2 19990 40997 2"), "neither unaided"},
        {"a game faster than the best", withLine("game 5 ", "game 5 19991 1 1"), "faster than the best"},
        {"a puzzle of the day of no kind", withLine("dailygame 19991", "dailygame 19991 3 1 101000 1"),
         "a kind or level"},
        {"a puzzle of the day of no level", withLine("dailygame 19991", "dailygame 19991 0 9 101000 1"),
         "a kind or level"},
        {"a puzzle of the day neither helped nor not", withLine("dailygame 19991", "dailygame 19991 0 1 101000 7"),
         "neither unaided"},
        {"a day's puzzle of a kind twice", withLine("dailygame 19992 1", "dailygame 19992 0 2 200000 1"),
         "out of order or twice"},
        {"puzzles of the day out of order", withLine("dailygame 19991", "dailygame 19999 0 1 101000 1"),
         "out of order or twice"},
        {"a puzzle of the day out of reach", withLine("dailygame 19990", "dailygame 19629 0 0 100000 1"),
         "older than the record keeps"},
        {"a puzzle of the day after the daily run", withLine("daily", "daily 19994 5 5"), "past the daily run"},
        {"puzzles of the day without a daily run", withLine("daily", "daily - 0 0"), "past the daily run"},
        {"a puzzle of the day in the first version",
         withLine("umbergrid", "umbergrid statistics 1"), "\"end\" line was expected"},
        {"a short line of a puzzle of the day", withLine("dailygame 19991", "dailygame 19991 0 1 101000"),
         "a \"dailygame\" line was expected"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        GameStatistics statistics;
        // The record is given some content first, so that a reader which cleared or partly filled
        // it before refusing would be noticed.
        countStart(statistics, PuzzleKind::Random, Difficulty::Hard);
        const GameStatistics before = statistics;
        std::string reason;
        EXPECT_FALSE(reads(test.text, statistics, reason));
        EXPECT_NE(reason.find(test.reason), std::string::npos) << reason;
        EXPECT_TRUE(statistics == before);
    }
}

std::string statisticsPath()
{
    return stateFilePath(statisticsFileName, GameFolder::Data);
}

TEST(StatisticsStore, NoFileIsAFreshRecordAndASavedOneComesBack)
{
    // Needs a data folder without a statistics file; a missing file counts as an empty record.
    EXPECT_TRUE(loadStatistics() == GameStatistics{});
    ASSERT_TRUE(saveStatistics(fullRecord()));
    EXPECT_NE(statisticsPath().find("umbergrid"), std::string::npos);
    EXPECT_TRUE(loadStatistics() == fullRecord());
    std::remove(statisticsPath().c_str());
}

TEST(StatisticsStore, TheFileLivesInTheDataFolder)
{
#ifdef _WIN32
    EXPECT_EQ(dataFolder(), stateFolder()) << "beside the kept game";
#else
    // Copied into strings at once, because the pointer from getenv may no longer hold after the
    // environment is changed.
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setEnvironmentVariable("XDG_DATA_HOME", "/somewhere/data", true);
    // EXPECT, not ASSERT: a failure must not leave the test before the variables are put back
    // below.
    EXPECT_EQ(statisticsPath(), "/somewhere/data/umbergrid/statistics");
    unsetEnvironmentVariable("XDG_DATA_HOME");
    setEnvironmentVariable("HOME", "/home/player", true);
    EXPECT_EQ(statisticsPath(), "/home/player/.local/share/umbergrid/statistics");
    setEnvironmentVariable("XDG_DATA_HOME", savedData.c_str(), true);
    setEnvironmentVariable("HOME", savedHome.c_str(), true);
#endif
}

TEST(StatisticsStore, ABadFileIsSetAsideWithOneLineAndCountingStartsAfresh)
{
    ASSERT_TRUE(saveStatistics(fullRecord()));
    const std::string bad = writeStatisticsText(fullRecord()).substr(0, 500);
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // it is loaded. Binary mode keeps the bytes unchanged for the comparison with the ".bad" file.
    std::ofstream(statisticsPath(), std::ios::binary | std::ios::trunc) << bad;
    testing::internal::CaptureStderr();
    const GameStatistics loaded = loadStatistics();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(loaded == GameStatistics{});
    // Position 0 means that nothing is printed before the message; the newline count below shows
    // that nothing follows it on another line.
    EXPECT_EQ(said.find("umbergrid: cannot use the statistics \"" + statisticsPath() + "\": line "), 0u) << said;
    EXPECT_NE(said.find("kept as \"" + statisticsPath() + ".bad\""), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    std::ifstream aside(statisticsPath() + ".bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), bad) << "nothing of it is lost";
    // The bad file was moved, not copied, so the next load finds none and starts afresh quietly.
    EXPECT_FALSE(std::ifstream(statisticsPath()).good());

    // One byte over the limit is refused for its length, and this time a ".bad" file from the
    // first half already exists.
    std::ofstream(statisticsPath(), std::ios::binary | std::ios::trunc) << std::string(statisticsMaxSize + 1, 'x');
    testing::internal::CaptureStderr();
    EXPECT_TRUE(loadStatistics() == GameStatistics{});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("too long"), std::string::npos);
    std::remove(statisticsPath().c_str());
    std::remove((statisticsPath() + ".bad").c_str());
}

} // namespace
