// The window's size kept for the next start: a small value of its own in
// the settings store, beside the player's profile, and the rules that turn
// it (or its absence on a first start) into the size the window opens at.
// Free of SDL; the display asks the platform for the desktop's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The smallest window the player may make: half the 800 x 600 frame.
constexpr WindowSize smallestWindow{400, 300};
// The largest size the stored value may give.
constexpr int largestWindowSide = 16384;

// The stored value: a version byte (1), three zero bytes, then width and
// height as unsigned 32-bit little-endian numbers.
constexpr std::size_t windowSizeRecordSize = 12;
constexpr std::uint8_t windowSizeRecordVersion = 1;

void encodeWindowSize(WindowSize size, std::uint8_t (&record)[windowSizeRecordSize]);
// Reads a stored value of any length. A value of another length or version
// is refused with a one-line reason in problem; a size outside
// smallestWindow ... largestWindowSide is brought inside.
bool decodeWindowSize(const std::uint8_t* bytes, std::size_t length, WindowSize& size, std::string& problem);

// The stored size; false when there is none, or it is refused (then the
// reason is reported on the standard error stream, once per call).
bool loadWindowSize(WindowSize& size);
// Stores the size atomically; false (reported) when it cannot be written.
bool saveWindowSize(WindowSize size);

// The size the window opens at. Without a stored size: twice the frame
// where the desktop's usable area holds that with room to spare, else the
// frame. A stored size is kept, but never larger than the usable area nor
// smaller than smallestWindow. An unknown desktop (0 x 0) limits nothing.
WindowSize startWindowSize(const WindowSize* stored, WindowSize frame, WindowSize desktop);
