// A scripted run of the whole game for the screen tests: steps taken one per
// frame once the input they posted is handled, the splash skipped, the sound
// output held so that every effect started stays counted, and the window
// closed when the steps are done (the exit question answered with yes).
#pragma once

#include "base/kt_types.h"
#include "platform/platform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class KtSound;
class Sudoku;

namespace harness {

class ScriptedRun {
public:
    using Action = std::function<void(Sudoku&)>;
    using Condition = std::function<bool(Sudoku&)>;

    // A step run once, at the next frame. Input it posts is handled before
    // the next step runs: steps wait while messages are queued.
    ScriptedRun& then(Action action);
    // A step that waits until the condition holds, at most maxFrames frames
    // (the run fails and ends when it does not).
    ScriptedRun& waitFor(Condition condition, const std::string& what, int maxFrames = 60);
    // Lets frames go by.
    ScriptedRun& skipFrames(int frames);
    // The last step ends the game itself: no close follows the steps, and
    // the run fails when the game is still running a second later.
    ScriptedRun& endsByItself();

    // Plays the game with the seed through the steps and closes it. The
    // first frame ends the splash at once; the menu is up when the first
    // step runs. Answers whether every step ran and the game then ended.
    // Runs of one process follow each other; the clock goes on between them.
    bool play(unsigned seed = 1);

private:
    struct Step {
        Condition condition; // true: the step is done
        std::string what;    // set for waits
        int maxFrames;
    };
    std::vector<Step> steps;
    bool closeAtEnd = true;
};

// Input handed straight to the window procedure, as the loop hands it each
// message of the window: its effect shows at once, within the same step.
void sendNow(const PlatformMessage& message);
void clickNow(int x, int y, int button = 1);
void pressKeyNow(int virtualKey);
void moveMouseNow(int x, int y);
void pressMouseNow(int x, int y, int button = 1);
void releaseMouseNow(int x, int y, int button = 1);

// Draws every layer and reads the frame back, as the loop draws a frame.
std::vector<uint32_t> drawFrameNow();

// Clicks the difficulty row (0 Easy, 1 Normal, 2 Hard) with the button,
// then Play, and waits for the board.
void startGame(ScriptedRun& run, int difficulty, int button = 1);

// Effects started since the sound was last forgotten: with the output held,
// every play keeps a voice playing.
int playsOf(const KtSound& sound);
// Stops and rewinds every voice of the sound.
void forgetPlays(const KtSound& sound);
// Every effect of the game.
void forgetAllPlays(const Sudoku& game);

// The board cell size and the centre of cell (x, y) on the screen.
KtPoint cellCentre(const Sudoku& game, int x, int y);
KtRect cellArea(const Sudoku& game, int x, int y);

} // namespace harness
