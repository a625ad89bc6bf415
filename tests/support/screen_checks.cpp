// Frame checks against the game's own pictures and fonts.
#include "tests/support/screen_checks.h"

#include "display/display.h"
#include "media/kt_font.h"
#include "media/kt_sprite.h"
#include "media/png_decoder.h"
#include "tests/support/frame_capture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace harness {

namespace {

constexpr int frameWidth = 800;
constexpr int frameHeight = 600;
// Largest difference in each colour channel at which inkIn still counts a pixel as ink.
constexpr int inkTolerance = 24;
constexpr int textMargin = 12;

// Decodes a picture at its first request and keeps the result for the rest of the process. The
// references handed out stay valid because a std::map does not move its elements when others are
// added.
const DecodedImage& resourcePicture(const char* name)
{
    static std::map<std::string, DecodedImage> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        std::string path = std::string(std::getenv("UMBERGRID_RESOURCES")) + "/" + name;
        found = pictures.emplace(name, decodePng(path.c_str())).first;
    }
    return found->second;
}

// The shift picks the channel: 16 red, 8 green, 0 blue. The casts to int come before the
// subtraction, which would wrap around in unsigned arithmetic.
int channelDifference(uint32_t a, uint32_t b, int shift)
{
    return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
}

bool nearColour(uint32_t pixel, uint32_t colour, int tolerance)
{
    return channelDifference(pixel, colour, 16) <= tolerance && channelDifference(pixel, colour, 8) <= tolerance &&
           channelDifference(pixel, colour, 0) <= tolerance;
}

} // namespace

// Only pixels with full alpha that fall on the frame are compared, since what shows through others
// depends on the background. A single pixel off by 30 in red alone gives 30 / 3 = 10. When nothing
// could be compared the answer is 255, the worst possible match.
double pictureDistance(const Frame& frame, const char* picture, int x, int y, KtRect source)
{
    const DecodedImage& image = resourcePicture(picture);
    if (source.w == 0 || source.h == 0)
        source = KtRect(0, 0, image.width, image.height);
    long long difference = 0, pixels = 0;
    for (int row = source.y; row < source.bottom() && row < image.height; ++row) {
        for (int column = source.x; column < source.right() && column < image.width; ++column) {
            const uint8_t* p = image.pixels.get() + (static_cast<std::size_t>(row) * image.width + column) * 4;
            // The corner of the source lands at (x, y): with source.x 40 and x 100, picture column
            // 45 is looked up at frame column 105.
            const int fx = x + column - source.x, fy = y + row - source.y;
            if (p[0] != 255 || fx < 0 || fy < 0 || fx >= frameWidth || fy >= frameHeight)
                continue;
            const uint32_t expected = (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
            const uint32_t shown = framePixel(frame, fx, fy);
            difference += channelDifference(shown, expected, 16) + channelDifference(shown, expected, 8) +
                          channelDifference(shown, expected, 0);
            pixels += 3;
        }
    }
    return pixels ? static_cast<double>(difference) / pixels : 255.0;
}

// On a tie the earlier picture wins, because only a smaller distance replaces the best. The answer
// is -1 only for an empty list.
int closestPicture(const Frame& frame, std::initializer_list<const char*> pictures, int x, int y)
{
    int best = -1, index = 0;
    double bestDistance = 0.0;
    for (const char* picture : pictures) {
        double distance = pictureDistance(frame, picture, x, y);
        if (best < 0 || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
        ++index;
    }
    return best;
}

// The part of the area outside the frame is left out, and the top byte of each pixel is ignored.
int pixelsDiffering(const Frame& a, const Frame& b, KtRect area)
{
    int differing = 0;
    for (int y = std::max(area.y, 0); y < std::min(area.bottom(), frameHeight); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.right(), frameWidth); ++x)
            differing += (framePixel(a, x, y) & 0xFFFFFF) != (framePixel(b, x, y) & 0xFFFFFF);
    return differing;
}

// Reads the glyph textures back from OpenGL and joins them into one strip, so it needs the context
// that holds them to be current.
uint32_t fontInk(const KtFont& font)
{
    // The glyph strip as its textures hold it: bottom row first, 4 bytes a
    // pixel in the order blue, green, red, alpha.
    const KtSpriteCore& tiles = font.glyphSprite().tiles();
    const int width = tiles.rect.w;
    const int height = tiles.rect.h;
    std::vector<uint8_t> strip(static_cast<std::size_t>(width) * height * 4);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // The row length makes glTexImage data of each tile land in rows one strip width apart, so a
    // tile fills its own columns only. The saved client state is put back after the loop, so later
    // reads of pixels keep their own packing.
    glPixelStorei(GL_PACK_ROW_LENGTH, width);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The held rectangle is measured from the top but the strip starts at the bottom: height 64,
    // held.y 4 and held.h 50 give 64 - 54 = 10.
    const int heldBottom = height - (tiles.held.y + tiles.held.h);
    // The step adds the height of the tile row just read before moving to the next; the columns
    // advance by their widths in the same way.
    for (int row = 0, y = heldBottom; row < tiles.tilesDown; y += tiles.tileHeights[row++]) {
        for (int column = 0, x = tiles.held.x; column < tiles.tilesAcross; x += tiles.tileWidths[column++]) {
            glBindTexture(GL_TEXTURE_2D, tiles.textures[row * tiles.tilesAcross + column]);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                          strip.data() + (static_cast<std::size_t>(y) * width + x) * 4);
        }
    }
    glPopClientAttrib();
    // The colour of the most opaque pixel, the first of them from the top.
    uint32_t ink = 0;
    // Starting below 0 lets even a fully transparent pixel set the ink, and the strict comparison
    // keeps the first among equals.
    int alpha = -1;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = strip.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            if (p[3] > alpha) {
                alpha = p[3];
                ink = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
            }
        }
    }
    return ink;
}

Ink inkIn(const Frame& frame, KtRect area, uint32_t ink)
{
    Ink found;
    // The bounds start inside out, so the first match sets all four sides. Right and bottom lie
    // one past the last match: matches at x 12 and 15 give left 12, right 16 and width 4. Without
    // a match they are not used.
    int left = area.right(), top = area.bottom(), right = area.x, bottom = area.y;
    for (int y = std::max(area.y, 0); y < std::min(area.bottom(), frameHeight); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.right(), frameWidth); ++x) {
            if (!nearColour(framePixel(frame, x, y), ink, inkTolerance))
                continue;
            ++found.count;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (found.count)
        found.bounds = KtRect(left, top, right - left, bottom - top);
    return found;
}

// The frame was read earlier, so drawing here does not change it. The margin takes in what stands
// just beside the text: a further digit after the expected ones differs from the bare background
// there and fails the check.
bool showsText(const Frame& frame, const KtSprite& background, const KtFont& font, int x, int y,
               const KtString& text)
{
    const int left = std::max(x - textMargin, 0);
    const int right = std::min(x + font.textWidth(text) + textMargin, frameWidth);
    const KtRect area(left, y, right - left, font.textHeight(text));
    // The same rectangle serves as place and source, so the background must be a picture laid out
    // in screen coordinates from (0, 0).
    background.draw(area, area, 0, 0, 0, 1.0f);
    font.drawText(x, y, text);
    const Frame expected = readFramePixels();
    for (int row = area.y; row < area.bottom(); ++row)
        for (int column = area.x; column < area.right(); ++column)
            if (!nearColour(framePixel(frame, column, row), framePixel(expected, column, row), 2))
                return false;
    return true;
}

} // namespace harness
