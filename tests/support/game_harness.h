// Runs the real game in-process, the way a player does: under SDL's
// offscreen video driver, with input injected through the same message path
// the window uses, a script run at every frame, and the frame readable as
// pixels.
#pragma once

#include "platform/platform.h"

#include <functional>

class Sudoku;

namespace harness {

// Called at every frame of the running game, after the layers have drawn and
// before the frame is presented; frame counts from 0.
using FrameScript = std::function<void(Sudoku& game, int frame)>;

// Runs the whole program (Resources folder of the build, the given seed) until
// its main loop ends. A game still running after maxFrames gets close
// messages, so a broken script cannot hang the test.
void playGame(const FrameScript& script, unsigned seed = 1, int maxFrames = 600);

// Messages as the window would send them.
void post(const PlatformMessage& message);
void click(int x, int y, int button = 1);
void moveMouse(int x, int y);
void pressKey(int virtualKey, bool extended = false);
void closeWindow();

} // namespace harness
