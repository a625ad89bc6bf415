// The whole game with every resource broken at once, one way per run, and
// without a sound device: it still shows the splash and the menu and quits
// when closed, and the standard error stream names each file it could not
// load exactly once, says once that there is no sound, and carries nothing
// from the libraries underneath. A game is played with garbage fonts and
// sounds, and a profile that cannot be read gives a fresh game.
#include "app/sudoku.h"
#include "tests/support/process_environment.h"
#include "media/load_failure.h"
#include "platform/audio_system.h"
#include "tests/support/broken_files.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_run.h"
#include "tests/support/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The splash picture, the hundred and twenty-nine media of the splash (the
// hint's, the highlight's, the houses' shade, the nine kind tabs, the
// menu's Continue, Statistics, Daily, Type in and code box's Go buttons, the
// four pictures of Redo, the two fonts of the panel's counts, the entry
// board's background and buttons, the nine colours, the panel of colours
// and the centre marks' font among them) and the window's icon.
constexpr std::size_t filesLoadedByTheMenu = 131;

// A run of the game from its splash to the menu, closed there, with the
// given Resources folder and no sound device. Answers what it said on the
// standard error stream; reached tells whether the menu came and the run
// ended.
std::string runToTheMenu(const std::string& resources, bool& reached)
{
    const std::string buildResources = std::getenv("UMBERGRID_RESOURCES");
    setEnvironmentVariable("UMBERGRID_RESOURCES", resources.c_str(), true);
    setEnvironmentVariable("SDL_AUDIODRIVER", "no_such_driver", true);
    forgetReportedLoadFailures();
    forgetNoSoundReport();
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());

    bool menuShown = false;
    testing::internal::CaptureStderr();
    const bool ended = harness::playGame([&](Sudoku& game, int) {
        if (game.state == StateMenu && !menuShown) {
            menuShown = true;
            harness::closeWindow();
        }
    });
    const std::string said = testing::internal::GetCapturedStderr();
    setEnvironmentVariable("UMBERGRID_RESOURCES", buildResources.c_str(), true);
    setEnvironmentVariable("SDL_AUDIODRIVER", "dummy", true);
    reached = menuShown && ended;
    return said;
}

class BrokenResources : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenResources, TheGameRunsAndNamesEachFileOnce)
{
    const std::string good = std::getenv("UMBERGRID_RESOURCES");
    ScratchFolder scratch("umbergrid-broken-game");
    const std::string resources = scratch.path() + "/Resources";
    fs::create_directory(resources);
    for (const std::string& name : fileNames(good))
        writeBrokenFile(resources + "/" + name, fileBytes(good + "/" + name), GetParam());

    bool reached = false;
    const std::vector<std::string> lines = linesOf(runToTheMenu(resources, reached));
    EXPECT_TRUE(reached) << "the game did not reach the menu and quit";

    const std::string cannotLoad = "umbergrid: cannot load \"";
    std::set<std::string> named;
    int noSoundLines = 0;
    for (const std::string& line : lines) {
        if (line.rfind("umbergrid: no sound device (", 0) == 0) {
            ++noSoundLines;
            continue;
        }
        ASSERT_EQ(line.rfind(cannotLoad, 0), 0u) << "not the game's own line: " << line;
        const std::size_t end = line.find("\": ", cannotLoad.size());
        ASSERT_NE(end, std::string::npos) << line;
        const std::string name = line.substr(cannotLoad.size(), end - cannotLoad.size());
        EXPECT_TRUE(named.insert(name).second) << name << " named twice";
        EXPECT_TRUE(fs::exists(good + "/" + name)) << name << " is no resource";
        EXPECT_GT(line.size(), end + 3) << "no reason given: " << line;
    }
    EXPECT_EQ(noSoundLines, 1);
    EXPECT_EQ(named.size(), filesLoadedByTheMenu);
    for (const char* name : {"icon.bmp", "splash.png", "menu_background.png", "font_main.fnt", "sound_done.wav"})
        EXPECT_EQ(named.count(name), 1u) << name;
}

INSTANTIATE_TEST_SUITE_P(Ways, BrokenResources, ::testing::ValuesIn(allBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                             std::string name = breakageName(info.param);
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

TEST(BrokenMedia, AGameIsPlayedWithGarbageFontsAndSounds)
{
    const std::string good = std::getenv("UMBERGRID_RESOURCES");
    ScratchFolder scratch("umbergrid-garbage-fonts");
    const std::string resources = scratch.path() + "/Resources";
    fs::create_directory(resources);
    int broken = 0;
    for (const std::string& name : fileNames(good)) {
        const bool garbage = name.size() > 4 && (name.rfind(".fnt") == name.size() - 4 ||
                                                 name.rfind(".wav") == name.size() - 4);
        writeBrokenFile(resources + "/" + name, fileBytes(good + "/" + name),
                        garbage ? Breakage::Garbage : Breakage::Missing);
        if (!garbage)
            fs::copy_file(good + "/" + name, resources + "/" + name);
        broken += garbage;
    }
    setEnvironmentVariable("UMBERGRID_RESOURCES", resources.c_str(), true);
    forgetReportedLoadFailures();
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());

    harness::ScriptedRun run;
    harness::startGame(run, 2);
    run.then([](Sudoku& game) {
           for (int i = 0; i < 81; ++i) {
               if (!game.puzzle.cells[i].given) {
                   const KtPoint centre = harness::cellCentre(game, i / 9, i % 9);
                   harness::click(centre.x, centre.y);
                   harness::click(centre.x, centre.y, 2);
                   break;
               }
           }
           harness::pressKey('Z');
       })
        .skipFrames(5);
    testing::internal::CaptureStderr();
    const bool played = run.play(3);
    const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());
    setEnvironmentVariable("UMBERGRID_RESOURCES", good.c_str(), true);
    EXPECT_TRUE(played);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(broken)) << testing::PrintToString(lines);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("\": not a "), std::string::npos) << line;
}

TEST(BrokenProfile, AnUnreadableProfileGivesAFreshGameThatSaysItCannotSave)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path value = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Software" / "Ketterby" / "Settings" / "Umbergrid";
    fs::create_directories(value); // a folder where the profile should be

    bool fresh = false, menuShown = false;
    testing::internal::CaptureStderr();
    const bool ended = harness::playGame([&](Sudoku& game, int frame) {
        if (frame == 0)
            fresh = std::string(game.profile.playerName) == "Anonymous" && game.profile.soundOption == 1;
        if (game.state == StateMenu && !menuShown) {
            menuShown = true;
            harness::closeWindow();
        }
    });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(menuShown && ended);
    EXPECT_NE(said.find("umbergrid: cannot read \"" + value.string() + "\": Is a directory"), std::string::npos) << said;
    EXPECT_NE(said.find("umbergrid: cannot save \"" + value.string() + "\": Is a directory"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_directory(value));
}

} // namespace
