// The main of every test executable: each runs under SDL's offscreen video
// and dummy audio drivers unless told otherwise, always with a private
// settings folder so no test touches the player's configuration, a state
// folder of its own process (so no kept game or lock of another test is
// ever seen), and knows where the build keeps the game's Resources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Each test program's own settings folder, named by the build.
extern const char testConfigHome[];

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("XDG_CONFIG_HOME", testConfigHome, 1);
    setenv("UMBERGRID_RESOURCES", UMBERGRID_TEST_RESOURCES, 0);
    setenv("UMBERGRID_SOURCE", UMBERGRID_TEST_SOURCE, 0);
    std::string stateHome = (std::filesystem::temp_directory_path() / "umbergrid-state-XXXXXX").string();
    const bool ownState = mkdtemp(stateHome.data()) != nullptr;
    if (ownState)
        setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (ownState)
        std::filesystem::remove_all(stateHome, ignored);
    return result;
}
