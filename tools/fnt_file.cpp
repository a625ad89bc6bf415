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

std::vector<std::uint8_t> encodeFnt(const FntFont& font) {
  const size_t pixelBytes =
      static_cast<size_t>(font.imageWidth) * font.glyphHeight * 4;
  if (font.imageWidth < 0 || font.glyphHeight < 0 ||
      font.pixels.size() != pixelBytes) {
    return {};
  }
  std::vector<std::uint8_t> out(kFntHeaderSize + pixelBytes, 0);
  // Bytes 0-3 and 8-11 carry nothing; they stay zero.
  putInt(out, 4, kFntFormat);
  putInt(out, 12, font.imageWidth);
  putInt(out, 16, font.glyphHeight);
  putInt(out, 20, font.spacing);
  putInt(out, 24, font.spaceWidth);
  putInt(out, 28, font.fixedAdvance);
  putInt(out, 32, font.digitAdvance);
  for (int g = 0; g < kFntGlyphSlots; ++g) putInt(out, 36 + 4 * g, font.glyphEnds[g]);
  for (int c = 0; c < kFntGlyphSlots; ++c)
    out[548 + c] = static_cast<std::uint8_t>(font.glyphOf[c]);
  std::copy(font.pixels.begin(), font.pixels.end(), out.begin() + kFntHeaderSize);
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
