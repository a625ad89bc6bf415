// A game killed (SIGKILL) at random moments while it saves placement after
// placement: every file it leaves is a whole game, the one of the last
// placement it reported saved or of the placement whose save was in
// flight; nothing torn, nothing older, no temporary file left to pile up.
// And the real game killed at the end of a solved game, from the solving
// click to the name entry: a new best time is filed, or the game is kept.
#include "tests/blackbox/child_process.h"
#include "tests/blackbox/killed_saves_judge.h"

#include "play/saved_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(KilledSaves, EveryKillLeavesAWholeGameOfTheLastSaveOrTheOneInFlight)
{
    char folderTemplate[] = "/tmp/umbergrid-kills-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    const fs::path scratch = folderTemplate;
    const fs::path kept = scratch / "umbergrid" / savedGameFileName;
    const std::vector<std::string> environment =
        environmentWith({"XDG_STATE_HOME"}, {"XDG_STATE_HOME=" + scratch.string()});
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> moment(5, 80); // milliseconds after the start
    int killed = 0, judged = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int round = 0; round < 40 && std::chrono::steady_clock::now() < until; ++round) {
        const fs::path output = scratch / ("round-" + std::to_string(round) + ".txt");
        {
            ChildProcess saver({KEEP_SAVING_BINARY, std::to_string(round + 1)}, environment, output.string());
            ASSERT_TRUE(saver.started());
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
            ASSERT_TRUE(saver.running()) << "the saver stopped by itself: " << saver.describeExit();
        } // SIGKILL here
        ++killed;
        const KilledSave judgement = judgeKilledSave(round, output, kept);
        ASSERT_NE(judgement, KilledSave::Torn);
        judged += judgement == KilledSave::Whole;
    }
    EXPECT_GE(killed, 10);
    EXPECT_GE(judged, 5) << "too few kills came after a save";
    EXPECT_LE(filesLikeTheKeptGame(scratch / "umbergrid"), killed) << "temporary files beyond one per kill";
    fs::remove_all(scratch);
}

// Waits up to the seconds for the line in the child's output.
bool lineSaid(const fs::path& output, const std::string& wanted, double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        std::ifstream in(output);
        std::string line;
        while (std::getline(in, line))
            if (line == wanted)
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The fastest Classic Easy time of the stored profile; 0 without a profile.
float storedFastestTime(const fs::path& configHome)
{
    const std::vector<uint8_t> profile = fileBytes(configHome / "Software" / "Ketterby" / "Settings" / "Umbergrid");
    float time = 0.0f;
    if (profile.size() == 1936)
        std::memcpy(&time, &profile[1828], sizeof time);
    return time;
}

TEST(KilledSaves, AKillAtTheEndOfAGameLeavesTheTimeFiledOrTheGameKept)
{
    const struct {
        const char* after;
        int milliseconds;
    } moments[] = {{"solved", 0}, {"solved", 40}, {"solved", 400}, {"name entry", 0}, {"name entry", 300}};
    char folderTemplate[] = "/tmp/umbergrid-end-kills-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    const fs::path scratch = folderTemplate;
    int round = 0;
    for (const auto& moment : moments) {
        SCOPED_TRACE(std::string(moment.after) + " + " + std::to_string(moment.milliseconds) + " ms");
        const fs::path folder = scratch / std::to_string(++round);
        fs::create_directories(folder / "config");
        fs::create_directories(folder / "state");
        const fs::path output = folder / "output.txt";
        {
            ChildProcess game({FINISH_AND_WAIT_BINARY},
                              environmentWith({"XDG_CONFIG_HOME", "XDG_STATE_HOME"},
                                              {"XDG_CONFIG_HOME=" + (folder / "config").string(),
                                               "XDG_STATE_HOME=" + (folder / "state").string()}),
                              output.string());
            ASSERT_TRUE(game.started());
            ASSERT_TRUE(lineSaid(output, moment.after, 120)) << "the game never came so far: " << game.describeExit();
            std::this_thread::sleep_for(std::chrono::milliseconds(moment.milliseconds));
            ASSERT_TRUE(game.running()) << game.describeExit();
        } // SIGKILL here
        const float filed = storedFastestTime(folder / "config");
        const std::vector<uint8_t> kept = fileBytes(folder / "state" / "umbergrid" / savedGameFileName);
        GameModel game;
        SavedGameInfo info;
        std::string reason;
        const bool gameKept = readSavedGame(kept.data(), kept.size(), game, info, reason);
        EXPECT_TRUE((filed > 0.0f && filed < 36000.0f) || gameKept)
            << "neither the time was filed (" << filed << ") nor the game kept (" << reason << ")";
    }
    fs::remove_all(scratch);
}

} // namespace
