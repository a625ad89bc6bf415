// A test fixture with the game's window and GL context made current, and
// helpers to compare what was drawn, read back from the frame.
#pragma once

#include "display/display.h"
#include "platform/platform.h"
#include "tests/support/frame_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class GlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindow(KtString("Umbergrid"), 800, 600, 32, 15);
        ASSERT_TRUE(platformHasGlContext()) << "no GL context under the offscreen driver";
    }
    void TearDown() override { destroyWindow(); }

    // Paints the whole frame in one opaque colour (0xRRGGBB).
    static void paintFrame(uint32_t rgb) { fillRect(KtColour(0xFF000000u | rgb), KtRect(0, 0, 800, 600)); }

    // The frame's pixel without its alpha byte.
    static uint32_t rgbAt(const std::vector<uint32_t>& frame, int x, int y)
    {
        return framePixel(frame, x, y) & 0xFFFFFFu;
    }
};
