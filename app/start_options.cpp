// Reading the command line.
#include "app/start_options.h"

#include "puzzle/levels.h"
#include "puzzle/puzzle_text.h"

#include <cstring>
#include <strings.h>

#ifndef UMBERGRID_VERSION
// Stands in when the build defines no version. A definition from outside has to be a quoted string
// literal too, since versionText joins it to the name by placing the two literals side by side.
#define UMBERGRID_VERSION "unknown"
#endif

// Turns the program's arguments into one CommandLine value that says what to do and with which
// kind, difficulty and puzzle. parseCommandLine walks the arguments once from left to right, looks
// values up by word and leaves through refuse at the first bad one. It prints nothing and does not
// touch the two globals here, which are plain storage for the choices the application reads when
// it starts.
StartOptions startOptions;
std::string startPuzzle;

namespace {

// The position in this table is the kind's number, so the order has to follow PuzzleKind.
const char* const kindNames[] = {"classic", "random", "chaos"};

// Compares without regard to case and answers the table index: "Chaos" gives 2, an unknown word
// -1.
int kindOfName(const char* value)
{
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(value, kindNames[i]) == 0)
            return i;
    return -1;
}

// Builds a fresh result, so options read before the bad argument are dropped: "--kind chaos --foo"
// comes back with kind still -1.
CommandLine refuse(std::string error)
{
    CommandLine result;
    result.action = StartAction::Refuse;
    result.error = std::move(error);
    return result;
}

} // namespace

// Help and version return at once, so "--help --foo" shows the help while "--foo --help" is
// refused.
CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine result;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            result.action = StartAction::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = StartAction::ShowVersion;
            return result;
        }
        // A list of games (--games, --daily) goes before the figures; the
        // first list named stands.
        if (argument == "--statistics" || argument == "--games" || argument == "--daily") {
            // With "--statistics --daily --games" the action goes to PrintStatistics, then
            // PrintDaily, and stays there.
            if (result.action != StartAction::PrintGames && result.action != StartAction::PrintDaily)
                result.action = argument == "--games"   ? StartAction::PrintGames
                                : argument == "--daily" ? StartAction::PrintDaily
                                                        : StartAction::PrintStatistics;
            continue;
        }
        std::string name = argument;
        std::string value;
        bool hasValue = false;
        std::size_t equals = argument.find('=');
        // Only the first "=" splits. "--kind=" counts as having a value, an empty one, so the next
        // argument is not taken in its place.
        if (argument.compare(0, 2, "--") == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            hasValue = true;
        }
        bool isKind = name == "--kind";
        if (!isKind && name != "--difficulty" && name != "--puzzle")
            return refuse("unknown option '" + argument + "' (try --help)");
        if (!hasValue) {
            if (i + 1 >= argc)
                return refuse("option '" + name + "' needs a value (try --help)");
            // Takes the next argument whatever it looks like: "--kind --games" is refused because
            // "--games" is not a kind.
            value = argv[++i];
        }
        if (name == "--puzzle") {
            const ReadPuzzle puzzle = readPuzzleText(value);
            if (!puzzle.accepted)
                return refuse("--puzzle: the puzzle cannot be played: " + puzzle.refusal);
            // The reading above only checks the puzzle; the text itself is kept, to be read again
            // when it is played. A later --puzzle replaces an earlier one.
            result.puzzle = value;
            continue;
        }
        int index = isKind ? kindOfName(value.c_str()) : difficultyOfWord(value.c_str());
        if (index < 0)
            return refuse("'" + value + "' is not a " + (isKind ? "kind: choose classic, random or chaos"
                                                                : "difficulty: choose " + difficultyChoice()));
        (isKind ? result.options.kind : result.options.difficulty) = index;
    }
    return result;
}

const char* usageText()
{
    // The words listed here are plain text, to be kept in step with kindNames and the level words.
    return "Usage: umbergrid [--kind classic|random|chaos] [--difficulty easy|normal|hard|expert|extreme]\n"
           "                [--puzzle CODE_OR_LINE]\n"
           "\n"
           "Starts Umbergrid, the Sudoku game. The kind and difficulty given here\n"
           "replace the ones in your profile and are kept for the next start.\n"
           "\n"
           "  --kind KIND          Classic (3 x 3 boxes), Random (irregular zones)\n"
           "                       or Chaos (scattered zones)\n"
           "  --difficulty LEVEL   easy, normal, hard, expert or extreme\n"
           "  --puzzle CODE_OR_LINE\n"
           "                       play this puzzle at once: a puzzle code, or 81\n"
           "                       cells row by row (1-9, . or 0 open), optionally\n"
           "                       a space and 81 zone labels; it files no best time\n"
           "  --statistics         print the figures of your games as CSV (a row for\n"
           "                       each kind and difficulty) and exit\n"
           "  --games              print your latest solved games as CSV and exit\n"
           "  --daily              print the puzzles of the day you solved as CSV\n"
           "                       and exit\n"
           "  -h, --help           show this help and exit\n"
           "  --version            show the version and exit\n";
}

const char* versionText()
{
    return "Umbergrid " UMBERGRID_VERSION;
}
