// The command line: which arguments start the game with which kind and
// difficulty, and which are refused with a reason.
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front, as a real argv has, so the cases list just what the player types:
// {"--kind", "square"} is passed on with a count of 3. The vector is taken by value, so the
// caller's list stays unchanged.
CommandLine parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "umbergrid");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(StartOptions, ArgumentsGiveTheActionKindAndDifficulty)
{
    // A kind or difficulty of -1 means that the option was not given. The rows also fix what wins
    // when options meet: a repeated option takes its last value, --daily beats --games, which
    // beats --statistics, in either order, and an unknown option refuses the line even after a
    // valid one.
    struct Case {
        std::vector<const char*> arguments;
        StartAction action;
        int kind;
        int difficulty;
    } cases[] = {
        {{}, StartAction::Run, -1, -1},
        {{"--kind", "classic"}, StartAction::Run, 0, -1},
        {{"--kind", "random", "--difficulty", "hard"}, StartAction::Run, 1, 2},
        {{"--difficulty=normal", "--kind=CHAOS"}, StartAction::Run, 2, 1},
        {{"--difficulty", "easy", "--difficulty", "hard"}, StartAction::Run, -1, 2},
        {{"--help"}, StartAction::ShowHelp, -1, -1},
        {{"--kind", "chaos", "-h"}, StartAction::ShowHelp, 2, -1},
        {{"--version"}, StartAction::ShowVersion, -1, -1},
        {{"--statistics"}, StartAction::PrintStatistics, -1, -1},
        {{"--statistics", "--games"}, StartAction::PrintGames, -1, -1},
        {{"--games", "--statistics"}, StartAction::PrintGames, -1, -1},
        {{"--games"}, StartAction::PrintGames, -1, -1},
        {{"--daily"}, StartAction::PrintDaily, -1, -1},
        {{"--statistics", "--daily"}, StartAction::PrintDaily, -1, -1},
        {{"--daily", "--games"}, StartAction::PrintDaily, -1, -1},
        {{"--statistics", "--help"}, StartAction::ShowHelp, -1, -1},
        {{"--statistics", "--bogus"}, StartAction::Refuse, -1, -1},
        {{"--kind"}, StartAction::Refuse, -1, -1},
        {{"--kind", "square"}, StartAction::Refuse, -1, -1},
        {{"--difficulty="}, StartAction::Refuse, -1, -1},
        {{"--level", "hard"}, StartAction::Refuse, -1, -1},
        {{"hard"}, StartAction::Refuse, -1, -1},
        {{"--kind", "random", "--bogus"}, StartAction::Refuse, -1, -1},
    };
    for (const Case& c : cases) {
        CommandLine line = parse(c.arguments);
        std::string shown;
        for (const char* a : c.arguments)
            shown += std::string(a) + " ";
        EXPECT_EQ(line.action, c.action) << shown;
        // A refused line is judged by its message alone: there must be one, without a line break.
        // The kind and difficulty in those rows are not compared, so a valid "--kind random"
        // before "--bogus" may leave its mark.
        if (c.action == StartAction::Refuse) {
            EXPECT_FALSE(line.error.empty()) << shown;
            EXPECT_EQ(line.error.find('\n'), std::string::npos) << "one line: " << shown;
            continue;
        }
        EXPECT_EQ(line.options.kind, c.kind) << shown;
        EXPECT_EQ(line.options.difficulty, c.difficulty) << shown;
    }
}

TEST(StartOptions, RefusalsNameWhatWasWrong)
{
    // The message must quote the offending value itself, not just the option it was given to.
    EXPECT_NE(parse({"--kind", "square"}).error.find("'square'"), std::string::npos);
    EXPECT_NE(parse({"--frobnicate"}).error.find("'--frobnicate'"), std::string::npos);
    EXPECT_NE(parse({"--difficulty"}).error.find("needs a value"), std::string::npos);
}

} // namespace

namespace {

// --puzzle takes a code or a line that can be played, and refuses one that
// cannot with the reason, before the game starts.
TEST(StartOptions, APuzzleToPlayIsCheckedOnTheCommandLine)
{
    // 81 characters, nine to a row from the top, with a dot for an empty cell. The cases keep a
    // pointer into this string, so it must outlive them.
    const std::string line = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";
    // An accepted puzzle is expected back exactly as typed, so the code in small letters without
    // its hyphen stays that way. The refused code differs from the first in its last character,
    // and the refused line has a 6 in place of its first dot, which gives row 1 two 6s.
    const struct {
        std::vector<const char*> arguments;
        std::string puzzle;
        std::string error;
    } cases[] = {
        {{"--puzzle", "2G00-0001S"}, "2G00-0001S", ""},
        {{"--puzzle=2g000001s", "--kind", "chaos"}, "2g000001s", ""},
        {{"--puzzle", line.c_str()}, line, ""},
        {{"--puzzle", "2G00-0001T"}, "",
         "--puzzle: the puzzle cannot be played: the code is mistyped (its check character does not fit)"},
        {{"--puzzle", "6.6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5."}, "",
         "--puzzle: the puzzle cannot be played: row 1 has two 6s"},
        {{"--puzzle"}, "", "option '--puzzle' needs a value (try --help)"},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = parse(c.arguments);
        EXPECT_EQ(parsed.puzzle, c.puzzle) << c.arguments[0];
        EXPECT_EQ(parsed.error, c.error) << c.arguments[0];
        // The action follows from the error column: an empty message means the game runs, any
        // other means refusal.
        EXPECT_EQ(parsed.action, c.error.empty() ? StartAction::Run : StartAction::Refuse);
    }
}

} // namespace
