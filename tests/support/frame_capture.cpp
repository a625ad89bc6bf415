// Frame read-back with glReadPixels, and PNG output with libpng.
#include "tests/support/frame_capture.h"

#include "app/display.h"

#include <GL/gl.h>
#include <png.h>

#include <cstdio>

namespace {

constexpr int frameWidth = 800;
constexpr int frameHeight = 600;

} // namespace

std::vector<uint32_t> readFramePixels()
{
    std::vector<uint8_t> rgba(frameWidth * frameHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint32_t> frame(frameWidth * frameHeight);
    for (int glRow = 0; glRow < frameHeight; ++glRow) {
        int row = frameHeight - 1 - glRow;
        for (int x = 0; x < frameWidth; ++x) {
            const uint8_t* p = &rgba[(glRow * frameWidth + x) * 4];
            frame[row * frameWidth + x] =
                (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    return frame;
}

uint32_t framePixel(const std::vector<uint32_t>& frame, int x, int y)
{
    return frame[static_cast<std::size_t>(y) * frameWidth + x];
}

bool saveFramePng(const char* path)
{
    std::vector<uint32_t> frame = readFramePixels();
    FILE* volatile out = std::fopen(path, "wb");
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, frameWidth, frameHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(frameWidth * 4);
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            uint32_t p = frame[y * frameWidth + x];
            row[x * 4 + 0] = (p >> 16) & 0xFF;
            row[x * 4 + 1] = (p >> 8) & 0xFF;
            row[x * 4 + 2] = p & 0xFF;
            row[x * 4 + 3] = 0xFF;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return true;
}
