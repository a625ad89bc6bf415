// 32-bit BMP output: a BITMAPV4HEADER with bit-field masks, so the alpha
// channel is part of the format, and rows stored bottom up.
#include "tools/bmp_file.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

bool writeBmp(cairo_surface_t* surface, const std::string& path) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const uint32_t headerSize = 14 + 108;
  const uint32_t pixelBytes = static_cast<uint32_t>(width * height * 4);

  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, headerSize + pixelBytes);
  put32(out, 0);
  put32(out, headerSize);
  put32(out, 108);  // BITMAPV4HEADER
  put32(out, static_cast<uint32_t>(width));
  put32(out, static_cast<uint32_t>(height));
  put16(out, 1);
  put16(out, 32);
  put32(out, 3);  // BI_BITFIELDS
  put32(out, pixelBytes);
  put32(out, 2835);  // 72 dpi
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0x00FF0000);  // red, green, blue and alpha masks
  put32(out, 0x0000FF00);
  put32(out, 0x000000FF);
  put32(out, 0xFF000000);
  put32(out, 0x73524742);  // 'sRGB'
  for (int i = 0; i < 12; ++i) put32(out, 0);  // endpoints and gamma

  for (int row = height - 1; row >= 0; --row) {
    const uint32_t* pixels =
        reinterpret_cast<const uint32_t*>(data + row * stride);
    for (int x = 0; x < width; ++x) {
      // Cairo keeps premultiplied alpha; BMP wants it straight.
      const uint32_t p = pixels[x];
      const uint32_t a = p >> 24;
      uint32_t channels[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
      for (uint32_t& c : channels) c = a ? (c * 255 + a / 2) / a : 0;
      put32(out, (a << 24) | (channels[0] << 16) | (channels[1] << 8) |
                     channels[2]);
    }
  }

  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && written;
}
