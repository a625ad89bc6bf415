// Where a benchmark of the whole game runs: SDL's offscreen video and
// dummy audio, the build's Resources, settings of its own, no stale-frame
// checks (they would be part of what is measured).
#pragma once

#include "tests/support/game_harness.h"

#include <cstdlib>

inline void useBenchGameEnvironment()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("UMBERGRID_RESOURCES", UMBERGRID_BENCH_RESOURCES, 0);
    setenv("XDG_CONFIG_HOME", UMBERGRID_BENCH_CONFIG_HOME, 1);
    harness::useOwnSettingsFolder("fresh");
    harness::checkStaleFrames(false);
}
