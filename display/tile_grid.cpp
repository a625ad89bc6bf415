// Tile grids: the cut of an image by what the context allows, one texture a
// tile, each with the tiles' sampling.
#include "display/tile_grid.h"

#include "display/gl_textures.h"

#include <GL/gl.h>

#include <new>

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

// Shared by every grid. makeTiles reaches it through tileCount, so the limit is asked for before
// any texture is made.
int32_t maxTextureSize = -1;

int32_t tileSize(int32_t n)
{
    if (maxTextureSize < 0) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        if (largest > 0) // without a context, ask again next time
            maxTextureSize = largest;
    }
    // While the limit is still negative, nextTileSide takes it as no limit at all.
    return nextTileSide(n, maxTextureSize);
}

int32_t tileCount(int32_t n)
{
    int32_t count = 0;
    // Every tile takes at least one pixel, so the loop ends. With a largest side of 256, 700
    // pixels make 3 tiles where any side is allowed (256, 256, 188), but 7 with powers of two
    // (256, 256, 128, 32, 16, 8, 4).
    for (int32_t left = n; left > 0; left -= tileSize(left))
        ++count;
    return count;
}

bool TileGrid::makeTiles(int32_t width, int32_t height, const uint8_t* pixels, int32_t rowLength)
{
    releaseTiles();
    const int32_t across = tileCount(width);
    const int32_t down = tileCount(height);
    const std::size_t count = static_cast<std::size_t>(across) * static_cast<std::size_t>(down);
    // For a grid of no pixels these are zero-length arrays, which are still not null, so the check
    // below fails only when memory runs out.
    std::unique_ptr<uint32_t[]> names(new (std::nothrow) uint32_t[count]());
    std::unique_ptr<int32_t[]> widths(new (std::nothrow) int32_t[across]());
    std::unique_ptr<int32_t[]> heights(new (std::nothrow) int32_t[down]());
    if (!names || !widths || !heights)
        return false;
    // The step adds the width just stored before moving on, so tileSize sees the same remainders
    // as in tileCount and the widths add up to the whole.
    for (int32_t column = 0, x = 0; column < across; x += widths[column++])
        widths[column] = tileSize(width - x);
    for (int32_t row = 0, y = 0; row < down; y += heights[row++])
        heights[row] = tileSize(height - y);

    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (count > 0)
        glGenTextures(static_cast<GLsizei>(count), names.get());
    // forEachTile walks these members, so they must be in place before the upload.
    tilesAcross = across;
    tilesDown = down;
    textures = std::move(names);
    tileWidths = std::move(widths);
    tileHeights = std::move(heights);
    forEachTile(0, 0, [&](uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h) {
        glBindTexture(GL_TEXTURE_2D, texture);
        setTileSampling();
        // With rowLength 700, the tile at (512, 256) starts (512 + 700 * 256) * 4 = 718848 bytes
        // in.
        const uint8_t* first =
            pixels ? pixels + (static_cast<std::size_t>(x) + static_cast<std::size_t>(rowLength) * y) * 4 : nullptr;
        glTexImage2D(GL_TEXTURE_2D, 0, 4, w, h, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, first);
    });
    glPopClientAttrib();
    return true;
}

void TileGrid::releaseTiles()
{
    // The names and both counts are needed here, so they are cleared only afterwards; a second
    // call then deletes nothing.
    if (textures && tilesAcross > 0 && tilesDown > 0)
        glDeleteTextures(tilesAcross * tilesDown, textures.get());
    textures.reset();
    tileWidths.reset();
    tileHeights.reset();
    tilesAcross = tilesDown = 0;
}
