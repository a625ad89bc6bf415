// The main of every test executable: each runs under SDL's offscreen video
// and dummy audio drivers unless told otherwise, always with a private
// settings folder (on Windows a private registry key) so no test touches the
// player's configuration, a state folder of its own process (so no kept game
// or lock of another test is ever seen), and knows where the build keeps the
// game's Resources.
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// Each test program's own settings folder, named by the build.
extern const char testConfigHome[];

namespace {

// A new, empty folder in the system's temporary folder; empty when none
// could be made.
std::filesystem::path makeOwnFolder(const std::string& stem)
{
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return std::filesystem::path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = temporary / (stem + std::to_string(random()));
        if (std::filesystem::create_directory(folder, error))
            return folder;
    }
    return std::filesystem::path();
}

} // namespace

int main(int argc, char** argv)
{
    setEnvironment("SDL_VIDEODRIVER", "offscreen", false);
    setEnvironment("SDL_AUDIODRIVER", "dummy", false);
    setEnvironment("XDG_CONFIG_HOME", testConfigHome, true);
    setEnvironment("UMBERGRID_RESOURCES", UMBERGRID_TEST_RESOURCES, false);
    setEnvironment("UMBERGRID_SOURCE", UMBERGRID_TEST_SOURCE, false);
    const std::filesystem::path stateHome = makeOwnFolder("umbergrid-state-");
    const bool ownState = !stateHome.empty();
    if (ownState) {
        // XDG_STATE_HOME on POSIX systems, LOCALAPPDATA on Windows; the
        // registry key that stands in for the player's is named after it.
        setEnvironment("XDG_STATE_HOME", stateHome.u8string().c_str(), true);
        setEnvironment("LOCALAPPDATA", stateHome.u8string().c_str(), true);
        const std::string key = "Software\\Umbergrid tests\\" + stateHome.filename().u8string();
        setEnvironment("UMBERGRID_REGISTRY_KEY", key.c_str(), true);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (ownState)
        std::filesystem::remove_all(stateHome, ignored);
    return result;
}
