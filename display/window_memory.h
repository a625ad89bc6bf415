// The window's size from one start to the next: the window opens at the
// size it had when the game last closed (or, the first time, at twice the
// frame on a desktop with room for it), and the size the player gives it
// is kept when the window closes.
#pragma once

// Sizes the new, still hidden window for the start.
void sizeWindowForStart(int frameWidth, int frameHeight);
// Takes note of the size the window last had as an ordinary window (not
// full screen, maximised or minimised).
void noteWindowSize();
// Stores the size noted last, where it differs from the one stored.
void keepWindowSizeForNextStart();
