// The libpng read of one PNG file. libpng reports errors by jumping back to
// the setjmp point, so everything that must be freed on that path is a plain
// pointer declared before it.
#include "media/png_decoder.h"

#include "media/load_failure.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Larger pictures than this are refused rather than allocated.
constexpr png_uint_32 largestSide = 16384;

// Why a read failed: libpng's last error message, kept instead of printed,
// or a reason of the decoder's own. Plain data, since it lives across the
// jump back to the setjmp point.
struct ReadErrors {
    char message[128] = "";
    const char* reason = nullptr; // set for failures that are not libpng's
};

void PNGCBAPI keepError(png_structp png, png_const_charp message)
{
    auto* errors = static_cast<ReadErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message ? message : "");
    png_longjmp(png, 1);
}

void PNGCBAPI ignoreWarning(png_structp, png_const_charp) {}

constexpr const char* outOfMemory = "out of memory";

// Reads the open file into a malloc'd block, or returns null with the
// reason in errors.
uint8_t* readImage(std::FILE* file, PixelOrder order, int32_t* width, int32_t* height, ReadErrors& errors)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, keepError, ignoreWarning);
    if (!png) {
        errors.reason = outOfMemory;
        return nullptr;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        errors.reason = outOfMemory;
        return nullptr;
    }
    // Freed on both paths; volatile so their values survive the jump.
    uint8_t* volatile block = nullptr;
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        std::free(rows);
        std::free(block);
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }

    png_init_io(png, file);
#ifdef UMBERGRID_FUZZING
    // Mutated inputs would almost never get past the checksums otherwise.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
#endif
    png_set_sig_bytes(png, 8);
    png_set_user_limits(png, largestSide, largestSide);
    png_read_info(png, info);
    png_uint_32 w = 0;
    png_uint_32 h = 0;
    int bitDepth = 0;
    int colourType = 0;
    png_get_IHDR(png, info, &w, &h, &bitDepth, &colourType, nullptr, nullptr, nullptr);

    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_expand(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_expand(png);
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    const bool forGl = order == PixelOrder::BgraBottomRowFirst;
    if (forGl) {
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
        png_set_swap_alpha(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const std::size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != static_cast<std::size_t>(w) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        errors.reason = "unsupported PNG layout";
        return nullptr;
    }
    block = static_cast<uint8_t*>(std::malloc(rowBytes * h));
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!block || !rows) {
        std::free(rows);
        std::free(block);
        png_destroy_read_struct(&png, &info, nullptr);
        errors.reason = outOfMemory;
        return nullptr;
    }
    for (png_uint_32 i = 0; i < h; ++i)
        rows[i] = block + (forGl ? h - 1 - i : i) * rowBytes;
    png_read_image(png, rows); // nothing after the image data is read

    std::free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = static_cast<int32_t>(w);
    *height = static_cast<int32_t>(h);
    return block;
}

} // namespace

void FreeDecodedPixels::operator()(uint8_t* pixels) const
{
    std::free(pixels);
}

DecodedImage decodePng(const char* fileName, PixelOrder order)
{
    DecodedImage image;
    if (!fileName)
        return image;
    std::FILE* file = std::fopen(fileName, "rb");
    if (!file) {
        image.failure = fileAccessProblem(errno);
        return image;
    }
    png_byte signature[8];
    const std::size_t got = std::fread(signature, 1, sizeof signature, file);
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) {
        if (std::ferror(file))
            image.failure = fileAccessProblem(errno);
        else if (got == 0)
            image.failure = "file is empty";
        else if (got > 0 && png_sig_cmp(signature, 0, got) == 0)
            image.failure = fileCutShort;
        else
            image.failure = "not a PNG file";
        std::fclose(file);
        return image;
    }
    int32_t width = 0;
    int32_t height = 0;
    ReadErrors errors;
    uint8_t* block = readImage(file, order, &width, &height, errors);
    if (!block) {
        if (errors.reason)
            image.failure = errors.reason;
        else if (std::feof(file))
            image.failure = fileCutShort;
        else if (std::ferror(file))
            image.failure = fileAccessProblem(errno);
        else
            image.failure = std::string("broken PNG data (") + errors.message + ")";
        std::fclose(file);
        return image;
    }
    std::fclose(file);

    image.pixels.reset(block);
    image.width = width;
    image.height = height;
    return image;
}
