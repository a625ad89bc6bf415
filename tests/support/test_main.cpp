// The main of every test executable: each runs under SDL's offscreen video
// and dummy audio drivers unless told otherwise, always with a private
// settings folder so no test touches the player's configuration, a state
// folder of its own process (so no kept game or lock of another test is
// ever seen), and knows where the build keeps the game's Resources.
#include "tests/support/process_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// Each test program's own settings folder, named by the build.
extern const char testConfigHome[];

namespace {

// Creates a new, empty folder of this process under the temporary folder;
// an empty path if none could be made.
std::filesystem::path makeOwnStateFolder()
{
    std::random_device seed;
    std::mt19937_64 names(seed());
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        const std::filesystem::path folder = temporary / ("umbergrid-state-" + std::to_string(names()));
        if (std::filesystem::create_directory(folder, error))
            return folder;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    setEnvironmentVariable("SDL_VIDEODRIVER", "offscreen", false);
    setEnvironmentVariable("SDL_AUDIODRIVER", "dummy", false);
    setEnvironmentVariable("XDG_CONFIG_HOME", testConfigHome, true);
    setEnvironmentVariable("UMBERGRID_RESOURCES", UMBERGRID_TEST_RESOURCES, false);
    setEnvironmentVariable("UMBERGRID_SOURCE", UMBERGRID_TEST_SOURCE, false);
    const std::filesystem::path stateHome = makeOwnStateFolder();
    const bool ownState = !stateHome.empty();
    if (ownState)
        setEnvironmentVariable("XDG_STATE_HOME", stateHome.string().c_str(), true);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (ownState)
        std::filesystem::remove_all(stateHome, ignored);
    return result;
}
