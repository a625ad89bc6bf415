// A picture's textures as a grid of tiles: how an image is cut as the GL
// context allows (display/gl_textures.h), the texture names and sides, and
// the walk over them that uploading and drawing share. Sprites and the kept
// frame both hold their pixels in one.
#pragma once

#include <cstdint>
#include <memory>

// The largest texture side OpenGL accepts; -1 until the first tile size is
// computed, which reads it from the context once for the run.
extern int32_t maxTextureSize;

// The side of the next tile when n pixels are left: n where the context
// allows any side, else the largest power of two not above n (1 when
// n < 2); capped at maxTextureSize.
int32_t tileSize(int32_t n);
// How many tiles one axis of n pixels is cut into: 0 when n <= 0.
int32_t tileCount(int32_t n);

struct TileGrid {
    int32_t tilesAcross = 0;
    int32_t tilesDown = 0;
    // tilesAcross * tilesDown texture names, row-major, row 0 the band at
    // the bottom. Absent while nothing is held; present (and empty) for a
    // grid of no pixels.
    std::unique_ptr<uint32_t[]> textures;
    std::unique_ptr<int32_t[]> tileWidths;  // one per tile column
    std::unique_ptr<int32_t[]> tileHeights; // one per tile row, from the bottom

    TileGrid() = default;
    ~TileGrid() { releaseTiles(); }
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    // Cuts width x height pixels into tiles and makes their textures, filled
    // from the pixels (bottom row first, 4 bytes each in the order blue,
    // green, red, alpha, rows rowLength pixels apart) or, without pixels,
    // left to be filled later. Whatever was held goes first. False, holding
    // nothing, when memory runs out.
    bool makeTiles(int32_t width, int32_t height, const uint8_t* pixels, int32_t rowLength);
    // Deletes the textures; the grid holds nothing.
    void releaseTiles();

    // Visits every tile in table order with its texture, the offsets of its
    // left and bottom edges (the grid's bottom-left corner at left, bottom)
    // and its size.
    template <typename Visit>
    void forEachTile(int32_t left, int32_t bottom, Visit visit) const
    {
        int32_t y = bottom;
        for (int32_t row = 0; row < tilesDown; ++row) {
            int32_t x = left;
            for (int32_t column = 0; column < tilesAcross; ++column) {
                visit(textures[row * tilesAcross + column], x, y, tileWidths[column], tileHeights[row]);
                x += tileWidths[column];
            }
            y += tileHeights[row];
        }
    }
};
