// The main of every test executable: each runs under SDL's offscreen video
// and dummy audio drivers unless told otherwise, always with a private
// settings folder so no test touches the player's configuration, and knows
// where the build keeps the game's Resources.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("XDG_CONFIG_HOME", UMBERGRID_TEST_CONFIG_HOME, 1);
    setenv("UMBERGRID_RESOURCES", UMBERGRID_TEST_RESOURCES, 0);
    setenv("UMBERGRID_SOURCE", UMBERGRID_TEST_SOURCE, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
