// Runs the real game in-process, the way a player does: under SDL's
// offscreen video driver, with input injected through the same message path
// the window uses, a script run at every frame, and the frame readable as
// pixels.
//
// Every run also checks that the game never skips a frame it should have
// drawn: each due frame that the loop skips (the picture cannot have
// changed) is drawn all the same and compared with the last frame
// presented; any difference fails the running test as a stale frame,
// naming the frame and the screen.
#pragma once

#include "platform/platform.h"

#include <functional>
#include <string>

class Sudoku;

namespace harness {

// Called at every due frame of the running game, nested loops included,
// after the layers have drawn and before the frame is presented; frame
// counts from 0. While stale frames are checked (the default) every due
// frame is drawn, presented or not, so its pixels can be read.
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

// Every run starts without a kept game (what an earlier run of the process
// kept is removed), unless this was called before it: the next run then
// finds the kept game as a program started again would.
void keepSavedGameForNextRun();

// Whether the runs that follow keep the stock of ready puzzles (off unless
// asked for, so that the puzzles of a run follow its seed); its file stays
// as the runs leave it.
void usePuzzleStock(bool use);

// Whether the runs that follow check for stale frames (on unless switched
// off; benchmarks switch it off to measure the game as it runs).
void checkStaleFrames(bool check);

// Whether the frames of the running game come at the loop's pace whether
// or not the game asks for them (on at the start of every run, so that a
// script counting frames always sees them come). Off, frames run only as
// the game asks, as they do outside the tests: a script then sees a frame
// only when one is due for the game, or at a moment it asks for itself
// (requestFrameWorkAt). Closing the window puts them back on.
void keepFramesSteady(bool steady);

// A script that changes the game directly, not through messages, says so:
// the frame that follows is then drawn, as a message would have it.
void gameChanged();

// Frames drawn and presented so far in the current run (not counting the
// frames drawn only for checking).
long framesDrawn();
// How many frames of the last run were redrawn only in an area and checked
// against the whole picture of their moment.
int areaFramesChecked();

// Messages as the window would send them.
void post(const PlatformMessage& message);
void click(int x, int y, int button = 1);
void moveMouse(int x, int y);
void pressKey(int virtualKey, bool extended = false);
// One character message for each character of the UTF-8 text, as the
// window sends them.
void typeText(const char* text);
void closeWindow();

} // namespace harness
