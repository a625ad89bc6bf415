// Reading back what the X server shows of the game's window, for checking
// a present rather than the buffer it was drawn in.
#pragma once

#include <cstdint>
#include <vector>

// The window's bottom-left 800 x 600 pixels as the X server holds them, in
// readRawFrame()'s layout (RGBA bytes, bottom row first). False when the
// game does not run under X (or the window could not be read).
bool readXWindowFrame(std::vector<uint8_t>& into);
