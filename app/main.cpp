// The entry point of Umbergrid: the command line (help, version, the
// record of games as CSV), then the game.
#include "app/program.h"
#include "app/start_options.h"
#include "platform/platform.h"
#include "stats/calendar_day.h"
#include "stats/statistics_csv.h"
#include "stats/statistics_store.h"

#include <cstdio>

int main(int argc, char** argv)
{
    platformKeepErrorLog();
    CommandLine commandLine = parseCommandLine(argc, argv);
    // Every action but Run returns from inside the switch, before runProgram. Printing the records
    // therefore takes no instance lock and needs no Resources folder, and works while a game is
    // running.
    switch (commandLine.action) {
    case StartAction::ShowHelp:
        std::fputs(usageText(), stdout);
        return 0;
    case StartAction::ShowVersion:
        std::printf("%s\n", versionText());
        return 0;
    case StartAction::PrintStatistics:
        std::fputs(statisticsCsv(loadStatistics(), today()).c_str(), stdout);
        return 0;
    case StartAction::PrintGames:
        std::fputs(solvedGamesCsv(loadStatistics()).c_str(), stdout);
        return 0;
    case StartAction::PrintDaily:
        std::fputs(dailyGamesCsv(loadStatistics()).c_str(), stdout);
        return 0;
    // The reason goes to standard error, and the exit code 2 differs from the 1 that runProgram
    // returns when it cannot start.
    case StartAction::Refuse:
        std::fprintf(stderr, "umbergrid: %s\n", commandLine.error.c_str());
        return 2;
    case StartAction::Run:
        break;
    }
    // Both must be set before runProgram, which returns only once the game has ended.
    startOptions = commandLine.options;
    startPuzzle = commandLine.puzzle;
    return runProgram(platformProgramFolder());
}
