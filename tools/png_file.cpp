// PNG output for the generated pictures, through libpng.
#include "tools/png_file.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// One row of cairo's premultiplied native-endian ARGB32 as straight RGBA.
void straightenRow(const std::uint32_t* source, int width,
                   std::uint8_t* target) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = source[x];
    const unsigned a = p >> 24;
    // Shifting the whole 32-bit value, not reading single bytes, keeps the channel order right on
    // either endianness.
    unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Alpha 0 would divide by zero, and at 255 the channels are already straight.
    if (a != 0 && a != 255) {
      // Adding half of the divisor rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128
      // = 128.
      r = (r * 255 + a / 2) / a;
      g = (g * 255 + a / 2) / a;
      b = (b * 255 + a / 2) / a;
    }
    // A channel above its alpha would exceed 255 and wrap in the cast: 101 at alpha 100 gives 258,
    // which would be stored as 2.
    target[4 * x + 0] = static_cast<std::uint8_t>(r > 255 ? 255 : r);
    target[4 * x + 1] = static_cast<std::uint8_t>(g > 255 ? 255 : g);
    target[4 * x + 2] = static_cast<std::uint8_t>(b > 255 ? 255 : b);
    target[4 * x + 3] = static_cast<std::uint8_t>(a);
  }
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path) {
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr || width <= 0 || height <= 0) return false;

  std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = &pixels[static_cast<size_t>(y) * width * 4];
    // The stride counts bytes and may include padding, while the target rows are packed.
    straightenRow(reinterpret_cast<const std::uint32_t*>(data + y * stride),
                  width, row);
    rows[y] = row;
  }

  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  // libpng reports errors by jumping back here. The file, both structs and the row buffers are set
  // up before this point and not reassigned later, so the cleanup can rely on them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk may show only here.
  return std::fclose(file) == 0;
}
