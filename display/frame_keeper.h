// A copy of the last frame presented, kept in textures, so that a frame
// whose picture changes only inside a small area (a clock's digits) can
// start from it and redraw just that area rather than every layer's every
// pixel. The copy covers the viewport, in the drawable's own pixels, cut
// into tiles like any picture.
#pragma once

#include "display/tile_grid.h"

#include <cstdint>

// A rectangle of drawable pixels, GL's way up: (x, y) is its bottom-left
// corner.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

class FrameKeeper {
public:
    FrameKeeper() = default;
    ~FrameKeeper();
    FrameKeeper(const FrameKeeper&) = delete;
    FrameKeeper& operator=(const FrameKeeper&) = delete;

    // Copies the whole viewport out of the back buffer, making the tiles
    // anew when the viewport is not the one the copy was made of.
    void keepFrame();
    // Copies only the pixels of this area (clipped to the viewport) out of
    // the back buffer, into a copy that holds the present viewport.
    void keepArea(const PixelRect& area);
    // Whether the copy was made of the present viewport.
    bool holdsViewport() const;
    // Draws the copy over the viewport, pixel for pixel.
    void restore() const;
    // Deletes the textures (before the GL context goes).
    void release();

private:
    PixelRect kept;
    TileGrid tiles;

    bool makeTiles(const PixelRect& viewport);
};

// The present viewport, as GL holds it.
PixelRect currentViewport();
