// The built program started as a player starts it from a terminal: help,
// version, the record of games as CSV and refused options end it at once; a refusal leaves the stored
// profile as it was; without Resources it says where it looked and ends,
// and so it does without a window.
#include "profile/player_profile.h"
#include "stats/statistics_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the shell command, its output kept in the folder.
Outcome runCommand(const std::string& shellCommand, const fs::path& folder)
{
    fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
    std::string command = shellCommand + " >'" + out.string() + "' 2>'" + err.string() + "'";
    Outcome outcome;
    int raw = std::system(command.c_str());
    if (raw != -1 && WIFEXITED(raw))
        outcome.status = WEXITSTATUS(raw);
    outcome.out = readAll(out);
    outcome.err = readAll(err);
    return outcome;
}

// Runs the program with the given arguments and a settings folder of its own.
Outcome runProgram(const std::string& arguments, const fs::path& configHome)
{
    return runCommand("XDG_CONFIG_HOME='" + configHome.string() + "' '" UMBERGRID_BINARY "' " + arguments,
                      configHome);
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configHome = fs::path(std::getenv("XDG_CONFIG_HOME")) /
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(configHome);
        fs::create_directories(configHome);
    }
    fs::path configHome;
};

TEST_F(CommandLineTest, HelpAndVersionPrintAndEnd)
{
    Outcome help = runProgram("--help", configHome);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--kind classic|random|chaos"), std::string::npos);
    EXPECT_NE(help.out.find("--difficulty easy|normal|hard"), std::string::npos);
    EXPECT_TRUE(help.err.empty());

    Outcome version = runProgram("--version", configHome);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("Umbergrid ", 0), 0u) << version.out;
}

TEST_F(CommandLineTest, ABadOptionOrValueSaysWhyInOneLineAndLeavesTheProfile)
{
    fs::path stored = configHome / "Software" / "Ketterby" / "Settings" / "Umbergrid";
    fs::create_directories(stored.parent_path());
    std::string record(profileRecordSize, '\0');
    record[0] = 2;
    record[3] = 1; // Random
    record[4] = 2; // Hard
    std::ofstream(stored, std::ios::binary) << record;

    for (const char* arguments : {"--kind square", "--difficulty", "--colour red", "--kind chaos extra"}) {
        Outcome refused = runProgram(arguments, configHome);
        EXPECT_EQ(refused.status, 2) << arguments;
        EXPECT_EQ(refused.err.rfind("umbergrid: ", 0), 0u) << arguments << ": " << refused.err;
        EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << "not one line: " << refused.err;
        EXPECT_TRUE(refused.out.empty()) << arguments;
    }
    EXPECT_EQ(readAll(stored), record) << "a refused start changed the stored profile";
}

// A copy of the program with no Resources anywhere it looks: it names the
// folders it searched in one line (and in a message box, which has no
// desktop here) and ends with status 1 instead of running a black window.
TEST_F(CommandLineTest, WithoutResourcesItNamesTheFoldersSearchedAndEnds)
{
    const fs::path bin = configHome / "game" / "bin", elsewhere = configHome / "elsewhere";
    fs::create_directories(bin);
    fs::create_directories(elsewhere);
    fs::copy_file(UMBERGRID_BINARY, bin / "umbergrid");
    const Outcome outcome =
        runCommand("cd '" + elsewhere.string() + "' && XDG_CONFIG_HOME='" + configHome.string() +
                       "' SDL_VIDEODRIVER=offscreen DISPLAY= WAYLAND_DISPLAY= timeout 20 '" +
                       (bin / "umbergrid").string() + "'",
                   configHome);
    EXPECT_EQ(outcome.status, 1) << "124 is a game still running after 20 seconds";
    EXPECT_EQ(outcome.err.rfind("umbergrid: no Resources folder (looked in ", 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "not one line: " << outcome.err;
    for (const fs::path& folder : {elsewhere / "Resources", bin / "Resources", configHome / "game" / "share" / "umbergrid"})
        EXPECT_NE(outcome.err.find(folder.string()), std::string::npos) << folder << " not named: " << outcome.err;
    EXPECT_FALSE(fs::exists(configHome / "Software")) << "a game that never ran saved a profile";
}

// Where no window can be made (no video system at all here), the program
// says why in one line and ends with status 1 instead of running unseen.
TEST_F(CommandLineTest, WithoutAWindowItSaysWhyAndEnds)
{
    const Outcome outcome = runCommand("XDG_CONFIG_HOME='" + configHome.string() + "' XDG_STATE_HOME='" +
                                           configHome.string() + "' SDL_VIDEODRIVER=no_such_driver "
                                           "SDL_AUDIODRIVER=dummy timeout 20 '" UMBERGRID_BINARY "'",
                                       configHome);
    EXPECT_EQ(outcome.status, 1) << "124 is a game still running after 20 seconds";
    EXPECT_EQ(outcome.err.rfind("umbergrid: cannot start the video system: ", 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "not one line: " << outcome.err;
}

// The record of games in the data folder printed for a spreadsheet: the
// figures with --statistics, the games with --games, the puzzles of the
// day with --daily; a record that cannot
// be read says so in one line and prints an empty one.
TEST_F(CommandLineTest, TheRecordOfGamesPrintsAsCsv)
{
    GameStatistics statistics;
    countStart(statistics, PuzzleKind::Random, Difficulty::Normal);
    countSolve(statistics, PuzzleKind::Random, Difficulty::Normal, 245125, false, 20000);
    countDailySolve(statistics, 20000, PuzzleKind::Random, Difficulty::Normal, 245125, false);
    fs::create_directories(configHome / "umbergrid");
    std::ofstream(configHome / "umbergrid" / "statistics", std::ios::binary) << writeStatisticsText(statistics);
    const std::string dataHome = "XDG_DATA_HOME='" + configHome.string() + "' ";

    const Outcome figures = runCommand(dataHome + "'" UMBERGRID_BINARY "' --statistics", configHome);
    EXPECT_EQ(figures.status, 0);
    EXPECT_TRUE(figures.err.empty()) << figures.err;
    EXPECT_EQ(figures.out.rfind("kind,level,started,solved,", 0), 0u) << figures.out;
    EXPECT_NE(figures.out.find("\nRandom,Normal,1,1,1,245.125,245.125,245.125,"), std::string::npos) << figures.out;
    EXPECT_NE(figures.out.find("\nClassic,Easy,0,0,0,,,,0,0\n"), std::string::npos) << figures.out;

    const Outcome games = runCommand(dataHome + "'" UMBERGRID_BINARY "' --statistics --games", configHome);
    EXPECT_EQ(games.status, 0);
    EXPECT_EQ(games.out, "kind,level,game,date,seconds,unaided\nRandom,Normal,1,2024-10-04,245.125,yes\n");

    const Outcome daily = runCommand(dataHome + "'" UMBERGRID_BINARY "' --daily", configHome);
    EXPECT_EQ(daily.status, 0);
    EXPECT_EQ(daily.out, "date,kind,level,seconds,unaided\n2024-10-04,Random,Normal,245.125,yes\n");
    EXPECT_NE(figures.out.find("\ndaily,all,,1,1,245.125,245.125,245.125,"), std::string::npos) << figures.out;

    std::ofstream(configHome / "umbergrid" / "statistics", std::ios::binary | std::ios::trunc) << "garbage";
    const Outcome refused = runCommand(dataHome + "'" UMBERGRID_BINARY "' --games", configHome);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err.rfind("umbergrid: cannot use the statistics ", 0), 0u) << refused.err;
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << "not one line: " << refused.err;
    EXPECT_EQ(refused.out, "kind,level,game,date,seconds,unaided\n");
    EXPECT_TRUE(fs::exists(configHome / "umbergrid" / "statistics.bad"));
}

} // namespace
