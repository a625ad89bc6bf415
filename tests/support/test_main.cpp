// The main of every test executable: each runs under SDL's offscreen video
// and dummy audio drivers unless told otherwise, always with a private
// settings folder (on Windows a registry key) so no test touches the
// player's configuration, a state folder of its own process (so no kept
// game, lock or record of games of another test is ever seen; the data
// folder is the same one), and knows where the build
// keeps the game's Resources.
#include "tests/support/process_environment.h"
#include "tests/support/unique_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

// Each test program's own settings folder, named by the build.
extern const char testConfigHome[];

int main(int argc, char** argv)
{
    setEnvironmentVariable("SDL_VIDEODRIVER", "offscreen", false);
    setEnvironmentVariable("SDL_AUDIODRIVER", "dummy", false);
    setEnvironmentVariable("XDG_CONFIG_HOME", testConfigHome, true);
    setEnvironmentVariable("UMBERGRID_RESOURCES", UMBERGRID_TEST_RESOURCES, false);
    setEnvironmentVariable("UMBERGRID_SOURCE", UMBERGRID_TEST_SOURCE, false);
    std::error_code noTemporary;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(noTemporary);
    const std::filesystem::path stateHome = noTemporary ? std::filesystem::path()
                                                        : makeUniqueFolder(temporary, "umbergrid-state");
    const bool ownState = !stateHome.empty();
    if (ownState) {
        // XDG_STATE_HOME on POSIX systems, LOCALAPPDATA on Windows; the
        // registry key that stands in for the player's on Windows is named
        // after the folder.
        setEnvironmentVariable("XDG_STATE_HOME", stateHome.string().c_str(), true);
        setEnvironmentVariable("XDG_DATA_HOME", stateHome.string().c_str(), true);
        setEnvironmentVariable("LOCALAPPDATA", stateHome.string().c_str(), true);
        const std::string key = "Software\\Umbergrid tests\\" + stateHome.filename().string();
        setEnvironmentVariable("UMBERGRID_REGISTRY_KEY", key.c_str(), true);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (ownState)
        std::filesystem::remove_all(stateHome, ignored);
    return result;
}
