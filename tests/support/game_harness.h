// Runs the real game in-process, the way a player does: under SDL's
// offscreen video driver, with input injected through the same message path
// the window uses, a script run at every frame, and the frame readable as
// pixels.
#pragma once

#include "platform/platform.h"

#include <functional>
#include <string>

class Sudoku;

namespace harness {

// Called at every frame of the running game, nested loops included, after
// the layers have drawn and before the frame is presented; frame counts
// from 0.
using FrameScript = std::function<void(Sudoku& game, int frame)>;

// Runs the whole program (Resources folder of the build, the given seed) until
// its main loop ends. Every run starts as a fresh program would: no splash
// under way, no frame drawn yet, sound on. A game still running after
// maxFrames gets close messages, and, should a dialog keep swallowing them,
// every loop is ended a little later, so a broken script cannot hang the
// test. Answers whether the game ended before maxFrames.
bool playGame(const FrameScript& script, unsigned seed = 1, int maxFrames = 600);

// Points the settings store at an empty folder of this name below the one
// the settings store used first, so that runs side by side never share a
// profile.
void useOwnSettingsFolder(const std::string& name);

// Messages as the window would send them.
void post(const PlatformMessage& message);
void click(int x, int y, int button = 1);
void moveMouse(int x, int y);
void pressKey(int virtualKey, bool extended = false);
// One character message for each character of text.
void typeText(const char* text);
void closeWindow();

} // namespace harness
