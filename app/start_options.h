// The command line: the puzzle kind and difficulty to start with, a puzzle
// to play at once, the
// record of games printed for a spreadsheet, and the usual --help and
// --version.
#pragma once

#include <string>

// What the player asked for at start; -1 leaves the profile's own choice.
struct StartOptions {
    int kind = -1;       // PuzzleKind: 0 Classic, 1 Random, 2 Chaos
    int difficulty = -1; // Difficulty: a row of the table of levels
    // The stock of ready puzzles is kept (the whole-game tests leave it out
    // unless they ask for it, so that their puzzles follow their seeds).
    bool puzzleStock = true;
};

enum class StartAction {
    Run,         // start the game with the options
    ShowHelp,    // print the usage and stop
    ShowVersion, // print the version and stop
    PrintStatistics, // print the figures of every kind and level as CSV and stop
    PrintGames,  // print the solved games the record keeps as CSV and stop
    PrintDaily,  // print the puzzles of the day the record keeps as CSV and stop
    Refuse,      // a bad option or value: say why and stop with status 2
};

struct CommandLine {
    StartAction action = StartAction::Run;
    StartOptions options;
    std::string puzzle; // a puzzle code or line to play at once; "" for none
    std::string error; // one line, for Refuse
};

// Reads the arguments after the program name. Options take their value as
// the next argument or after "=": --kind classic|random|chaos,
// --difficulty and a level's word (values in any letter case), --puzzle and
// a code or puzzle line that can be played; -h, --help;
// --version; --statistics, and --games (with or without --statistics) for
// the solved games. The first bad argument decides.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage text for --help, ending in a newline.
const char* usageText();
// "Umbergrid <version>".
const char* versionText();

// The options the program was started with; the application applies them
// to the profile when it starts.
extern StartOptions startOptions;
// The puzzle the program was started with, played once the menu is up.
extern std::string startPuzzle;
