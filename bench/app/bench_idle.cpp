// How much processor an idle game takes: runs the real game in the menu for
// a stretch of wall time under the offscreen driver and reports CPU seconds
// per wall second. Usage: bench_idle [seconds]  (default 10). It keeps its
// profile in a folder of its own, never the player's.
#include "app/sudoku.h"
#include "app/utilities.h"
#include "tests/support/game_harness.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double cpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("UMBERGRID_RESOURCES", UMBERGRID_BENCH_RESOURCES, 0);
    setenv("XDG_CONFIG_HOME", UMBERGRID_BENCH_CONFIG_HOME, 1);
    harness::useOwnSettingsFolder("fresh");
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;

    float wallStart = 0.0f;
    double cpuStart = 0.0, cpuUsed = 0.0, wallUsed = 0.0;
    int frames = 0;
    harness::playGame([&](Sudoku& game, int) {
        if (game.state != StateMenu)
            return;
        if (wallStart == 0.0f) {
            wallStart = getSeconds();
            cpuStart = cpuSeconds();
            return;
        }
        ++frames;
        wallUsed = getSeconds() - wallStart;
        if (wallUsed >= seconds) {
            cpuUsed = cpuSeconds() - cpuStart;
            harness::closeWindow();
        }
    }, 1, 1000000);

    std::printf("idle in the menu for %.1f s: %d frames (%.1f per second), %.3f CPU s, %.3f CPU s per wall s\n",
                wallUsed, frames, frames / wallUsed, cpuUsed, cpuUsed / wallUsed);
    return 0;
}
