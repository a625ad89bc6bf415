// PNG and .fnt reading for the resource tests.
#include "tests/tools/resource_files.h"

#include <png.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace resources {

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
  image.w = static_cast<int>(png.width);
  image.h = static_cast<int>(png.height);
  image.rgba = std::move(pixels);
  return image;
}

namespace {

std::int32_t bigEndian(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
      static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3]);
}

}  // namespace

fs::path folder() {
  const char* dir = std::getenv("UMBERGRID_RESOURCES");
  return dir && *dir ? fs::path(dir) : fs::path(UMBERGRID_BUILD_RESOURCES);
}

std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const Image& picture(const std::string& name) {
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
  for (int g = 0; g < 128; ++g) font.ends[g] = bigEndian(font.bytes, 36 + 4 * g);
  for (int c = 0; c < 128; ++c)
    font.glyphOf[c] = static_cast<std::int8_t>(font.bytes[548 + c]);
  font.loaded = true;
  return font;
}

}  // namespace resources
