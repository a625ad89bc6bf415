// The game's bitmap font file (.fnt): a big-endian header with the metrics
// and glyph tables, followed by the glyph strip as ARGB pixels. Format 2's
// 676-byte header covers the codes 0..127; format 3 runs the tables on over
// the codes 128..255 (Latin-1) in 640 more bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kFntHeaderSize = 676;
constexpr int kFntLatin1HeaderSize = 1316;
constexpr int kFntFormat = 2;
constexpr int kFntLatin1Format = 3;
constexpr int kFntAsciiSlots = 128;
constexpr int kFntGlyphSlots = 256;

struct FntFont {
  // 2: codes 0..127 only, at most 128 glyphs; 3: codes 0..255, at most 255.
  int format = kFntFormat;
  int glyphHeight = 0;
  int spacing = 0;
  int spaceWidth = 0;
  int fixedAdvance = 0;
  int digitAdvance = 0;
  // Glyph g spans strip columns glyphEnds[g-1] (0 for g = 0) up to, not
  // including, glyphEnds[g].
  std::int32_t glyphEnds[kFntGlyphSlots] = {};
  // Glyph index of every character code, negative for none.
  std::int16_t glyphOf[kFntGlyphSlots] = {};
  int imageWidth = 0;
  // imageWidth x glyphHeight pixels, 4 bytes each: alpha, red, green, blue;
  // top row first.
  std::vector<std::uint8_t> pixels;
};

// The file's bytes; empty when the pixel block does not match the size.
std::vector<std::uint8_t> encodeFnt(const FntFont& font);

bool writeFnt(const FntFont& font, const std::string& path);
