// Writing test pictures as PNG files through libpng: fixtures of any colour
// type and bit depth, and frames read back from the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG of the given colour type and bit depth with rows given as packed
// bytes, top row first. palette: RGB triples for colour type 3; transparency:
// the tRNS chunk's bytes (none when empty).
bool writePng(const std::string& path, int width, int height, int colourType, int bitDepth,
              const std::vector<std::vector<uint8_t>>& rows,
              const std::vector<uint8_t>& palette = {}, const std::vector<uint8_t>& transparency = {});

// An RGBA picture from 0xAARRGGBB pixels, top row first.
bool writeArgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
