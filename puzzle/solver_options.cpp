// Reading the solver's command line.
#include "puzzle/solver_options.h"

#include <cerrno>
#include <cstdlib>
#include <strings.h>

#ifndef UMBERGRID_VERSION
#define UMBERGRID_VERSION "unknown"
#endif

namespace {

SolverCommand refuse(std::string error)
{
    SolverCommand command;
    command.action = SolverAction::Refuse;
    command.error = std::move(error);
    return command;
}

bool readNumber(const char* text, uint64_t& value)
{
    if (text[0] < '0' || text[0] > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long number = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    value = number;
    return true;
}

// The value 0 ... count-1 whose name (as puzzleKindName or difficultyName
// gives it) the text is, in any letter case; -1 for none.
template <class Name>
int indexOfName(const char* text, int count, Name name)
{
    for (int i = 0; i < count; ++i)
        if (strcasecmp(text, name(i)) == 0)
            return i;
    return -1;
}

// KIND DIFFICULTY N [SEED] from argv[at] on; `at` moves past them.
std::string readGenerate(int argc, const char* const* argv, int& at, SolverCommand& command)
{
    if (at + 3 > argc)
        return "--generate needs KIND DIFFICULTY N (try --help)";
    const int kind = indexOfName(argv[at], 3, [](int i) { return puzzleKindName(static_cast<PuzzleKind>(i)); });
    if (kind < 0)
        return std::string("'") + argv[at] + "' is not a kind: choose classic, random or chaos";
    const int difficulty = indexOfName(argv[at + 1], 5, [](int i) { return difficultyName(static_cast<Difficulty>(i)); });
    if (difficulty < 0)
        return std::string("'") + argv[at + 1] + "' is not a difficulty: choose easy, normal, hard, expert or extreme";
    if (!readNumber(argv[at + 2], command.count))
        return std::string("'") + argv[at + 2] + "' is not a number of puzzles";
    command.kind = static_cast<PuzzleKind>(kind);
    command.difficulty = static_cast<Difficulty>(difficulty);
    at += 3;
    if (at < argc && argv[at][0] != '-') {
        if (!readNumber(argv[at], command.seed))
            return std::string("'") + argv[at] + "' is not a seed (a whole number)";
        command.seeded = true;
        ++at;
    }
    command.action = SolverAction::Generate;
    return "";
}

} // namespace

SolverCommand parseSolverCommand(int argc, const char* const* argv)
{
    SolverCommand command;
    for (int at = 1; at < argc;) {
        const std::string argument = argv[at++];
        if (argument == "-h" || argument == "--help") {
            command.action = SolverAction::ShowHelp;
            return command;
        }
        if (argument == "--version") {
            command.action = SolverAction::ShowVersion;
            return command;
        }
        if (argument == "--steps") {
            command.steps = true;
        } else if (argument == "--generate" && command.action != SolverAction::Generate) {
            const std::string error = readGenerate(argc, argv, at, command);
            if (!error.empty())
                return refuse(error);
        } else {
            return refuse("unknown option '" + argument + "' (try --help)");
        }
    }
    if (command.steps && command.action == SolverAction::Generate)
        return refuse("--steps does not go with --generate");
    return command;
}

const char* solverUsageText()
{
    return "Usage: umbergrid-solver [--steps]\n"
           "       umbergrid-solver --generate KIND DIFFICULTY N [SEED]\n"
           "\n"
           "Solves Sudoku puzzles by logic, as a player would, and grades each by the\n"
           "hardest technique it needed. Reads one puzzle a line from the standard\n"
           "input: 81 cells row by row (1-9 a given, . or 0 an open cell), optionally\n"
           "a space and 81 zone labels 1-9 (without them the 3 x 3 boxes). Prints one\n"
           "line for each: 'solved GRADE SOLUTION', 'several-solutions', 'no-solution'\n"
           "or 'invalid REASON'.\n"
           "\n"
           "  --steps              print each step first: 'step TECHNIQUE EFFECT...',\n"
           "                       an effect rRcC=D (a placement) or rRcC-D (a\n"
           "                       candidate removed)\n"
           "  --generate KIND DIFFICULTY N [SEED]\n"
           "                       print N puzzles of the game's generator with their\n"
           "                       zones; KIND classic, random or chaos, DIFFICULTY\n"
           "                       easy, normal, hard, expert (a technique beyond\n"
           "                       singles and locked candidates needed) or extreme\n"
           "                       (one beyond subsets and the X-wing); a SEED\n"
           "                       repeats a run\n"
           "  -h, --help           show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Techniques, easiest first: naked-single, hidden-single, locked-candidates,\n"
           "naked-pair, hidden-pair, naked-triple, hidden-triple, naked-quad,\n"
           "hidden-quad, x-wing, swordfish, jellyfish, xy-wing, xyz-wing, x-chain,\n"
           "xy-chain, alternating-chain, and guess when no technique applies.\n";
}

const char* solverVersionText()
{
    return "umbergrid-solver " UMBERGRID_VERSION;
}
