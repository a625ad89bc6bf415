// The built program started as a player starts it from a terminal: help,
// version and refused options end it at once; a refusal leaves the stored
// profile as it was.
#include "profile/player_profile.h"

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

// Runs the program with the given arguments and a settings folder of its own.
Outcome runProgram(const std::string& arguments, const fs::path& configHome)
{
    fs::path out = configHome / "stdout.txt", err = configHome / "stderr.txt";
    std::string command = "XDG_CONFIG_HOME='" + configHome.string() + "' '" UMBERGRID_BINARY "' " + arguments +
                          " >'" + out.string() + "' 2>'" + err.string() + "'";
    Outcome outcome;
    int raw = std::system(command.c_str());
    if (raw != -1 && WIFEXITED(raw))
        outcome.status = WEXITSTATUS(raw);
    outcome.out = readAll(out);
    outcome.err = readAll(err);
    return outcome;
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

} // namespace
