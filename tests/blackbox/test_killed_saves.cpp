// A game killed (SIGKILL) at random moments while it saves placement after
// placement: every file it leaves is a whole game, the one of the last
// placement it reported saved or of the placement whose save was in
// flight; nothing torn, nothing older, no temporary file left to pile up.
#include "tests/blackbox/child_process.h"

#include "play/saved_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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

std::vector<uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The last number the child wrote on a line of its own.
long lastReported(const fs::path& output)
{
    std::ifstream in(output);
    std::string line;
    long last = 0;
    while (std::getline(in, line))
        if (!in.eof())
            last = std::atol(line.c_str());
    return last;
}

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
        const long reported = lastReported(output);
        const std::vector<uint8_t> bytes = fileBytes(kept);
        if (reported == 0 && bytes.empty())
            continue; // killed before its first save
        GameModel game;
        SavedGameInfo info;
        std::string reason;
        ASSERT_TRUE(readSavedGame(bytes.data(), bytes.size(), game, info, reason))
            << "round " << round << ": a torn file (" << reason << ")";
        EXPECT_GE(static_cast<long>(info.playedMilliseconds), reported) << "round " << round << ": a save was lost";
        EXPECT_LE(static_cast<long>(info.playedMilliseconds), reported + 1) << "round " << round;
        ++judged;
        fs::remove(kept);
    }
    EXPECT_GE(killed, 10);
    EXPECT_GE(judged, 5) << "too few kills came after a save";
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(scratch / "umbergrid"))
        leftovers += entry.path().filename().string().rfind(savedGameFileName, 0) == 0;
    EXPECT_LE(leftovers, killed) << "temporary files beyond one per kill";
    fs::remove_all(scratch);
}

} // namespace
