// Reading the frame being drawn back from the GL back buffer, for comparing
// regions of it or saving it as a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int frameWidth = 800;
constexpr int frameHeight = 600;

// The 800 x 600 frame as GL reads it: RGBA bytes, bottom row first. The
// quickest read, for comparing whole frames.
std::vector<uint8_t> readRawFrame();
// The same into a buffer kept from one frame to the next.
void readRawFrame(std::vector<uint8_t>& into);
// Writes a frame read by readRawFrame() as an opaque PNG; false on failure.
bool saveRawFramePng(const std::string& path, const std::vector<uint8_t>& rawFrame);

// The 800 x 600 frame as 0xAARRGGBB pixels, top row first.
std::vector<uint32_t> readFramePixels();

// The pixel at client (x, y) of a frame read by readFramePixels().
uint32_t framePixel(const std::vector<uint32_t>& frame, int x, int y);

// Writes the frame being drawn as an RGBA PNG; false on failure.
bool saveFramePng(const char* path);
