// Serialisation of bitmap fonts into the .fnt layout.
#include "tools/fnt_file.h"

#include <algorithm>
#include <cstdio>

namespace {

void putInt(std::vector<std::uint8_t>& out, size_t offset, std::int32_t v) {
  const std::uint32_t u = static_cast<std::uint32_t>(v);
  out[offset + 0] = static_cast<std::uint8_t>(u >> 24);
  out[offset + 1] = static_cast<std::uint8_t>(u >> 16);
  out[offset + 2] = static_cast<std::uint8_t>(u >> 8);
  out[offset + 3] = static_cast<std::uint8_t>(u);
}

}  // namespace

// One range of the glyph tables: 128 ends at endsAt, 128 glyph numbers at
// numbersAt (format 2 signed, format 3 unsigned with 255 for none).
void putGlyphTables(std::vector<std::uint8_t>& out, const FntFont& font,
                    int first, size_t endsAt, size_t numbersAt) {
  for (int i = 0; i < kFntAsciiSlots; ++i) {
    putInt(out, endsAt + 4 * i, font.glyphEnds[first + i]);
    const int g = font.glyphOf[first + i];
    out[numbersAt + i] = static_cast<std::uint8_t>(g < 0 ? 255 : g);
  }
}

std::vector<std::uint8_t> encodeFnt(const FntFont& font) {
  const size_t pixelBytes =
      static_cast<size_t>(font.imageWidth) * font.glyphHeight * 4;
  const bool latin1 = font.format == kFntLatin1Format;
  if (font.imageWidth < 0 || font.glyphHeight < 0 ||
      font.pixels.size() != pixelBytes ||
      (!latin1 && font.format != kFntFormat)) {
    return {};
  }
  // Format 2 has no room for codes above 127, nor glyph numbers above 127.
  for (int c = 0; c < kFntGlyphSlots; ++c) {
    const int g = font.glyphOf[c];
    if (g >= (latin1 ? 255 : 128) || (!latin1 && c >= kFntAsciiSlots && g >= 0))
      return {};
  }
  const size_t headerSize = latin1 ? kFntLatin1HeaderSize : kFntHeaderSize;
  std::vector<std::uint8_t> out(headerSize + pixelBytes, 0);
  // Bytes 0-3 and 8-11 carry nothing; they stay zero.
  putInt(out, 4, font.format);
  putInt(out, 12, font.imageWidth);
  putInt(out, 16, font.glyphHeight);
  putInt(out, 20, font.spacing);
  putInt(out, 24, font.spaceWidth);
  putInt(out, 28, font.fixedAdvance);
  putInt(out, 32, font.digitAdvance);
  putGlyphTables(out, font, 0, 36, 548);
  if (latin1) putGlyphTables(out, font, kFntAsciiSlots, 676, 1188);
  std::copy(font.pixels.begin(), font.pixels.end(), out.begin() + headerSize);
  return out;
}

bool writeFnt(const FntFont& font, const std::string& path) {
  const std::vector<std::uint8_t> bytes = encodeFnt(font);
  if (bytes.empty()) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}
