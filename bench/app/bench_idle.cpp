// How much processor and memory an idle game takes: runs the real game for a
// stretch of wall time in one scenario and prints CPU seconds per wall
// second, frames run (onFrame) and drawn per second and the peak resident
// memory up to the end of the stretch.
//
// Usage: bench_idle [scenario] [seconds] [warm-up seconds]
//        (default: menu 20 3; the first seconds on a screen compile its
//        shaders and are not idle, so measuring starts after them)
//   menu     the main menu, nobody touching it
//   pointer  the pointer moving over the menu all the time, moves posted
//            by the bench itself (eight a frame)
//   xpointer the idle menu, for a pointer that another program moves
//            through the X server (run_bench_idle.sh does, 100 moves a
//            second)
//   game     a game of the play screen, its clock running, nobody playing
//   bare     a bare window with its GL context and an empty layer, the
//            baseline the game's own memory is measured against
//   frame    the cost of one drawn frame of the menu and of the play
//            screen, with the sprites' drawing shortcuts on and off
//            (seconds: frames drawn each way)
// It keeps its profile in a folder of its own and its kept game in a state
// folder of its own run, never the player's (nor another run's: a game kept
// there would open the continue question in the middle of the measure). The video
// driver is SDL's choice of SDL_VIDEODRIVER (offscreen when unset).
#include "display/display.h"
#include "base/frame_requests.h"
#include "base/kt_events.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "media/kt_sprite.h"
#include "bench/app/bench_game_environment.h"
#include "tests/support/game_harness.h"

#include <GL/gl.h>
#include <sys/resource.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

double cpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The peak resident memory of the process in kB, from /proc.
long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// One measured stretch: starts at the first frame of the wanted screen.
struct Stretch {
    double seconds;
    double warmUp = 0.0;
    float reached = 0.0f; // when the wanted screen first showed
    float wallStart = 0.0f;
    double cpuStart = 0.0;
    double cpuUsed = 0.0;
    double wallUsed = 0.0;
    int frames = 0;       // due frames
    long drawnStart = 0;
    long drawn = 0;       // frames drawn and presented
    long areaStart = 0;
    long inArea = 0;      // of those, redrawn only in an area
    long peakKb = 0;      // VmHWM at the end of the stretch

    // Answers true when the stretch is over. Frames run only as the game
    // asks for them, so the stretch asks for the frames at its own moments:
    // the end of the warm-up and the end of the stretch.
    bool atFrame()
    {
        if (reached == 0.0f)
            reached = getSeconds();
        if (getSeconds() - reached < warmUp) {
            requestFrameWorkAt(reached + static_cast<float>(warmUp));
            return false;
        }
        if (wallStart == 0.0f) {
            wallStart = getSeconds();
            cpuStart = cpuSeconds();
            drawnStart = displayState.framesDrawn;
            areaStart = displayState.framesDrawnInArea;
            requestFrameWorkAt(wallStart + static_cast<float>(seconds));
            return false;
        }
        ++frames;
        wallUsed = getSeconds() - wallStart;
        if (wallUsed < seconds) {
            requestFrameWorkAt(wallStart + static_cast<float>(seconds));
            return false;
        }
        cpuUsed = cpuSeconds() - cpuStart;
        peakKb = peakResidentKb(); // before closing, which opens a question
        drawn = displayState.framesDrawn - drawnStart;
        inArea = displayState.framesDrawnInArea - areaStart;
        return true;
    }
};

// Moves the pointer back and forth across the menu's buttons, several moves
// per frame as a real mouse sends them.
void movePointer(int frame)
{
    constexpr int movesPerFrame = 8;
    for (int i = 0; i < movesPerFrame; ++i) {
        int step = (frame * movesPerFrame + i) % 400;
        int x = 100 + (step < 200 ? step : 400 - step) * 3;
        harness::moveMouse(x, 300 + (step % 50) * 5);
    }
}

// Closes the window; a question that raises (leaving a game) is answered
// yes at a later frame.
struct Closing {
    bool closed = false;
    bool answered = false;

    // Answers whether the window was closed already.
    bool atFrame()
    {
        if (!closed)
            return false;
        if (!answered && topLayer() != bottomLayer()) {
            harness::pressKey(0x0D); // Enter
            answered = true;
        }
        return true;
    }
    void close()
    {
        harness::closeWindow();
        closed = true;
    }
};

// Clicks Play once the menu is up; answers whether the board is up.
bool inGame(Sudoku& game, bool& clicked)
{
    if (game.state == StateMenu && !clicked) {
        harness::click(game.menuScreen.playRect.x + 10, game.menuScreen.playRect.y + 10);
        clicked = true;
    }
    return game.state == StatePlaying;
}

Stretch runGame(const char* scenario, double seconds, double warmUp)
{
    Stretch stretch{seconds, warmUp};
    const bool pointer = std::strcmp(scenario, "pointer") == 0;
    const bool game = std::strcmp(scenario, "game") == 0;
    bool clicked = false;
    Closing closing;
    harness::playGame([&](Sudoku& sudoku, int frame) {
        if (closing.atFrame())
            return;
        if (game ? !inGame(sudoku, clicked) : sudoku.state != StateMenu)
            return;
        // The bench's own moves come at every frame; otherwise the game
        // runs its frames as it would for a player.
        if (pointer)
            movePointer(frame);
        else
            harness::keepFramesSteady(false);
        if (stretch.atFrame())
            closing.close();
    }, 1, 1000000);
    return stretch;
}

// Draws a screen again and again, waiting for each frame to be finished, and
// prints what one frame costs with the shortcuts on and off.
void timeFrames(const char* screen, int count)
{
    for (bool shortcuts : {true, false, true, false}) {
        spriteDrawShortcuts = shortcuts;
        redraw();
        glFinish();
        auto wallStart = std::chrono::steady_clock::now();
        double cpuStart = cpuSeconds();
        for (int i = 0; i < count; ++i) {
            redraw();
            glFinish();
        }
        std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        double cpu = cpuSeconds() - cpuStart;
        std::printf("frame    %-9s %-8s shortcuts %-3s  %6.2f ms wall  %6.2f ms CPU per frame\n",
                    std::getenv("SDL_VIDEODRIVER"), screen, shortcuts ? "on" : "off", wall.count() * 1e3 / count,
                    cpu * 1e3 / count);
    }
    spriteDrawShortcuts = true;
}

void runFrames(int count)
{
    bool menuTimed = false, gameTimed = false, clicked = false;
    Closing closing;
    harness::playGame([&](Sudoku& game, int) {
        if (closing.atFrame())
            return;
        if (game.state == StateMenu && !menuTimed) {
            timeFrames("menu", count);
            menuTimed = true;
        }
        if (!menuTimed || gameTimed || !inGame(game, clicked))
            return;
        timeFrames("game", count);
        gameTimed = true;
        closing.close();
    }, 1, 1000000);
}

// A window and its context, its loop running over a layer that draws
// nothing and asks for no frames but the stretch's own.
Stretch runBare(double seconds, double warmUp)
{
    struct Timer : KtEvents {
        Stretch* stretch;
        void onFrame() override
        {
            if (stretch->atFrame())
                endLoop();
        }
    };
    Stretch stretch{seconds, warmUp};
    createWindow(KtString("Umbergrid"), 800, 600, 32, 15);
    {
        Timer timer;
        timer.stretch = &stretch;
        runLoop();
    }
    destroyWindow();
    return stretch;
}

} // namespace

int main(int argc, char** argv)
{
    useBenchGameEnvironment();
    const char* scenario = argc > 1 ? argv[1] : "menu";
    double seconds = argc > 2 ? std::atof(argv[2]) : 20.0;
    double warmUp = argc > 3 ? std::atof(argv[3]) : 3.0;
    if (std::strcmp(scenario, "frame") == 0) {
        runFrames(static_cast<int>(seconds));
        return 0;
    }
    if (std::strcmp(scenario, "menu") != 0 && std::strcmp(scenario, "pointer") != 0 &&
        std::strcmp(scenario, "xpointer") != 0 && std::strcmp(scenario, "game") != 0 &&
        std::strcmp(scenario, "bare") != 0) {
        std::fprintf(stderr,
                     "usage: bench_idle [menu|pointer|xpointer|game|bare|frame] [seconds] [warm-up seconds]\n");
        return 2;
    }

    char stateHome[] = "/tmp/umbergrid-bench-state-XXXXXX";
    if (mkdtemp(stateHome))
        setenv("XDG_STATE_HOME", stateHome, 1);
    Stretch s = std::strcmp(scenario, "bare") == 0 ? runBare(seconds, warmUp) : runGame(scenario, seconds, warmUp);
    std::printf("%-8s %-9s %5.1f s  %5.1f due/s  %5.2f drawn/s (%5.2f in an area)  %.4f CPU s per wall s  "
                "VmHWM %ld kB\n",
                scenario, std::getenv("SDL_VIDEODRIVER"), s.wallUsed, s.frames / s.wallUsed,
                s.drawn / s.wallUsed, s.inArea / s.wallUsed, s.cpuUsed / s.wallUsed, s.peakKb);
    std::error_code ignored;
    std::filesystem::remove_all(stateHome, ignored);
    return 0;
}
