// PNG and .fnt reading for the resource tests.
#include "tests/tools/resource_files.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace resources {

// Loads pictures and fonts for the tests; a failed load shows in the returned object, as an Image
// without size or a Font whose loaded flag stays false. Both lookups by name resolve against
// folder(): picture() decodes through readPngFile and keeps the result, while readFont parses the
// bytes afresh on each call.
Image readPngFile(const fs::path& file) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const std::string path = file.string();
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return image;
  }
  // The size is set only after decoding succeeds, so ok() stays false on either failure.
  image.w = static_cast<int>(png.width);
  image.h = static_cast<int>(png.height);
  image.rgba = std::move(pixels);
  return image;
}

namespace {

// Needs four bytes from `at` on; 0, 0, 2, 164 gives 676.
std::int32_t bigEndian(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
      static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3]);
}

}  // namespace

fs::path folder() {
  const char* dir = std::getenv("UMBERGRID_RESOURCES");
  // An empty variable counts as unset.
  return dir && *dir ? fs::path(dir) : fs::path(UMBERGRID_BUILD_RESOURCES);
}

std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const Image& picture(const std::string& name) {
  // Map insertions leave earlier references valid; failed loads are cached too.
  static std::map<std::string, Image> cache;
  auto found = cache.find(name);
  if (found == cache.end()) found = cache.emplace(name, readPngFile(folder() / name)).first;
  return found->second;
}

Font readFont(const std::string& name) {
  Font font;
  font.bytes = readBytes(folder() / name);
  font.fileSize = font.bytes.size();
  if (font.fileSize < 676) return font;
  font.format = bigEndian(font.bytes, 4);
  font.imageWidth = bigEndian(font.bytes, 12);
  font.glyphHeight = bigEndian(font.bytes, 16);
  font.spacing = bigEndian(font.bytes, 20);
  font.spaceWidth = bigEndian(font.bytes, 24);
  font.fixedAdvance = bigEndian(font.bytes, 28);
  font.digitAdvance = bigEndian(font.bytes, 32);
  // A format 3 file of 1000 bytes passes the first check but stops here, short of 1316.
  if (font.fileSize < font.headerSize()) return font;
  // Each range of 128 codes: its glyph ends, then its glyph numbers (signed
  // in format 2, unsigned with 255 for none in format 3).
  const int ranges = font.format == 3 ? 2 : 1;
  // Each range takes 128 * 4 + 128 = 640 bytes, so 36 leads to 548, 676 and 1188.
  const size_t endsAt[2] = {36, 676}, numbersAt[2] = {548, 1188};
  std::fill(std::begin(font.glyphOf), std::end(font.glyphOf), std::int16_t{-1});
  for (int r = 0; r < ranges; ++r) {
    for (int i = 0; i < 128; ++i) {
      font.ends[128 * r + i] = bigEndian(font.bytes, endsAt[r] + 4 * i);
      const std::uint8_t number = font.bytes[numbersAt[r] + i];
      // Byte 200 is glyph 200 in format 3, but no glyph in format 2.
      const bool none = font.format == 3 ? number == 255 : number >= 128;
      font.glyphOf[128 * r + i] = none ? -1 : number;
    }
  }
  font.loaded = true;
  return font;
}

}  // namespace resources
