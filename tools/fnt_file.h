// The game's bitmap font file (.fnt): a 676-byte big-endian header with the
// metrics and glyph tables, followed by the glyph strip as ARGB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kFntHeaderSize = 676;
constexpr int kFntFormat = 2;
constexpr int kFntGlyphSlots = 128;

struct FntFont {
  int glyphHeight = 0;
  int spacing = 0;
  int spaceWidth = 0;
  int fixedAdvance = 0;
  int digitAdvance = 0;
  // Glyph g spans strip columns glyphEnds[g-1] (0 for g = 0) up to, not
  // including, glyphEnds[g].
  std::int32_t glyphEnds[kFntGlyphSlots] = {};
  // Glyph index of every character code 0..127, negative for none.
  std::int8_t glyphOf[kFntGlyphSlots] = {};
  int imageWidth = 0;
  // imageWidth x glyphHeight pixels, 4 bytes each: alpha, red, green, blue;
  // top row first.
  std::vector<std::uint8_t> pixels;
};

// The file's bytes; empty when the pixel block does not match the size.
std::vector<std::uint8_t> encodeFnt(const FntFont& font);

bool writeFnt(const FntFont& font, const std::string& path);
