// The built umbergrid-solver run as a user runs it: puzzle lines in, one
// result line each in order (steps first with --steps), generated puzzles
// that it solves again, and the help, version and refusals with their exit
// statuses.
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Status stays -1 until a run fills it in, so an Outcome that was never set does not look like
// success.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines; // of the standard output
    std::string err;
};

// Line ends are dropped but blank lines are kept as empty strings, so stray blank output shows up
// in the counts: "a\n\nb\n" gives three lines. The final newline adds none.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Call it only from inside a running test, whose name becomes the folder, and with XDG_CONFIG_HOME
// set, since the path is built straight from it. Without input the program gets an empty standard
// input.
Outcome runSolver(const std::string& arguments, const std::string& input = "")
{
    // A folder of each test's own, as CTest runs them side by side.
    const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME"))
                            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const ProgramRun run = runProgram(UMBERGRID_SOLVER_BINARY, arguments, folder, input);
    return {run.status, linesOf(run.out), run.err};
}

struct Effect {
    int cell; // row by row, from 0
    char sign; // '=' a placement, '-' a removal
    char digit;
};

// The spellings expected both in step lines and in the help. A technique added to the solver has
// to be added here too, or readStepLine rejects its steps.
const std::set<std::string> techniques = {
    "naked-single", "hidden-single", "locked-candidates", "naked-pair", "hidden-pair", "naked-triple",
    "hidden-triple", "naked-quad", "hidden-quad", "x-wing", "swordfish", "jellyfish", "xy-wing", "xyz-wing",
    "x-chain", "xy-chain", "alternating-chain", "guess"};

// The effects of a step line "step TECHNIQUE rRcC=D rRcC-D ...", or nothing
// when the line is not one.
bool readStepLine(const std::string& line, std::vector<Effect>& effects)
{
    std::istringstream words(line);
    std::string word, technique;
    if (!(words >> word >> technique) || word != "step" || !techniques.count(technique))
        return false;
    // Cleared only once the line has proved to be a step. A later false can leave some effects
    // behind, so use the vector only after true.
    effects.clear();
    auto isDigit = [](char c) { return c >= '1' && c <= '9'; };
    while (words >> word) {
        // Each effect is exactly six characters with digits 1-9, so a 0 or a trailing comma makes
        // the whole line no step.
        if (word.size() != 6 || word[0] != 'r' || !isDigit(word[1]) || word[2] != 'c' || !isDigit(word[3])
            || (word[4] != '=' && word[4] != '-') || !isDigit(word[5]))
            return false;
        // For "r3c5=7" this is 9 * 2 + 4 = 22, the cell's place in an 81-character puzzle line.
        // The digit stays a character, so it compares directly with the board's text.
        effects.push_back({9 * (word[1] - '1') + word[3] - '1', word[4], word[5]});
    }
    // A step that places and removes nothing does not count as one.
    return !effects.empty();
}

// The same cells as the classic puzzle of test_puzzle_text.cpp, where their grade is Hidden
// single.
const std::string easy = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";
// Needs a guess.
const std::string hard = ".28.3.5..........17.6.5.84.3......7....748.....4..1.28...2.3..4....8.......4.53..";

TEST(SolverProgram, AnswersEveryLineInOrder)
{
    // Two 1s in row 1. The line is well formed, so the answer is no-solution and not invalid.
    const std::string clash = "11" + std::string(79, '.');
    // Seven lines, among them a blank one, which still gets its answer, and one of 2000
    // characters, which must not upset those after it. The bad 'x' is the 81st character before a
    // "\r\n": reporting it, and not a wrong length, shows that the '\r' is not counted. The last
    // line has no newline.
    const std::string input = easy + "\n" + std::string(81, '.') + "\n" + clash + "\n\n" + std::string(2000, '1')
                              + "\n" + easy.substr(0, 80) + "x\r\n" + hard;
    const Outcome outcome = runSolver("", input);
    // Lines that are invalid or unsolvable are answers, not failures, so the status stays 0.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.err.empty()) << outcome.err;
    ASSERT_EQ(outcome.lines.size(), 7u);
    // Searching backwards from position 0 can match only at the start, which makes rfind a test
    // for a prefix; the tests below use it the same way.
    EXPECT_EQ(outcome.lines[0].rfind("solved ", 0), 0u);
    EXPECT_EQ(outcome.lines[1], "several-solutions");
    EXPECT_EQ(outcome.lines[2], "no-solution");
    EXPECT_EQ(outcome.lines[3], "invalid wrong length: 0 characters (81, or 81, a space and 81 zone labels)");
    EXPECT_EQ(outcome.lines[4], "invalid wrong length: more than 1024 characters");
    EXPECT_EQ(outcome.lines[5], "invalid bad character 'x' at position 81 (expected a digit 1-9, . or 0)");
    EXPECT_EQ(outcome.lines[6].rfind("solved guess ", 0), 0u) << outcome.lines[6];
}

// Each puzzle's steps, applied to its givens, fill in the solution its
// result line gives, and no step removes a digit of that solution.
TEST(SolverProgram, StepsComeBeforeTheirResultAndLeadToTheSolution)
{
    const Outcome outcome = runSolver("--steps", easy + "\n" + hard + "\n");
    const std::string puzzles[] = {easy, hard};
    // Starts as the first puzzle's givens and is filled in by its steps; it moves on to the next
    // puzzle only at a result line.
    std::string board = easy;
    std::vector<std::pair<int, char>> removed;
    int results = 0, guesses = 0;
    for (const std::string& line : outcome.lines) {
        // Any line after the second result fails here, before it could be taken for a step of a
        // third puzzle.
        ASSERT_LT(results, 2) << line;
        if (line.rfind("solved ", 0) == 0) {
            // The solution is the last 81 characters, whatever stands between "solved" and it.
            const std::string solution = line.substr(line.size() - 81);
            EXPECT_EQ(board, solution);
            for (const auto& [cell, digit] : removed)
                EXPECT_NE(solution[cell], digit) << "cell " << cell;
            removed.clear();
            // Raises the count first, so results is then the index of the next puzzle; after the
            // last one there is none to load.
            if (++results < 2)
                board = puzzles[results];
            continue;
        }
        std::vector<Effect> effects;
        ASSERT_TRUE(readStepLine(line, effects)) << line;
        guesses += line.rfind("step guess ", 0) == 0;
        for (const Effect& effect : effects) {
            if (effect.sign == '=') {
                // A placement must go into an open cell, so a step that overwrites a given or
                // repeats an earlier placement fails.
                EXPECT_EQ(board[effect.cell], '.') << line;
                board[effect.cell] = effect.digit;
            } else {
                // Kept until the result line, because the solution to compare with is printed only
                // after the steps.
                removed.push_back({effect.cell, effect.digit});
            }
        }
    }
    EXPECT_EQ(results, 2);
    EXPECT_GE(guesses, 1);
}

TEST(SolverProgram, GeneratedPuzzlesRepeatWithTheirSeedAndAreSolved)
{
    const Outcome first = runSolver("--generate random hard 3 42");
    // Kind and difficulty are read in either case; the count 3 and the seed 42 are the same, so
    // the lines must be too.
    const Outcome again = runSolver("--generate Random HARD 3 42");
    EXPECT_EQ(first.status, 0);
    ASSERT_EQ(first.lines.size(), 3u);
    EXPECT_EQ(first.lines, again.lines);
    std::string input;
    for (const std::string& line : first.lines) {
        // 81 cells, a space and 81 zone labels make 163, the form the solver also reads, so the
        // lines can be fed back as they are.
        EXPECT_EQ(line.size(), 163u);
        input += line + "\n";
    }
    const Outcome solved = runSolver("", input);
    ASSERT_EQ(solved.lines.size(), 3u);
    for (const std::string& line : solved.lines)
        EXPECT_EQ(line.rfind("solved ", 0), 0u) << line;
}

// Each generated puzzle's code, printed after its line, names the same
// puzzle; a code's line is the one the game plays.
TEST(SolverProgram, CodesOfGeneratedPuzzlesPrintTheirLines)
{
    const Outcome generated = runSolver("--generate chaos normal 3 5 --with-codes");
    EXPECT_EQ(generated.status, 0) << generated.err;
    ASSERT_EQ(generated.lines.size(), 3u);
    EXPECT_EQ(runSolver("--with-codes --generate chaos normal 3 5").lines, generated.lines);
    for (const std::string& line : generated.lines) {
        // The puzzle's 163 characters, a space and a code of ten, hyphen included, as in
        // 2G00-0001S. The code therefore starts at 164.
        ASSERT_EQ(line.size(), 163u + 1 + 10) << line;
        const Outcome shown = runSolver("--code " + line.substr(164));
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.lines, std::vector<std::string>{line.substr(0, 163)});
    }
    EXPECT_EQ(runSolver("--code 2g00-0001s").lines,
              std::vector<std::string>{"546.3.2.9.89213..76.8.5..2121546..9..971.2.5483.6.41.5.6..2.7387...4691.9.157834. "
                                       "299999911299555911222755511227755561227776661337776661333448866334444888334448888"});
}

TEST(SolverProgram, GradedLevelsAreGeneratedInTheirBand)
{
    struct Level {
        const char* arguments;
        std::vector<std::string> grades; // the grades the level leaves out
    };
    const Level levels[] = {
        {"--generate chaos expert 4 7", {"naked-single", "hidden-single", "locked-candidates", "guess"}},
        {"--generate Classic EXTREME 4 7",
         {"naked-single", "hidden-single", "locked-candidates", "naked-pair", "hidden-pair", "naked-triple",
          "hidden-triple", "naked-quad", "hidden-quad", "x-wing", "guess"}},
    };
    for (const Level& level : levels) {
        const Outcome generated = runSolver(level.arguments);
        ASSERT_EQ(generated.status, 0) << level.arguments;
        ASSERT_EQ(generated.lines.size(), 4u) << level.arguments;
        std::string input;
        for (const std::string& line : generated.lines)
            input += line + "\n";
        // Looping over the member keeps the whole temporary Outcome alive until the loop ends.
        for (const std::string& result : runSolver("", input).lines) {
            ASSERT_EQ(result.rfind("solved ", 0), 0u) << result;
            // Takes the word after "solved ", which is seven characters long: in "solved guess
            // ..." the next space is at 12, so five characters are cut out.
            const std::string grade = result.substr(7, result.find(' ', 7) - 7);
            EXPECT_EQ(std::count(level.grades.begin(), level.grades.end(), grade), 0) << level.arguments << ": " << grade;
        }
    }
}

TEST(SolverProgram, HelpVersionAndRefusals)
{
    const Outcome help = runSolver("--help");
    EXPECT_EQ(help.status, 0);
    ASSERT_FALSE(help.lines.empty());
    EXPECT_EQ(help.lines[0].rfind("Usage: umbergrid-solver", 0), 0u);
    const Outcome version = runSolver("--version");
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(version.lines.size(), 1u);
    EXPECT_EQ(version.lines[0].rfind("umbergrid-solver ", 0), 0u);

    for (const char* arguments : {"--bogus", "puzzle.txt", "--generate classic", "--generate square easy 1",
                                  "--generate classic easy many", "--generate classic insane 1", "--generate classic easy 2 -3",
                                  "--steps --generate classic easy 1"}) {
        // A good puzzle waits on the standard input, so empty output shows that a refused command
        // line solves nothing.
        const Outcome refused = runSolver(arguments, easy + "\n");
        EXPECT_EQ(refused.status, 2) << arguments;
        EXPECT_TRUE(refused.lines.empty()) << arguments;
        EXPECT_EQ(refused.err.rfind("umbergrid-solver: ", 0), 0u) << arguments;
        EXPECT_EQ(linesOf(refused.err).size(), 1u) << refused.err;
    }
}

// Each fault of the command line is named for what it is, in one line on
// the standard error, with status 2 and nothing read or printed.
TEST(SolverProgram, ArgumentFaultsSayWhatIsWrong)
{
    struct Case {
        const char* arguments;
        const char* error;
    };
    // The order of checks matters in some cases: an unknown option is named even after a complete
    // --generate, and -5 in the seed's place is a bad seed, not an option. The limit
    // 18446744073709551615 is the largest unsigned 64-bit number.
    const Case cases[] = {
        {"--bogus", "unknown option '--bogus' (try --help)"},
        {"puzzles.txt",
         "unexpected argument 'puzzles.txt': puzzles are read from the standard input (try --help)"},
        {"--steps puzzles.txt",
         "unexpected argument 'puzzles.txt': puzzles are read from the standard input (try --help)"},
        {"--generate classic", "--generate needs KIND DIFFICULTY N (try --help)"},
        {"--generate square easy 1", "'square' is not a kind: choose classic, random or chaos"},
        {"--generate=square easy 1", "'square' is not a kind: choose classic, random or chaos"},
        {"--generate classic easy many", "'many' is not a number of puzzles (a whole number)"},
        {"--generate classic easy 99999999999999999999",
         "'99999999999999999999' is too large for a number of puzzles (at most 18446744073709551615)"},
        {"--generate classic hard 1 -5", "'-5' is not a seed (a whole number)"},
        {"--generate classic hard 1 4x", "'4x' is not a seed (a whole number)"},
        {"--generate classic hard 1 12345678901234567890123",
         "'12345678901234567890123' is too large for a seed (at most 18446744073709551615)"},
        {"--generate classic hard 1 7 --bogus", "unknown option '--bogus' (try --help)"},
        {"--steps --generate classic easy 1", "--steps does not go with --generate"},
        {"--code", "--code needs a puzzle CODE (try --help)"},
        {"--code 2G00-0001T", "'2G00-0001T': the code is mistyped (its check character does not fit)"},
        {"--code 2G00", "'2G00': not a puzzle code (nine characters 0-9 and A-Z)"},
        {"--steps --code 2G00-0001S", "--steps does not go with --code"},
        {"--with-codes", "--with-codes goes with --generate"},
        {"--code 2G00-0001S --with-codes", "--with-codes goes with --generate"},
    };
    for (const Case& c : cases) {
        const Outcome refused = runSolver(c.arguments, easy + "\n");
        EXPECT_EQ(refused.status, 2) << c.arguments;
        EXPECT_TRUE(refused.lines.empty()) << c.arguments;
        // Compares the whole standard error, newline included, so an extra line or a second
        // message fails as well.
        EXPECT_EQ(refused.err, std::string("umbergrid-solver: ") + c.error + "\n") << c.arguments;
    }
}

// The help names every technique a step line may give; --generate=KIND is
// taken as the game takes --kind=chaos, and the largest seed is one.
TEST(SolverProgram, HelpNamesEveryTechniqueAndGenerateTakesItsKindAfterAnEqualsSign)
{
    const Outcome help = runSolver("--help");
    // Lines are joined with spaces so that a name at the end of a help line is still followed by
    // one. The space before and the comma or space after keep a longer word such as "guesses" from
    // passing for "guess".
    std::string text;
    for (const std::string& line : help.lines)
        text += line + " ";
    for (const std::string& technique : techniques)
        EXPECT_TRUE(text.find(" " + technique + ",") != std::string::npos
                    || text.find(" " + technique + " ") != std::string::npos)
            << technique;
    const Outcome joined = runSolver("--generate=chaos normal 2 18446744073709551615");
    const Outcome apart = runSolver("--generate chaos normal 2 18446744073709551615");
    EXPECT_EQ(joined.status, 0) << joined.err;
    ASSERT_EQ(joined.lines.size(), 2u);
    EXPECT_EQ(joined.lines, apart.lines);
}

} // namespace
