// Reading the generated Resources folder in tests: the folder itself, raw
// bytes, PNG pictures as straight RGBA (cached, each file read once) and
// .fnt bitmap fonts with their header, glyph tables and strip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace resources {

// The build's Resources folder: from the test environment, else the folder
// this build was configured with.
std::filesystem::path folder();

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

struct Image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  bool ok() const { return w > 0 && h > 0; }
  std::uint8_t alpha(int x, int y) const { return rgba[(y * w + x) * 4 + 3]; }
  const std::uint8_t* at(int x, int y) const { return &rgba[(y * w + x) * 4]; }
};

// Any PNG file as straight RGBA; empty when it is missing or does not decode.
Image readPngFile(const std::filesystem::path& file);

// A picture of the Resources folder by file name; empty when it is missing
// or does not decode.
const Image& picture(const std::string& name);

struct Font {
  bool loaded = false;
  size_t fileSize = 0;
  int format = 0, imageWidth = 0, glyphHeight = 0, spacing = 0,
      spaceWidth = 0, fixedAdvance = 0, digitAdvance = 0;
  // Format 3 carries the codes 128-255 too; format 2 leaves them at -1.
  std::int32_t ends[256] = {};
  std::int16_t glyphOf[256] = {};
  std::vector<std::uint8_t> bytes;

  size_t headerSize() const { return format == 3 ? 1316 : 676; }
  int lineHeight() const { return spacing + glyphHeight; }
  int start(int g) const { return g == 0 ? 0 : ends[g - 1]; }
  int width(char c) const {
    const int g = glyphOf[static_cast<unsigned char>(c)];
    return g < 0 ? 0 : ends[g] - start(g);
  }
  // Alpha, red, green, blue of a strip pixel.
  const std::uint8_t* pixel(int x, int y) const {
    return &bytes[headerSize() + (static_cast<size_t>(y) * imageWidth + x) * 4];
  }
};

// A font of the Resources folder by file name; `loaded` is false when the
// file is shorter than the header of its format.
Font readFont(const std::string& name);

}  // namespace resources
