// The kept frame: tiles made to the viewport's size, each filled by reading
// its part of the back buffer band by band and uploading it, and drawn back
// 1:1 with nearest sampling and neither blending nor modulation, so every
// pixel comes back exactly as it was. (Under llvmpipe, reading and uploading a
// 512 x 512 tile takes under half the time of glCopyTexSubImage2D.)
#include "display/frame_keeper.h"


#include <GL/gl.h>

#include <algorithm>
#include <new>

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

namespace {

// The most bytes read back at once.
constexpr int32_t bandBytes = 256 * 1024;

} // namespace

PixelRect currentViewport()
{
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, box);
    return PixelRect{box[0], box[1], box[2], box[3]};
}

FrameKeeper::~FrameKeeper()
{
    release();
}

void FrameKeeper::release()
{
    tiles.releaseTiles();
    kept = PixelRect();
}

bool FrameKeeper::holdsViewport() const
{
    const PixelRect now = currentViewport();
    return tiles.textures && now.x == kept.x && now.y == kept.y && now.w == kept.w && now.h == kept.h;
}

bool FrameKeeper::makeTiles(const PixelRect& viewport)
{
    release();
    if (viewport.w <= 0 || viewport.h <= 0 || !tiles.makeTiles(viewport.w, viewport.h, nullptr, 0))
        return false;
    kept = viewport;
    return true;
}

void FrameKeeper::keepFrame()
{
    const PixelRect viewport = currentViewport();
    if (!holdsViewport() && !makeTiles(viewport))
        return;
    keepArea(viewport);
}

void FrameKeeper::keepArea(const PixelRect& area)
{
    if (!holdsViewport())
        return;
    // The area in the copy's own coordinates, clipped to it.
    const int32_t left = std::max(area.x - kept.x, 0);
    const int32_t bottom = std::max(area.y - kept.y, 0);
    const int32_t right = std::min(area.x + area.w - kept.x, kept.w);
    const int32_t top = std::min(area.y + area.h - kept.y, kept.h);
    if (right <= left || top <= bottom)
        return;
    // A band of rows of one tile at a time, so the buffer stays small
    // whatever the size of the viewport and its tiles.
    const int32_t bandWidth = std::min(right - left, tiles.tileWidths[0]);
    const int32_t bandRows = std::max(1, std::min(top - bottom, bandBytes / (bandWidth * 4)));
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[static_cast<std::size_t>(bandWidth) * bandRows * 4]);
    if (!pixels) {
        release(); // a copy that missed the area is no copy
        return;
    }
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    tiles.forEachTile(0, 0, [&](uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h) {
        const int32_t x0 = std::max(left, x), x1 = std::min(right, x + w);
        const int32_t y0 = std::max(bottom, y), y1 = std::min(top, y + h);
        if (x1 <= x0 || y1 <= y0)
            return;
        glBindTexture(GL_TEXTURE_2D, texture);
        for (int32_t band = y0; band < y1; band += bandRows) {
            const int32_t rows = std::min(bandRows, y1 - band);
            glReadPixels(kept.x + x0, kept.y + band, x1 - x0, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.get());
            glTexSubImage2D(GL_TEXTURE_2D, 0, x0 - x, band - y, x1 - x0, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                            pixels.get());
        }
    });
    glPopClientAttrib();
}

void FrameKeeper::restore() const
{
    if (!tiles.textures)
        return;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, kept.w, 0, kept.h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    tiles.forEachTile(0, 0, [](uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2i(x, y);
        glTexCoord2f(1.0f, 0.0f);
        glVertex2i(x + w, y);
        glTexCoord2f(1.0f, 1.0f);
        glVertex2i(x + w, y + h);
        glTexCoord2f(0.0f, 1.0f);
        glVertex2i(x, y + h);
        glEnd();
    });
    glEnable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
