// Sprites: the tiling, the upload of pixels into the tiles straight out of
// one work buffer, and drawing any part of the image into
// any screen rectangle, converting to OpenGL's bottom-left origin.
#include "media/kt_sprite.h"

#include "display/picture_signature.h"

#include "display/display.h"
#include "media/load_failure.h"
#include "media/png_decoder.h"

#include <GL/gl.h>

#include <algorithm>
#include <new>

bool spriteDrawShortcuts = true;
bool spriteTrimsMargins = true;

namespace {

// What the alpha bytes of a work buffer (bottom row first, 4 bytes a pixel,
// alpha last) say: whether every pixel is opaque, and the smallest
// rectangle, top-left origin, around the pixels that are not fully
// transparent (all zero when there are none).
struct AlphaSurvey {
    bool opaque = true;
    KtRect inked;
};

AlphaSurvey surveyAlpha(const uint8_t* pixels, int32_t width, int32_t height)
{
    AlphaSurvey survey;
    int32_t left = width, right = -1, bottomRow = height, topRow = -1;
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* alpha = pixels + static_cast<std::size_t>(row) * width * 4 + 3;
        for (int32_t x = 0; x < width; ++x, alpha += 4) {
            if (*alpha != 0xFF)
                survey.opaque = false;
            if (*alpha == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottomRow = std::min(bottomRow, row);
            topRow = std::max(topRow, row);
        }
    }
    if (survey.opaque)
        survey.inked = KtRect(0, 0, width, height);
    else if (right >= 0)
        survey.inked = KtRect(left, height - 1 - topRow, right - left + 1, topRow - bottomRow + 1);
    return survey;
}

// value * to / from in floating point, truncated towards zero.
int32_t scaled(int32_t value, int32_t to, int32_t from)
{
    return static_cast<int32_t>(static_cast<double>(value) * to / from);
}

// One tile's part: texture coordinates (u0, v0) ... (u1, v1) on the GL
// rectangle (x0, y0) ... (x1, y1), corners counter-clockwise from the
// bottom left.
void drawTilePolygon(float u0, float v0, float u1, float v1, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    glBegin(GL_POLYGON);
    glTexCoord2f(u0, v0);
    glVertex2i(x0, y0);
    glTexCoord2f(u1, v0);
    glVertex2i(x1, y0);
    glTexCoord2f(u1, v1);
    glVertex2i(x1, y1);
    glTexCoord2f(u0, v1);
    glVertex2i(x0, y1);
    glEnd();
}

// Visits every tile in table order with its texture, the image offsets of
// its left and bottom edges, and its size.
template <typename Visit>
void forEachTile(const KtSpriteCore& c, Visit visit)
{
    c.forEachTile(c.held.x, c.rect.h - (c.held.y + c.held.h), visit);
}

// The drawing shortcuts of one draw, undone when it ends. At full alpha the
// colour (1, 1, 1, 1) changes nothing, and an opaque picture covers what is
// below it whether blended or not.
class DrawingShortcuts {
public:
    DrawingShortcuts(bool fullAlpha, bool opaque)
        : replacing(spriteDrawShortcuts && fullAlpha), covering(replacing && opaque)
    {
        if (replacing)
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        if (covering)
            glDisable(GL_BLEND);
    }
    ~DrawingShortcuts()
    {
        if (covering)
            glEnable(GL_BLEND);
        if (replacing)
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    DrawingShortcuts(const DrawingShortcuts&) = delete;
    DrawingShortcuts& operator=(const DrawingShortcuts&) = delete;

private:
    bool replacing;
    bool covering;
};

} // namespace

void KtSpriteCore::createTiles(const uint8_t* pixels, int32_t width, int32_t height, int32_t rowLength)
{
    makeTiles(width, height, pixels, rowLength <= 0 ? width : rowLength);
}

void KtSpriteCore::release()
{
    releaseTiles();
    opaque = false;
    rect = KtRect();
    held = KtRect();
}

KtSprite::KtSprite() : core(new KtSpriteCore) {}

KtSprite::KtSprite(const KtString& fileName) : KtSprite()
{
    load(fileName);
}

KtSprite::~KtSprite()
{
    release();
}

bool KtSprite::load(const KtString& fileName)
{
    // Decoded straight into the order the tiles are uploaded from, so the
    // pixels are held once, not twice, on their way into the textures.
    DecodedImage image = decodePng(fileName.text(), PixelOrder::BgraBottomRowFirst);
    if (!image.failure.empty())
        reportLoadFailure(fileName.text(), image.failure);
    // No pixels come with a 0 x 0 size, which uploads as an image that is
    // not empty and draws nothing.
    const bool uploaded = uploadWork(image.pixels.get(), image.width, image.height);
    if (!uploaded && image.pixels)
        reportLoadFailure(fileName.text(), "cannot make its textures");
    return uploaded;
}

bool KtSprite::uploadPixels(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride)
{
    if (width < 0 || height < 0 || (!pixels && width > 0 && height > 0))
        return false;
    if (stride <= 0)
        stride = width;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<uint8_t[]> work(new (std::nothrow) uint8_t[count * 4 + 1]);
    if (!work)
        return false;

    // Bottom row first, each pixel's bytes reversed: alpha, red, green, blue
    // become blue, green, red, alpha.
    for (int32_t r = 0; r < height; ++r) {
        const uint8_t* from = pixels + static_cast<std::size_t>(r) * stride * 4;
        uint8_t* to = work.get() + static_cast<std::size_t>(height - 1 - r) * width * 4;
        for (int32_t c = 0; c < width; ++c, from += 4, to += 4) {
            to[0] = from[3];
            to[1] = from[2];
            to[2] = from[1];
            to[3] = from[0];
        }
    }
    return uploadWork(work.get(), width, height);
}

bool KtSprite::uploadWork(const uint8_t* work, int32_t width, int32_t height)
{
    core->release();
    const AlphaSurvey survey = surveyAlpha(work, width, height);
    const KtRect held = spriteTrimsMargins ? survey.inked : KtRect(0, 0, width, height);
    const int32_t heldBottomRow = height - (held.y + held.h);
    core->createTiles(work + (static_cast<std::size_t>(heldBottomRow) * width + held.x) * 4, held.w, held.h, width);
    if (core->textures) {
        core->rect = KtRect(0, 0, width, height);
        core->held = held;
        core->opaque = survey.opaque;
    }
    return !isEmpty();
}

void KtSprite::release()
{
    core->release();
}

namespace {

static_assert(sizeof(KtRect) == 4 * sizeof(int32_t) && sizeof(KtPoint) == 2 * sizeof(int32_t),
              "rectangles and points are recorded as their bytes: they must have no padding");

// A drawing call of the picture: which picture (and whether it holds
// textures), then the numbers of the call.
DrawingCall callOf(const KtSpriteCore& c)
{
    const KtSpriteCore* picture = &c;
    const bool loaded = c.textures != nullptr;
    DrawingCall call;
    call.add(picture).add(loaded);
    return call;
}

// Where parts of the picture drawn at natural size lie: the union of part
// i's size at corner i.
template <typename SizeOf>
KtRect boundsOfParts(SizeOf sizeOf, const KtPoint* corners, std::size_t count)
{
    KtRect bounds;
    for (std::size_t i = 0; i < count; ++i) {
        const KtRect part(corners[i].x, corners[i].y, sizeOf(i).w, sizeOf(i).h);
        bounds = i == 0 ? part : bounds.united(part);
    }
    return bounds;
}

} // namespace

void KtSprite::draw(const KtRect& source, const KtRect& destination, int32_t angleX, int32_t angleY,
                    int32_t angleZ, float alpha) const
{
    const KtSpriteCore& c = *core;
    const bool rotated = angleX != 0 || angleY != 0 || angleZ != 0;
    DrawingCall call = callOf(c);
    call.add(source).add(destination).add(angleX).add(angleY).add(angleZ).add(alpha);
    if (recordDrawingCall(call, rotated ? screenArea() : destination))
        return;
    if (!c.textures || !c.tileWidths || !c.tileHeights)
        return;
    // Without a source area there is no scale to draw with.
    if (source.w <= 0 || source.h <= 0)
        return;

    const int32_t screenH = screenHeight();
    int32_t cx = 0;
    int32_t cy = 0;
    if (rotated) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        cx = destination.x + destination.w / 2;
        cy = screenH + destination.h / 2 - (destination.y + destination.h);
        glTranslatef(static_cast<float>(cx), static_cast<float>(cy), 0.0f);
        if (angleX != 0)
            glRotatef(static_cast<float>(angleX % 360), -1.0f, 0.0f, 0.0f);
        if (angleY != 0)
            glRotatef(static_cast<float>(angleY % 360), 0.0f, -1.0f, 0.0f);
        if (angleZ != 0)
            glRotatef(static_cast<float>(angleZ % 360), 0.0f, 0.0f, -1.0f);
    }

    if (!(alpha >= 0.0f)) // also NaN
        alpha = 0.0f;
    if (alpha > 1.0f)
        alpha = 1.0f;
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    const DrawingShortcuts shortcuts(alpha >= 1.0f, c.opaque);

    const int32_t bottomRow = c.rect.h - (source.y + source.h);
    const int32_t topRow = c.rect.h - source.y;
    const int32_t baseY = screenH - (destination.y + destination.h);

    forEachTile(c, [&](uint32_t texture, int32_t xa, int32_t ya, int32_t tw, int32_t th) {
        int32_t s0 = source.x - xa > 0 ? source.x - xa : 0;
        int32_t s1 = source.x + source.w - xa < tw ? source.x + source.w - xa : tw;
        int32_t t0 = bottomRow - ya > 0 ? bottomRow - ya : 0;
        int32_t t1 = topRow - ya < th ? topRow - ya : th;
        if (s1 < s0)
            s1 = s0;
        if (t1 < t0)
            t1 = t0;

        const int32_t x0 = destination.x + scaled(xa + s0 - source.x, destination.w, source.w);
        const int32_t x1 = x0 + scaled(s1 - s0, destination.w, source.w);
        const int32_t y0 = baseY + scaled(ya + t0 - bottomRow, destination.h, source.h);
        const int32_t y1 = y0 + scaled(t1 - t0, destination.h, source.h);
        // A tile the source misses, or one scaled down to nothing,
        // covers no pixel: it is left out.
        if (x1 == x0 || y1 == y0)
            return;
        // Nor is one that misses the only area a frame redraws.
        if (!rotated && outsideRedrawnArea(x0, y0, x1, y1))
            return;
        glBindTexture(GL_TEXTURE_2D, texture);
        const float u0 = static_cast<float>(s0) / static_cast<float>(tw);
        const float u1 = static_cast<float>(s1) / static_cast<float>(tw);
        const float v0 = static_cast<float>(t0) / static_cast<float>(th);
        const float v1 = static_cast<float>(t1) / static_cast<float>(th);

        drawTilePolygon(u0, v0, u1, v1, x0 - cx, y0 - cy, x1 - cx, y1 - cy);
    });

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (rotated)
        glPopMatrix();
}

namespace {

// Whether any two of the screen rectangles share a pixel.
bool anyOverlap(const KtRect* sources, const KtPoint* corners, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (corners[i].x < corners[j].x + sources[j].w && corners[j].x < corners[i].x + sources[i].w &&
                corners[i].y < corners[j].y + sources[j].h && corners[j].y < corners[i].y + sources[i].h)
                return true;
        }
    }
    return false;
}

// Draws count parts of the image at natural size tile by tile, binding each
// tile once: the polygons draw gives part i (source sourceOf(i), top-left
// corner corners[i]), in another order.
template <typename SourceOf>
void drawTileByTile(const KtSpriteCore& c, SourceOf sourceOf, const KtPoint* corners, std::size_t count)
{
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const DrawingShortcuts shortcuts(true, c.opaque);
    const int32_t screenH = screenHeight();
    forEachTile(c, [&](uint32_t texture, int32_t xa, int32_t ya, int32_t tw, int32_t th) {
        bool bound = false;
        for (std::size_t i = 0; i < count; ++i) {
            const KtRect& source = sourceOf(i);
            if (source.w <= 0 || source.h <= 0)
                continue;
            const int32_t bottomRow = c.rect.h - (source.y + source.h);
            const int32_t topRow = c.rect.h - source.y;
            const int32_t s0 = source.x - xa > 0 ? source.x - xa : 0;
            const int32_t s1 = source.x + source.w - xa < tw ? source.x + source.w - xa : tw;
            const int32_t t0 = bottomRow - ya > 0 ? bottomRow - ya : 0;
            const int32_t t1 = topRow - ya < th ? topRow - ya : th;
            if (s1 <= s0 || t1 <= t0)
                continue;
            const int32_t x0 = corners[i].x + xa + s0 - source.x;
            const int32_t y0 = screenH - (corners[i].y + source.h) + ya + t0 - bottomRow;
            const int32_t x1 = x0 + s1 - s0;
            const int32_t y1 = y0 + t1 - t0;
            if (outsideRedrawnArea(x0, y0, x1, y1))
                continue;
            if (!bound)
                glBindTexture(GL_TEXTURE_2D, texture);
            bound = true;
            drawTilePolygon(static_cast<float>(s0) / static_cast<float>(tw),
                            static_cast<float>(t0) / static_cast<float>(th),
                            static_cast<float>(s1) / static_cast<float>(tw),
                            static_cast<float>(t1) / static_cast<float>(th), x0, y0, x1, y1);
        }
    });
}

} // namespace

void KtSprite::drawAtEach(const KtPoint* points, std::size_t count) const
{
    const KtSpriteCore& c = *core;
    DrawingCall call = callOf(c);
    call.add(count).addBytes(points, count * sizeof *points);
    const KtRect bounds = boundsOfParts([&](std::size_t) { return c.rect; }, points, count);
    if (recordDrawingCall(call, bounds) || !c.textures || !c.tileWidths || !c.tileHeights || count == 0)
        return;
    drawTileByTile(c, [&](std::size_t) -> const KtRect& { return c.rect; }, points, count);
}

void KtSprite::drawPieces(const KtRect* sources, const KtPoint* corners, std::size_t count) const
{
    const KtSpriteCore& c = *core;
    DrawingCall call = callOf(c);
    call.add(count).addBytes(sources, count * sizeof *sources).addBytes(corners, count * sizeof *corners);
    const KtRect bounds = boundsOfParts([&](std::size_t i) { return sources[i]; }, corners, count);
    if (recordDrawingCall(call, bounds) || !c.textures || !c.tileWidths || !c.tileHeights || count == 0)
        return;
    if (count == 1 || anyOverlap(sources, corners, count)) {
        for (std::size_t i = 0; i < count; ++i)
            draw(sources[i], KtRect(corners[i].x, corners[i].y, sources[i].w, sources[i].h), 0, 0, 0, 1.0f);
        return;
    }
    drawTileByTile(c, [&](std::size_t i) -> const KtRect& { return sources[i]; }, corners, count);
}

void KtSprite::drawStretched(const KtRect& destination) const
{
    draw(core->rect, destination, 0, 0, 0, 1.0f);
}

void KtSprite::drawAt(int32_t x, int32_t y) const
{
    draw(core->rect, KtRect(x, y, core->rect.w, core->rect.h), 0, 0, 0, 1.0f);
}
