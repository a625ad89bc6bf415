// Reading, refusing and writing the file of the record of games.
#include "stats/statistics_store.h"

#include "platform/state_files.h"
#include "stats/statistics_file.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Path is worked out before the move, so the message names the original place and the kept copy is
// that same path with .bad added.
void refuse(const std::string& reason)
{
    const std::string path = stateFilePath(statisticsFileName, GameFolder::Data);
    // The move happens while the message is put together, because the line has to tell which of
    // the two outcomes came about.
    const std::string kept = setStateFileAside(statisticsFileName, GameFolder::Data)
        ? "it is kept as \"" + path + ".bad\""
        : std::string("it could not be set aside");
    std::fprintf(stderr, "umbergrid: cannot use the statistics \"%s\": %s; %s and counting starts afresh\n",
                 path.c_str(), reason.c_str(), kept.c_str());
}

} // namespace

GameStatistics loadStatistics()
{
    GameStatistics statistics;
    std::vector<unsigned char> bytes;
    std::string reason;
    switch (readStateFile(statisticsFileName, statisticsMaxSize, bytes, reason, GameFolder::Data)) {
    // No file is the ordinary first start, so nothing is said.
    case StateFileRead::Missing:
        break;
    case StateFileRead::Read:
        // A refused text leaves statistics as constructed above, so the caller gets a whole record
        // or an empty one, not a half-read mixture.
        if (!readStatisticsText(reinterpret_cast<const char*>(bytes.data()), bytes.size(), statistics, reason))
            refuse(reason);
        break;
    case StateFileRead::TooLong:
        refuse("the file is too long");
        break;
    case StateFileRead::NotAFile:
    case StateFileRead::Failed:
        refuse(reason);
        break;
    }
    return statistics;
}

bool saveStatistics(const GameStatistics& statistics)
{
    const std::string text = writeStatisticsText(statistics);
    return writeStateFile(statisticsFileName, text.data(), text.size(), true, nullptr, GameFolder::Data);
}
