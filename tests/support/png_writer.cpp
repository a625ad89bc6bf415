// PNG output for the tests, with libpng's setjmp error return.
#include "tests/support/png_writer.h"

#include <png.h>

#include <cstdio>

// Encodes rows of packed bytes as a PNG file through libpng. writeArgbPng() only rearranges
// 0xAARRGGBB pixels into RGBA rows and leaves the file work to writePng(). There the header,
// palette and transparency are set before png_write_info() puts them out, and the rows follow. The
// caller must supply as many rows as height says, each long enough for the width at that colour
// type and bit depth, since neither is checked.
bool writePng(const std::string& path, int width, int height, int colourType, int bitDepth,
              const std::vector<std::vector<uint8_t>>& rows, const std::vector<uint8_t>& palette,
              const std::vector<uint8_t>& transparency)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp answers 0 at first; a later libpng error jumps back here with another value, and the
    // branch frees the structs and closes the file. Testing info first keeps png_jmpbuf from being
    // used on a null png.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours;
    // An incomplete triple at the end is dropped: 7 bytes give 2 colours.
    for (std::size_t i = 0; i + 2 < palette.size(); i += 3)
        colours.push_back(png_color{palette[i], palette[i + 1], palette[i + 2]});
    if (!colours.empty())
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    if (!transparency.empty()) {
        // A palette picture takes one alpha byte per palette entry; the other types take a single
        // colour that counts as transparent. For that key the first byte serves as both grey and
        // red, so a lone 5 works for a grey picture.
        if (colourType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, transparency.data(), static_cast<int>(transparency.size()), nullptr);
        } else {
            png_color_16 key{};
            key.gray = key.red = static_cast<png_uint_16>(transparency[0]);
            key.green = transparency.size() > 1 ? transparency[1] : 0;
            key.blue = transparency.size() > 2 ? transparency[2] : 0;
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    png_write_info(png, info);
    for (const auto& row : rows)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    return std::fclose(out) == 0;
}

bool writeArgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels)
{
    std::vector<std::vector<uint8_t>> rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            // PNG wants the bytes as red, green, blue, alpha: 0x80FF4000 is stored as FF 40 00 80.
            rows[y].push_back(static_cast<uint8_t>(p >> 16));
            rows[y].push_back(static_cast<uint8_t>(p >> 8));
            rows[y].push_back(static_cast<uint8_t>(p));
            rows[y].push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    return writePng(path, width, height, PNG_COLOR_TYPE_RGBA, 8, rows);
}
