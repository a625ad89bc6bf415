// Frame read-back with glReadPixels, and PNG output with libpng.
#include "tests/support/frame_capture.h"

#include "display/display.h"

#include "tests/support/png_writer.h"

#include <GL/gl.h>

namespace {

// 0xAARRGGBB pixels, top row first, from RGBA bytes, bottom row first.
std::vector<uint32_t> argbPixels(const std::vector<uint8_t>& rgba)
{
    std::vector<uint32_t> frame(frameWidth * frameHeight);
    for (int glRow = 0; glRow < frameHeight; ++glRow) {
        // GL counts rows from the bottom: glRow 0 lands in row 599, glRow 599 in row 0.
        int row = frameHeight - 1 - glRow;
        for (int x = 0; x < frameWidth; ++x) {
            const uint8_t* p = &rgba[(glRow * frameWidth + x) * 4];
            // Red, green, blue, alpha bytes 10 20 30 FF (hex) become 0xFF102030.
            frame[row * frameWidth + x] =
                (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    return frame;
}

} // namespace

void readRawFrame(std::vector<uint8_t>& into)
{
    // A buffer that already has the frame's 1,920,000 bytes is not allocated again, which is why
    // callers reading many frames pass the same one.
    into.resize(frameWidth * frameHeight * 4);
    // Rows must follow each other without padding, as argbPixels() indexes them, whatever
    // alignment was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
}

std::vector<uint8_t> readRawFrame()
{
    std::vector<uint8_t> rgba;
    readRawFrame(rgba);
    return rgba;
}

bool saveRawFramePng(const std::string& path, const std::vector<uint8_t>& rawFrame)
{
    std::vector<uint32_t> frame = argbPixels(rawFrame);
    for (uint32_t& pixel : frame)
        pixel |= 0xFF000000; // the frame itself is opaque
    return writeArgbPng(path, frameWidth, frameHeight, frame);
}

std::vector<uint32_t> readFramePixels()
{
    return argbPixels(readRawFrame());
}

uint32_t framePixel(const std::vector<uint32_t>& frame, int x, int y)
{
    // No bounds check: x must be in 0..799 and y in 0..599, with y counted down from the top.
    return frame[static_cast<std::size_t>(y) * frameWidth + x];
}

bool saveFramePng(const char* path)
{
    return saveRawFramePng(path, readRawFrame());
}
