// Fuzz target: the record of games read from any file, as the game reads it
// at start. A text the reader takes is a consistent record (no row solved
// more than started, no kept game past the games solved, at most fifty a
// row, runs of days that can be, the puzzles of the day in order and within
// reach), and written again it gives the same text (a version 1 text comes
// back as version 2, the rest the same);
// its figures and printouts can be drawn without fault. A refused text
// names a reason and leaves the record in memory as it was; the loader sets
// such a file aside and starts afresh.
#include "platform/state_files.h"
#include "stats/statistics_csv.h"
#include "stats/statistics_file.h"
#include "stats/statistics_store.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkRecord(const GameStatistics& statistics)
{
    for (const auto& kindRows : statistics.rows)
        for (const LevelStatistics& row : kindRows) {
            check(row.solvedUnaided <= row.solved && row.solved <= row.started);
            check(row.recent.size() <= recentGameLimit && row.recent.size() <= row.solved);
            for (const SolvedGame& game : row.recent)
                check(game.number >= 1 && game.number <= statistics.solvedCount);
            check(row.days.current <= row.days.longest);
        }
    for (std::size_t i = 1; i < statistics.daily.size(); ++i)
        check(statistics.daily[i - 1].day <= statistics.daily[i].day);
    check(statistics.daily.size() <= static_cast<std::size_t>(dailyRecordDays) * statisticsKindCount);
    dailyFigures(statistics, 20000);
    const LevelStatistics total = totalStatistics(statistics);
    check(total.recent.size() <= recentGameLimit);
    figuresOf(total, 0);
    statisticsCsv(statistics, 20000);
    solvedGamesCsv(statistics);
    dailyGamesCsv(statistics);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const bool dataHomeSet = [] {
        setenv("XDG_DATA_HOME", scratchFolder().c_str(), 1);
        return true;
    }();
    (void)dataHomeSet;
    const char* text = reinterpret_cast<const char*>(data);
    GameStatistics statistics;
    countStart(statistics, PuzzleKind::Chaos, Difficulty::Normal);
    const GameStatistics before = statistics;
    std::string reason;
    if (readStatisticsText(text, size, statistics, reason)) {
        checkRecord(statistics);
        std::string expected(text, size);
        const std::string firstVersion = "umbergrid statistics 1\n";
        if (expected.compare(0, firstVersion.size(), firstVersion) == 0)
            expected[firstVersion.size() - 2] = '2';
        check(writeStatisticsText(statistics) == expected);
    } else {
        check(!reason.empty());
        check(statistics == before);
    }
    // The same bytes as the stored file: taken as read, or set aside.
    writeStateFile(statisticsFileName, data, size, true, nullptr, GameFolder::Data);
    const GameStatistics loaded = loadStatistics();
    check(loaded == (reason.empty() ? statistics : GameStatistics{}));
    return 0;
}
