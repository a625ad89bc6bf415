// Sprites: pictures uploaded once into OpenGL textures and drawn, whole or
// in part, scaled into any rectangle of the screen. An image is cut into
// tiles as the context allows (display/tile_grid.h): one texture up to the
// largest side where any side is allowed, else tiles whose sides are powers
// of two; either way images of any size load without being enlarged or
// resampled.
#pragma once

#include "base/kt_string.h"
#include "base/kt_types.h"
#include "display/tile_grid.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// On (the default): a sprite drawn at full alpha replaces the colour instead
// of modulating it, and a picture without a transparent pixel is drawn with
// blending off; the pixels come out the same, only cheaper. Off draws every
// sprite through modulation and blending, for comparing the two.
extern bool spriteDrawShortcuts;

// On (the default): a picture with a fully transparent margin keeps only
// the part inside it in its textures; drawn with blending, the margin
// changes no pixel, so leaving it out draws the same. Off keeps every
// picture whole, for comparing the two.
extern bool spriteTrimsMargins;

// The uploaded image: its tiles, and what they hold of it.
struct KtSpriteCore : TileGrid {
    KtRect rect;                 // (0, 0, width, height); all zero while empty
    // The part of the image the tiles hold, image pixels from the top left:
    // the whole image, or the smallest rectangle around every pixel that is
    // not fully transparent (nothing for a picture that is all transparent).
    KtRect held;
    bool opaque = false;         // no pixel of the picture is transparent

    // Cuts the pixels (bottom row first, 4 bytes per pixel in the order
    // blue, green, red, alpha, rows rowLength pixels apart; 0 meaning width)
    // into tiles and uploads them.
    void createTiles(const uint8_t* pixels, int32_t width, int32_t height, int32_t rowLength = 0);
    // Deletes the textures and zeroes every field.
    void release();
};

class KtSprite {
public:
    KtSprite();
    explicit KtSprite(const KtString& fileName);
    ~KtSprite();
    KtSprite(const KtSprite&) = delete;
    KtSprite& operator=(const KtSprite&) = delete;

    // Decodes the PNG file and uploads it. A file that cannot be read gives
    // a 0 x 0 image: not empty, drawing nothing; the reason is reported once
    // per file name on the standard error stream.
    bool load(const KtString& fileName);
    // Uploads raw pixels, 4 bytes each in the order alpha, red, green, blue,
    // top row first; stride in pixels, 0 meaning width. Whatever the sprite
    // held before is released first.
    bool uploadPixels(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride = 0);

    bool isEmpty() const { return !core->textures; }
    KtRect rect() const { return core->rect; }
    int32_t width() const { return core->rect.w; }
    int32_t height() const { return core->rect.h; }
    const KtSpriteCore& tiles() const { return *core; }

    // Draws the source rectangle (image pixels, top-left origin) into the
    // destination (screen pixels), rotated about its centre by the angles in
    // degrees about x, y and z (positive z turns clockwise), with the alpha
    // clamped to 0 ... 1.
    void draw(const KtRect& source, const KtRect& destination, int32_t angleX, int32_t angleY,
              int32_t angleZ, float alpha) const;
    // The whole image scaled into the destination.
    void drawStretched(const KtRect& destination) const;
    // The whole image at natural size with its top-left corner at the point.
    void drawAt(int32_t x, int32_t y) const;
    void drawAt(KtPoint point) const { drawAt(point.x, point.y); }
    // The whole image at natural size at each point, tile by tile: one
    // texture change a tile rather than one a tile and point. Where areas
    // overlap, the pixels are drawn in another order than one by one, which
    // shows unless the picture is all one opaque colour.
    void drawAtEach(const KtPoint* points, std::size_t count) const;
    // Parts of the image at natural size, source i with its top-left corner
    // at corner i, in the same pixels as drawing them one after the other.
    // When no two of them overlap on screen (as a line of glyphs does not)
    // they are taken tile by tile: one texture change a tile rather than
    // one a tile and part. Overlapping parts are drawn one by one.
    void drawPieces(const KtRect* sources, const KtPoint* corners, std::size_t count) const;
    // The whole image at natural size at (0, 0).
    void draw() const { drawAt(0, 0); }

    void release();

private:
    std::unique_ptr<KtSpriteCore> core;

    // Releases what the sprite held and uploads pixels already in the
    // order of the tiles (see KtSpriteCore::createTiles).
    bool uploadWork(const uint8_t* work, int32_t width, int32_t height);
};
