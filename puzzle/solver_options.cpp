// Reading the solver's command line.
#include "puzzle/solver_options.h"

#include "puzzle/solving_step.h"

#include <cerrno>
#include <cstdlib>
#include <strings.h>
#include <vector>

#ifndef UMBERGRID_VERSION
// solverVersionText joins this to its text as adjacent literals, so a build that sets its own
// value must define it as a quoted string.
#define UMBERGRID_VERSION "unknown"
#endif

namespace {

// Turns the program's arguments into one SolverCommand. wordsOf first evens out the spelling of
// options, then parseSolverCommand walks the words with a single index that readGenerate and
// readCode move past the values they use. Those helpers return an error text, empty for success,
// and any error ends the parse through refuse, whose fresh command carries none of the options
// read so far.
SolverCommand refuse(std::string error)
{
    SolverCommand command;
    command.action = SolverAction::Refuse;
    command.error = std::move(error);
    return command;
}

// Overflow is kept apart from bad characters so that numberError can tell the user the largest
// number allowed.
enum class NumberRead { Read, NotANumber, TooLarge };

// A decimal whole number of 64 bits.
NumberRead readNumber(const std::string& text, uint64_t& value)
{
    // strtoull would accept leading blanks and signs and turn "-1" into a huge number, so anything
    // but digits is refused first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return NumberRead::NotANumber;
    // strtoull sets errno on overflow but does not clear it on success. Its overflow result is
    // also the valid number 18446744073709551615, so only a freshly cleared errno tells the two
    // apart.
    errno = 0;
    const unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return NumberRead::TooLarge;
    value = number;
    return NumberRead::Read;
}

// The refusal of a number that is not one, or too large, or "".
std::string numberError(const std::string& text, uint64_t& value, const char* what)
{
    // The value is written only when the number was read; with either error the caller's field
    // keeps what it had.
    switch (readNumber(text, value)) {
    case NumberRead::Read:
        return "";
    case NumberRead::TooLarge:
        return "'" + text + "' is too large for " + what + " (at most 18446744073709551615)";
    case NumberRead::NotANumber:
    default:
        return "'" + text + "' is not " + what + " (a whole number)";
    }
}

// Whether the text is a number with a minus sign, which is a value and not
// an option.
bool isNegativeNumber(const std::string& text)
{
    // The length test keeps a lone "-" out, as the search from position 1 would find nothing wrong
    // with it. "-5" passes, "-5x" does not.
    return text.size() > 1 && text[0] == '-' && text.find_first_not_of("0123456789", 1) == std::string::npos;
}

// The kind whose name (as puzzleKindName gives it) the text is, in any
// letter case; -1 for none.
int kindOfName(const std::string& text)
{
    // Relies on the kinds having the values 0 to 2; a new kind needs a larger bound here and a new
    // name in readGenerate's refusal.
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(text.c_str(), puzzleKindName(static_cast<PuzzleKind>(i))) == 0)
            return i;
    return -1;
}

// KIND DIFFICULTY N [SEED] from words[at] on; `at` moves past them. A
// SEED is the next word unless that is an option (a negative number is a
// bad seed, not an option).
std::string readGenerate(const std::vector<std::string>& words, size_t& at, SolverCommand& command)
{
    // For "--generate classic easy 5", at is 1 and there are four words, so 1 + 3 just fits.
    // Adding on the left avoids subtracting from an unsigned size.
    if (at + 3 > words.size())
        return "--generate needs KIND DIFFICULTY N (try --help)";
    const int kind = kindOfName(words[at]);
    if (kind < 0)
        return "'" + words[at] + "' is not a kind: choose classic, random or chaos";
    const int difficulty = difficultyOfWord(words[at + 1].c_str());
    if (difficulty < 0)
        return "'" + words[at + 1] + "' is not a difficulty: choose " + difficultyChoice();
    std::string error = numberError(words[at + 2], command.count, "a number of puzzles");
    if (!error.empty())
        return error;
    command.kind = static_cast<PuzzleKind>(kind);
    command.difficulty = static_cast<Difficulty>(difficulty);
    at += 3;
    // An option such as --with-codes is left for the main loop. "-5" is taken as a seed so that
    // its refusal speaks of a bad seed rather than an unknown option. An empty word also comes in
    // here and is refused as no number.
    if (at < words.size() && (words[at][0] != '-' || isNegativeNumber(words[at]))) {
        error = numberError(words[at], command.seed, "a seed");
        if (!error.empty())
            return error;
        // Tells a seed of 0 that was typed from no seed at all.
        command.seeded = true;
        ++at;
    }
    command.action = SolverAction::Generate;
    return "";
}

// CODE from words[at]; `at` moves past it.
std::string readCode(const std::vector<std::string>& words, size_t& at, SolverCommand& command)
{
    if (at >= words.size())
        return "--code needs a puzzle CODE (try --help)";
    std::string reason;
    if (!readPuzzleCode(words[at], command.code, reason))
        return "'" + words[at] + "': " + reason;
    ++at;
    command.action = SolverAction::ShowCode;
    return "";
}

// The arguments after the program name, "--generate=KIND" split into two
// words as the game takes "--kind=chaos".
std::vector<std::string> wordsOf(int argc, const char* const* argv)
{
    static const std::string generateWithValue = "--generate=";
    std::vector<std::string> words;
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        // rfind limited to position 0 is a test for a prefix. "--generate=chaos hard 3" becomes
        // the words --generate, chaos, hard, 3, so readGenerate needs to know only one form.
        if (argument.rfind(generateWithValue, 0) == 0) {
            words.push_back("--generate");
            words.push_back(argument.substr(generateWithValue.size()));
        } else {
            words.push_back(argument);
        }
    }
    return words;
}

// The refusal of an argument that is no option.
std::string unknownArgument(const std::string& argument)
{
    if (argument.empty() || argument[0] != '-')
        return "unexpected argument '" + argument + "': puzzles are read from the standard input (try --help)";
    return "unknown option '" + argument + "' (try --help)";
}

// "Techniques, easiest first: naked-single, ..., and guess when no
// technique applies.", broken into lines of at most 76 characters.
std::string techniqueList()
{
    std::string text, line = "Techniques, easiest first:";
    auto add = [&](const std::string& word) {
        // The 1 is the blank before the word: a line of 70 characters still takes a word of 5,
        // giving 76, while a word of 6 starts a new line.
        if (line.size() + 1 + word.size() > 76) {
            text += line + "\n";
            line = word;
        } else {
            line += " " + word;
        }
    };
    // Guess must stay the last technique and the others must be declared easiest first, because
    // this loop takes the order from the enum and leaves guess to the closing words.
    for (int t = 0; t < static_cast<int>(Technique::Guess); ++t)
        add(std::string(techniqueName(static_cast<Technique>(t))) + ",");
    for (const char* word : {"and", "guess", "when", "no", "technique", "applies."})
        add(word);
    // The line being filled has not been added to text yet, so it is joined here.
    return text + line + "\n";
}

} // namespace

SolverCommand parseSolverCommand(int argc, const char* const* argv)
{
    SolverCommand command;
    const std::vector<std::string> words = wordsOf(argc, argv);
    // The loop has no step of its own because options use up different numbers of words. The index
    // moves past the option at once, so the helpers find its first value at words[at].
    for (size_t at = 0; at < words.size();) {
        const std::string& argument = words[at++];
        // Help and version return at once, so words after them are not looked at: "--help --bogus"
        // shows the help, while "--bogus --help" is refused.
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
        } else if (argument == "--with-codes") {
            command.withCodes = true;
        } else if (argument == "--code" && command.action == SolverAction::Solve) {
            const std::string error = readCode(words, at, command);
            if (!error.empty())
                return refuse(error);
        } else if (argument == "--generate" && command.action != SolverAction::Generate) {
            const std::string error = readGenerate(words, at, command);
            if (!error.empty())
                return refuse(error);
        } else {
            return refuse(unknownArgument(argument));
        }
    }
    // Which options go together is checked after the loop, since they may come in any order:
    // --with-codes is fine before --generate.
    if (command.steps && command.action != SolverAction::Solve)
        return refuse(command.action == SolverAction::Generate ? "--steps does not go with --generate"
                                                               : "--steps does not go with --code");
    if (command.withCodes && command.action != SolverAction::Generate)
        return refuse("--with-codes goes with --generate");
    return command;
}

const char* solverUsageText()
{
    // Static, so the text is built once and the pointer returned stays valid after the call.
    static const std::string text = "Usage: umbergrid-solver [--steps]\n"
           "       umbergrid-solver --generate KIND DIFFICULTY N [SEED] [--with-codes]\n"
           "       umbergrid-solver --code CODE\n"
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
           "                       zones; KIND classic, random or chaos (also as\n"
           "                       --generate=KIND), DIFFICULTY easy, normal or hard;\n"
           "                       a SEED (0 to 18446744073709551615) repeats a run\n"
           "  --with-codes         with --generate: each puzzle's code after its line\n"
           "  --code CODE          print the line of the puzzle a code names, as the\n"
           "                       game plays it\n"
           "  -h, --help           show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n" + techniqueList();
    return text.c_str();
}

const char* solverVersionText()
{
    return "umbergrid-solver " UMBERGRID_VERSION;
}
