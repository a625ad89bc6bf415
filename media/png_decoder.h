// Decoding PNG files with libpng into 8-bit pixels of 4 bytes in the order
// alpha, red, green, blue, top row first, or straight into the order GL
// takes them (blue, green, red, alpha, bottom row first); alpha 255 where
// the file has no transparency.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct FreeDecodedPixels {
    void operator()(uint8_t* pixels) const;
};

struct DecodedImage {
    // width * height * 4 bytes; absent on failure
    std::unique_ptr<uint8_t[], FreeDecodedPixels> pixels;
    int32_t width = 0;
    int32_t height = 0;
    // Why there are no pixels, in a few words; empty on success.
    std::string failure;
};

enum class PixelOrder { ArgbTopRowFirst, BgraBottomRowFirst };

// Any colour type, bit depth or interlacing. A file that cannot be opened,
// is not a PNG or makes libpng fail gives no pixels, a 0 x 0 size and the
// reason. libpng's own messages are not printed.
DecodedImage decodePng(const char* fileName, PixelOrder order = PixelOrder::ArgbTopRowFirst);
