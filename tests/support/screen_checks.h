// Judging what a frame shows: which of the game's pictures sits at a place,
// where a font's ink lies, and whether a text stands at a place.
#pragma once

#include "base/kt_string.h"
#include "base/kt_types.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class KtFont;
class KtSprite;

namespace harness {

using Frame = std::vector<uint32_t>;

// The mean difference per colour channel between the frame at (x, y) and
// the opaque pixels of the picture from the build's Resources (the whole
// picture, or its source rectangle when one is given).
double pictureDistance(const Frame& frame, const char* picture, int x, int y, KtRect source = KtRect());
// Which of the pictures the frame shows at (x, y): the index of the closest.
int closestPicture(const Frame& frame, std::initializer_list<const char*> pictures, int x, int y);

// How many pixels of the area differ between two frames.
int pixelsDiffering(const Frame& a, const Frame& b, KtRect area);

// The colour (0xRRGGBB) of a font's fully covered glyph pixels.
uint32_t fontInk(const KtFont& font);
// The pixels of the area within a few steps per channel of the ink colour:
// their count and bounding box.
struct Ink {
    int count = 0;
    KtRect bounds;
};
Ink inkIn(const Frame& frame, KtRect area, uint32_t ink);

// Whether the frame shows text in the font at (x, y), and nothing else in
// that line a little to either side: the background picture and the text
// are drawn again over that place and read back, so this spoils the frame
// being drawn there.
bool showsText(const Frame& frame, const KtSprite& background, const KtFont& font, int x, int y,
               const KtString& text);

} // namespace harness
