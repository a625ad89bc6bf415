// Checks the board's pictures the way players see them, from the generated
// files: zone tints that stay apart for normal vision and under simulated
// deuteranopia, protanopia and tritanopia, zone textures that tell zones
// apart in grey yet stay quiet, zone borders that stand out, grid digits
// whose inks contrast with every tint, and givens, entries and clashes that
// differ in shape as well as colour; and the chosen digit's highlight, whose
// cells and marks keep those contrasts for every vision and whose frame
// shows on every zone; centre marks that read like the other marks, on the
// tints, the selection and the player's colours; the nine colours, told
// apart by lightness and texture for every vision, under which every digit
// and mark still reads; the shade of the selected cell's houses, seen on
// every zone and keeping every font readable; and the panel's counts of the
// digits left, on a slot, a hovered slot and the chosen one. The measured
// figures are printed.
#include "layout/screen_layout.h"
#include "tests/tools/colour_measures.h"
#include "tests/tools/resource_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using colour::Srgb;
using colour::Vision;
using resources::Font;
using resources::Image;
using resources::picture;
using resources::readFont;

// ------------------------------------------------------------ zone tiles

const Image& zoneTile(int zone) {
  return picture("game_zone" + std::to_string(zone) + ".png");
}

Srgb meanColour(const Image& image) {
  double r = 0, g = 0, b = 0;
  const double n = static_cast<double>(image.w) * image.h;
  for (int y = 0; y < image.h; ++y) {
    for (int x = 0; x < image.w; ++x) {
      const std::uint8_t* p = image.at(x, y);
      r += p[0] / n;
      g += p[1] / n;
      b += p[2] / n;
    }
  }
  return {r, g, b};
}

Srgb pixelColour(const Image& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return {double(p[0]), double(p[1]), double(p[2])};
}

// The tints of zones 1 ... 9: each tile's mean colour.
std::vector<Srgb> zoneTints() {
  std::vector<Srgb> tints;
  for (int zone = 1; zone <= 9; ++zone) tints.push_back(meanColour(zoneTile(zone)));
  return tints;
}

// A tile in grey: the L* of every pixel with the tile's mean L* removed.
std::vector<double> lightnessPattern(const Image& image) {
  std::vector<double> pattern;
  double mean = 0;
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x)
      pattern.push_back(colour::lightness(pixelColour(image, x, y)));
  for (double l : pattern) mean += l / pattern.size();
  for (double& l : pattern) l -= mean;
  return pattern;
}

// Mean absolute difference of two lightness patterns of the same size.
double patternDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
  return sum / a.size();
}

class ZoneTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int zone = 1; zone <= 9; ++zone) {
      const Image& tile = zoneTile(zone);
      ASSERT_TRUE(tile.ok()) << "zone " << zone;
      ASSERT_EQ(tile.w, zoneTile(1).w);
      ASSERT_EQ(tile.h, zoneTile(1).h);
    }
  }
};

// Two zones side by side must never look alike: the tile means differ by
// CIEDE2000 10 for normal vision and 6 under each full dichromacy.
TEST_F(ZoneTiles, TintsStayApartForEveryVision) {
  const std::vector<Srgb> tints = zoneTints();
  struct Case { Vision vision; double least; };
  const Case cases[] = {{Vision::Normal, 10},
                        {Vision::Deuteranopia, 6},
                        {Vision::Protanopia, 6},
                        {Vision::Tritanopia, 6}};
  for (const Case& c : cases) {
    double closest = 1e9;
    int closeA = 0, closeB = 0;
    for (int a = 0; a < 9; ++a) {
      for (int b = a + 1; b < 9; ++b) {
        const double d = colour::difference(tints[a], tints[b], c.vision);
        EXPECT_GE(d, c.least) << colour::visionName(c.vision) << ": zones "
                              << a + 1 << " and " << b + 1 << " look alike";
        if (d < closest) closest = d, closeA = a + 1, closeB = b + 1;
      }
    }
    std::printf("[ figures  ] %-14s closest zones %d/%d, CIEDE2000 %.1f\n",
                colour::visionName(c.vision), closeA, closeB, closest);
  }
  double darkest = 100, lightest = 0;
  for (const Srgb& t : tints) {
    darkest = std::min(darkest, colour::lightness(t));
    lightest = std::max(lightest, colour::lightness(t));
  }
  std::printf("[ figures  ] tints span L* %.1f ... %.1f\n", darkest, lightest);
  EXPECT_GE(lightest - darkest, 10) << "tints should differ in lightness too";
}

// Without colour at all, each zone still has its own texture: in grey the
// patterns of any two tiles differ by 3 L* on average.
TEST_F(ZoneTiles, TexturesTellZonesApartInGrey) {
  std::vector<std::vector<double>> patterns;
  for (int zone = 1; zone <= 9; ++zone) patterns.push_back(lightnessPattern(zoneTile(zone)));
  double closest = 1e9;
  int closeA = 0, closeB = 0;
  for (int a = 0; a < 9; ++a) {
    for (int b = a + 1; b < 9; ++b) {
      const double d = patternDifference(patterns[a], patterns[b]);
      EXPECT_GE(d, 3.0) << "zones " << a + 1 << " and " << b + 1
                        << " carry the same texture";
      if (d < closest) closest = d, closeA = a + 1, closeB = b + 1;
    }
  }
  std::printf("[ figures  ] textures: closest zones %d/%d, %.2f L* apart\n",
              closeA, closeB, closest);
}

// A texture stays in the background: no pixel strays far from its tile's
// mean lightness, so digits and marks read over it as over plain paper.
TEST_F(ZoneTiles, TexturesStayQuiet) {
  double loudest = 0;
  for (int zone = 1; zone <= 9; ++zone) {
    const Image& tile = zoneTile(zone);
    const std::vector<double> pattern = lightnessPattern(tile);
    // The cell lines along the right and bottom edge are meant to show.
    double strongest = 0, spread = 0;
    int counted = 0;
    for (int y = 0; y + 1 < tile.h; ++y) {
      for (int x = 0; x + 1 < tile.w; ++x) {
        const double p = std::fabs(pattern[static_cast<size_t>(y) * tile.w + x]);
        strongest = std::max(strongest, p);
        spread += p;
        ++counted;
      }
    }
    spread /= counted;
    EXPECT_LE(strongest, 8.0) << "zone " << zone;
    EXPECT_LE(spread, 5.0) << "zone " << zone;
    loudest = std::max(loudest, strongest);
  }
  std::printf("[ figures  ] textures stray at most %.1f L* from their tile's mean\n",
              loudest);
}

// The mean colour of a picture drawn opaque (the zone border strips).
Srgb opaqueColour(const std::string& name) {
  const Image& image = picture(name);
  EXPECT_TRUE(image.ok()) << name;
  return image.ok() ? meanColour(image) : Srgb{255, 255, 255};
}

// Zone borders stand out on every tint, and from the thin cell lines that
// run along the same edges.
TEST_F(ZoneTiles, BordersStandOutOnEveryTint) {
  const std::vector<Srgb> tints = zoneTints();
  double weakest = 1e9;
  for (const char* border : {"game_line_vert.png", "game_line_horz.png"}) {
    const Srgb ink = opaqueColour(border);
    for (int zone = 1; zone <= 9; ++zone) {
      const Image& tile = zoneTile(zone);
      const Srgb cellLine = pixelColour(tile, tile.w / 2, tile.h - 1);
      const double onTint = colour::contrastRatio(ink, tints[zone - 1]);
      EXPECT_GE(onTint, 3.0) << border << " on zone " << zone;
      EXPECT_GE(colour::contrastRatio(ink, cellLine), 3.0) << border << " on zone " << zone;
      weakest = std::min(weakest, onTint);
    }
  }
  std::printf("[ figures  ] zone borders: contrast at least %.1f:1\n", weakest);
}

// ------------------------------------------------------------ grid fonts

const char* const kDigits = "123456789";

struct GridFont {
  const char* name;
  const char* role;
  double leastContrast;  // WCAG 2: text 4.5:1, the small marks 3:1
};

const GridFont kGridFonts[] = {
    {"font_original.fnt", "givens", 4.5},
    {"font_puzzle.fnt", "entered digits", 4.5},
    {"font_conflict.fnt", "clashes", 4.5},
    {"font_puzzle_small.fnt", "marks", 3.0},
    {"font_conflict_small.fnt", "clashing marks", 3.0},
    {"font_highlight_small.fnt", "chosen marks", 3.0},
    {"font_centre_small.fnt", "centre marks", 3.0},
};

// The ink of a font: the mean colour of the digits' fully covered pixels,
// which the game draws unchanged over the tile.
Srgb inkColour(const Font& font) {
  double r = 0, g = 0, b = 0;
  int count = 0;
  for (const char* d = kDigits; *d; ++d) {
    const int glyph = font.glyphOf[static_cast<int>(*d)];
    for (int y = 0; y < font.glyphHeight; ++y) {
      for (int x = font.start(glyph); x < font.ends[glyph]; ++x) {
        const std::uint8_t* p = font.pixel(x, y);
        if (p[0] != 255) continue;
        r += p[1];
        g += p[2];
        b += p[3];
        ++count;
      }
    }
  }
  EXPECT_GT(count, 0) << "no solid ink";
  return count > 0 ? Srgb{r / count, g / count, b / count} : Srgb{255, 255, 255};
}

TEST(GridFonts, InksContrastWithEveryZoneTint) {
  const std::vector<Srgb> tints = zoneTints();
  for (const GridFont& f : kGridFonts) {
    const Font font = readFont(f.name);
    ASSERT_TRUE(font.loaded) << f.name;
    const Srgb ink = inkColour(font);
    double weakest = 1e9;
    int weakestZone = 0;
    for (int zone = 1; zone <= 9; ++zone) {
      const double ratio = colour::contrastRatio(ink, tints[zone - 1]);
      EXPECT_GE(ratio, f.leastContrast) << f.role << " on zone " << zone;
      if (ratio < weakest) weakest = ratio, weakestZone = zone;
    }
    std::printf("[ figures  ] %-14s ink (%3.0f, %3.0f, %3.0f): at least %.1f:1 (zone %d)\n",
                f.role, ink.r, ink.g, ink.b, weakest, weakestZone);
  }
}

// Where the texture is darkest the digits must still read: the contrast
// against a tile's darkest pixel keeps most of the contrast against its tint.
TEST(GridFonts, DigitsStayReadableOverTheTexture) {
  for (const GridFont& f : kGridFonts) {
    const Srgb ink = inkColour(readFont(f.name));
    double weakest = 1e9;
    for (int zone = 1; zone <= 9; ++zone) {
      const Image& tile = zoneTile(zone);
      for (int y = 0; y + 1 < tile.h; ++y)
        for (int x = 0; x + 1 < tile.w; ++x)
          weakest = std::min(weakest, colour::contrastRatio(ink, pixelColour(tile, x, y)));
    }
    EXPECT_GE(weakest, 0.8 * f.leastContrast) << f.role;
    std::printf("[ figures  ] %-14s at least %.1f:1 on the darkest texture pixel\n",
                f.role, weakest);
  }
}

// The rows of a digit's glyph that carry ink, as runs [first, last].
struct InkRun { int first, last; };

std::vector<InkRun> inkRuns(const Font& font, char digit) {
  const int glyph = font.glyphOf[static_cast<int>(digit)];
  std::vector<InkRun> runs;
  for (int y = 0; y < font.glyphHeight; ++y) {
    bool inked = false;
    for (int x = font.start(glyph); x < font.ends[glyph] && !inked; ++x)
      inked = font.pixel(x, y)[0] > 0;
    if (!inked) continue;
    if (!runs.empty() && runs.back().last == y - 1) runs.back().last = y;
    else runs.push_back({y, y});
  }
  return runs;
}

// Total coverage of a digit's glyph within rows [first, last].
double inkAmount(const Font& font, char digit, int first, int last) {
  const int glyph = font.glyphOf[static_cast<int>(digit)];
  double sum = 0;
  for (int y = first; y <= last; ++y)
    for (int x = font.start(glyph); x < font.ends[glyph]; ++x) sum += font.pixel(x, y)[0] / 255.0;
  return sum;
}

// Inked columns of a digit's glyph within rows [first, last].
int inkWidth(const Font& font, char digit, int first, int last) {
  const int glyph = font.glyphOf[static_cast<int>(digit)];
  int columns = 0;
  for (int x = font.start(glyph); x < font.ends[glyph]; ++x) {
    bool inked = false;
    for (int y = first; y <= last && !inked; ++y) inked = font.pixel(x, y)[0] > 0;
    columns += inked;
  }
  return columns;
}

// A player who cannot see the colours still tells the three apart: givens
// are bold, entered digits regular, clashes bold with a line below the digit
// (marks: regular, clashing marks bold with the line).
TEST(GridFonts, GivensEntriesAndClashesDifferInShape) {
  struct Case {
    const char* clash;
    const char* sameWeight;  // drawn as heavy as the clash, or none
    const char* lighter;     // drawn visibly lighter than the clash
  };
  const Case cases[] = {
      {"font_conflict.fnt", "font_original.fnt", "font_puzzle.fnt"},
      {"font_conflict_small.fnt", nullptr, "font_puzzle_small.fnt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clash);
    const Font clash = readFont(c.clash), lighter = readFont(c.lighter);
    for (const char* d = kDigits; *d; ++d) {
      SCOPED_TRACE(std::string(1, *d));
      const std::vector<InkRun> lighterRuns = inkRuns(lighter, *d);
      const std::vector<InkRun> clashRuns = inkRuns(clash, *d);
      ASSERT_EQ(lighterRuns.size(), 1u) << c.lighter << " draws more than the digit";
      ASSERT_EQ(clashRuns.size(), 2u) << "a clash is the digit and a line below it";
      const InkRun digit = clashRuns[0], line = clashRuns[1];
      EXPECT_NEAR(digit.last - digit.first, lighterRuns[0].last - lighterRuns[0].first, 1)
          << "the clashing digit has the size of the others";
      EXPECT_GE(inkWidth(clash, *d, line.first, line.last), 0.6 * clash.digitAdvance)
          << "the line spans the digit's cell";
      const double bold = inkAmount(clash, *d, digit.first, digit.last);
      EXPECT_GE(bold, 1.25 * inkAmount(lighter, *d, 0, lighter.glyphHeight - 1))
          << c.lighter << " should be visibly lighter";
      if (c.sameWeight) {
        const Font same = readFont(c.sameWeight);
        ASSERT_EQ(inkRuns(same, *d).size(), 1u) << c.sameWeight << " draws more than the digit";
        EXPECT_NEAR(bold, inkAmount(same, *d, 0, same.glyphHeight - 1), 0.05 * bold)
            << "clash digits have the weight of " << c.sameWeight;
      }
    }
  }
  const Font given = readFont("font_original.fnt"), entered = readFont("font_puzzle.fnt");
  double ratio = 0;
  for (const char* d = kDigits; *d; ++d)
    ratio += inkAmount(given, *d, 0, given.glyphHeight - 1) /
             inkAmount(entered, *d, 0, entered.glyphHeight - 1) / 9;
  std::printf("[ figures  ] givens carry %.2f times the ink of entered digits\n", ratio);
}

// The game centres a digit's glyph box on the cell (or on the mark's place):
// the digit itself, without a clash line, must sit in the middle of the box.
TEST(GridFonts, DigitsSitInTheMiddleOfTheirGlyphs) {
  for (const GridFont& f : kGridFonts) {
    SCOPED_TRACE(f.name);
    const Font font = readFont(f.name);
    ASSERT_GT(font.digitAdvance, 0);
    for (const char* d = kDigits; *d; ++d) {
      const std::vector<InkRun> runs = inkRuns(font, *d);
      ASSERT_FALSE(runs.empty()) << *d;
      const int glyph = font.glyphOf[static_cast<int>(*d)];
      const InkRun digit = runs[0];
      double sum = 0, across = 0;
      for (int y = digit.first; y <= digit.last; ++y) {
        for (int x = font.start(glyph); x < font.ends[glyph]; ++x) {
          const double a = font.pixel(x, y)[0];
          sum += a;
          across += a * (x - font.start(glyph) + 0.5);
        }
      }
      // Digits of one font share their top and bottom (within a round
      // digit's overshoot), so the glyph box is centred on the digit rows.
      EXPECT_NEAR((digit.first + digit.last + 1) / 2.0, font.glyphHeight / 2.0, 1.5) << *d;
      const int shift = (font.digitAdvance - font.width(*d)) / 2;
      EXPECT_NEAR(across / sum + shift, font.digitAdvance / 2.0, 1.5) << *d;
    }
  }
}

// ------------------------------------------------------------ the highlight

// The colour as a player with the given vision sees it.
Srgb seen(Srgb c, Vision vision) { return colour::toSrgb(colour::simulate(c, vision)); }

// A highlight pixel laid over a tile pixel, as the game blends it.
Srgb blended(const Image& over, const Image& under, int x, int y) {
  const std::uint8_t* o = over.at(x, y);
  const double a = o[3] / 255.0;
  const std::uint8_t* u = under.at(x, y);
  return {o[0] * a + u[0] * (1 - a), o[1] * a + u[1] * (1 - a), o[2] * a + u[2] * (1 - a)};
}

class DigitHighlight : public ZoneTiles {
 protected:
  const Image& highlight = picture("game_highlight.png");

  // The highlighted cell's ground under the digit: the mean of its middle,
  // well inside the frame.
  Srgb groundOf(int zone) const {
    const Image& tile = zoneTile(zone);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = tile.h / 4; y < tile.h * 3 / 4; ++y) {
      for (int x = tile.w / 4; x < tile.w * 3 / 4; ++x) {
        const Srgb c = blended(highlight, tile, x, y);
        r += c.r, g += c.g, b += c.b, ++n;
      }
    }
    return {r / n, g / n, b / n};
  }
  // The frame: the highlight's opaque pixels.
  Srgb frameColour() const {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < highlight.h; ++y)
      for (int x = 0; x < highlight.w; ++x)
        if (highlight.alpha(x, y) == 255) r += highlight.at(x, y)[0], g += highlight.at(x, y)[1], b += highlight.at(x, y)[2], ++n;
    EXPECT_GT(n, 0) << "the highlight has no frame";
    return n > 0 ? Srgb{r / n, g / n, b / n} : Srgb{255, 255, 255};
  }
};

// A cell holding the chosen digit: givens, entries and clashes keep 4.5:1
// on its ground for normal vision and each simulated dichromacy.
TEST_F(DigitHighlight, DigitsKeepTheirContrastOnTheHighlightForEveryVision) {
  ASSERT_TRUE(highlight.ok());
  ASSERT_EQ(highlight.w, zoneTile(1).w);
  ASSERT_EQ(highlight.h, zoneTile(1).h);
  for (int f = 0; f < 3; ++f) {
    const GridFont& font = kGridFonts[f];
    const Srgb ink = inkColour(readFont(font.name));
    for (Vision v : colour::kVisions) {
      double weakest = 1e9;
      for (int zone = 1; zone <= 9; ++zone) {
        const double ratio = colour::contrastRatio(seen(ink, v), seen(groundOf(zone), v));
        EXPECT_GE(ratio, font.leastContrast) << font.role << " on highlighted zone " << zone << ", "
                                             << colour::visionName(v);
        weakest = std::min(weakest, ratio);
      }
      std::printf("[ figures  ] %-14s highlighted, %-12s at least %.1f:1\n", font.role,
                  colour::visionName(v), weakest);
    }
  }
}

// Not by hue alone: the highlight's frame stands out from every tint (3:1,
// for every vision) and from every pixel of every zone's texture.
TEST_F(DigitHighlight, ItsFrameShowsOnEveryZoneForEveryVision) {
  ASSERT_TRUE(highlight.ok());
  const Srgb frame = frameColour();
  const std::vector<Srgb> tints = zoneTints();
  for (Vision v : colour::kVisions) {
    double weakest = 1e9;
    for (int zone = 1; zone <= 9; ++zone) {
      const double ratio = colour::contrastRatio(seen(frame, v), seen(tints[zone - 1], v));
      EXPECT_GE(ratio, 3.0) << "zone " << zone << ", " << colour::visionName(v);
      weakest = std::min(weakest, ratio);
    }
    std::printf("[ figures  ] highlight frame, %-12s at least %.1f:1 on the tints\n",
                colour::visionName(v), weakest);
  }
  for (int zone = 1; zone <= 9; ++zone) {
    const Image& tile = zoneTile(zone);
    for (int y = 0; y + 1 < tile.h; ++y)
      for (int x = 0; x + 1 < tile.w; ++x)
        ASSERT_GE(colour::contrastRatio(frame, pixelColour(tile, x, y)), 3.0) << "zone " << zone;
  }
}

// The chosen digit's marks stand out from the other marks by weight and
// lightness, and keep 3:1 on every tint for every vision.
TEST(ChosenMarks, AreHeavierAndDarkerThanMarksAndReadForEveryVision) {
  const Font strong = readFont("font_highlight_small.fnt"), plain = readFont("font_puzzle_small.fnt");
  ASSERT_TRUE(strong.loaded);
  double heavier = 1e9;
  for (const char* d = kDigits; *d; ++d)
    heavier = std::min(heavier, inkAmount(strong, *d, 0, strong.glyphHeight - 1) /
                                    inkAmount(plain, *d, 0, plain.glyphHeight - 1));
  EXPECT_GE(heavier, 1.25);
  const Srgb ink = inkColour(strong);
  EXPECT_LE(colour::lightness(ink) + 10, colour::lightness(inkColour(plain)));
  const std::vector<Srgb> tints = zoneTints();
  double weakest = 1e9;
  for (Vision v : colour::kVisions)
    for (const Srgb& tint : tints)
      weakest = std::min(weakest, colour::contrastRatio(seen(ink, v), seen(tint, v)));
  EXPECT_GE(weakest, 3.0);
  std::printf("[ figures  ] chosen marks carry at least %.2f times the ink of marks, "
              "at least %.1f:1 for every vision\n", heavier, weakest);
}

// ------------------------------------------------------------ the colours

// The opaque middle of a colour picture (well inside its rounded edge),
// where digits and marks sit.
struct ColourFill {
  const Image* image;
  int left, top, right, bottom;
};

ColourFill colourFill(int colour) {
  const Image& image = picture("game_colour" + std::to_string(colour) + ".png");
  return {&image, 6, 6, image.w - 7, image.h - 7};
}

Srgb fillMean(const ColourFill& f) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = f.top; y < f.bottom; ++y)
    for (int x = f.left; x < f.right; ++x) {
      const Srgb c = pixelColour(*f.image, x, y);
      r += c.r, g += c.g, b += c.b, ++n;
    }
  return {r / n, g / n, b / n};
}

// The fill in grey: each pixel's L* less the fill's mean L*.
std::vector<double> fillPattern(const ColourFill& f) {
  std::vector<double> pattern;
  for (int y = f.top; y < f.bottom; ++y)
    for (int x = f.left; x < f.right; ++x) pattern.push_back(colour::lightness(pixelColour(*f.image, x, y)));
  double mean = 0;
  for (double l : pattern) mean += l / pattern.size();
  for (double& l : pattern) l -= mean;
  return pattern;
}

class CellColours : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 1; c <= 9; ++c) {
      const ColourFill f = colourFill(c);
      ASSERT_TRUE(f.image->ok()) << "colour " << c;
      ASSERT_EQ(f.image->w, zoneTile(1).w);
      ASSERT_EQ(f.image->h, zoneTile(1).h);
      for (int y = f.top; y < f.bottom; ++y)
        for (int x = f.left; x < f.right; ++x)
          ASSERT_EQ(f.image->alpha(x, y), 255) << "colour " << c << " is not opaque where digits sit";
      fills.push_back(f);
    }
  }
  std::vector<ColourFill> fills;
};

// Not by hue alone: for every vision, and in grey without any colour, two
// colours differ in their mean (CIEDE2000 6; in grey 5 L*) or in their
// texture (3 L* on average).
TEST_F(CellColours, AreToldApartForEveryVisionAndInGrey) {
  double closestTexture = 1e9;
  for (int a = 0; a < 9; ++a) {
    for (int b = a + 1; b < 9; ++b) {
      const double texture = patternDifference(fillPattern(fills[a]), fillPattern(fills[b]));
      closestTexture = std::min(closestTexture, texture);
      const double grey = std::fabs(colour::lightness(fillMean(fills[a])) - colour::lightness(fillMean(fills[b])));
      EXPECT_TRUE(texture >= 3.0 || grey >= 5.0)
          << "colours " << a + 1 << " and " << b + 1 << " look alike in grey: " << texture << " / " << grey;
      for (Vision v : colour::kVisions) {
        const double d = colour::difference(fillMean(fills[a]), fillMean(fills[b]), v);
        EXPECT_TRUE(texture >= 3.0 || d >= 6.0)
            << "colours " << a + 1 << " and " << b + 1 << " look alike, " << colour::visionName(v);
      }
    }
  }
  double lightest = 0, darkest = 100;
  for (const ColourFill& f : fills) {
    lightest = std::max(lightest, colour::lightness(fillMean(f)));
    darkest = std::min(darkest, colour::lightness(fillMean(f)));
  }
  std::printf("[ figures  ] colours span L* %.1f ... %.1f; textures at least %.2f L* apart\n", darkest, lightest,
              closestTexture);
}

// Every digit and mark keeps its contrast on every colour for every vision,
// and most of it on the fill's darkest texture pixel.
TEST_F(CellColours, DigitsAndMarksReadOnEveryColourForEveryVision) {
  for (const GridFont& f : kGridFonts) {
    const Srgb ink = inkColour(readFont(f.name));
    double weakest = 1e9, weakestPixel = 1e9;
    for (int c = 0; c < 9; ++c) {
      const ColourFill& fill = fills[c];
      for (Vision v : colour::kVisions) {
        const double ratio = colour::contrastRatio(seen(ink, v), seen(fillMean(fill), v));
        EXPECT_GE(ratio, f.leastContrast) << f.role << " on colour " << c + 1 << ", " << colour::visionName(v);
        weakest = std::min(weakest, ratio);
      }
      for (int y = fill.top; y < fill.bottom; ++y)
        for (int x = fill.left; x < fill.right; ++x)
          weakestPixel = std::min(weakestPixel, colour::contrastRatio(ink, pixelColour(*fill.image, x, y)));
    }
    EXPECT_GE(weakestPixel, 0.8 * f.leastContrast) << f.role;
    std::printf("[ figures  ] %-14s on the colours at least %.1f:1 (darkest pixel %.1f:1)\n", f.role, weakest,
                weakestPixel);
  }
}

// Centre marks read like the corner marks and are told from them by more
// than place: they carry the player's blue ink, lighter in weight than a
// clashing mark; and on the selected cell's tint every mark keeps 3:1 for
// every vision.
TEST(CentreMarks, ReadOnTheSelectionAndDifferFromCornerMarks) {
  const Font centre = readFont("font_centre_small.fnt"), corner = readFont("font_puzzle_small.fnt");
  ASSERT_TRUE(centre.loaded);
  EXPECT_GE(colour::difference(inkColour(centre), inkColour(corner), Vision::Normal), 10.0)
      << "centre and corner marks share their ink";
  const Image& ring = picture("game_select.png");
  ASSERT_TRUE(ring.ok());
  for (const GridFont& f : kGridFonts) {
    if (f.leastContrast > 3.0) continue;  // the digits: a selected cell of a digit shows no marks
    const Srgb ink = inkColour(readFont(f.name));
    double weakest = 1e9;
    for (int zone = 1; zone <= 9; ++zone) {
      const Srgb ground = blended(ring, zoneTile(zone), ring.w / 2, ring.h / 2);
      for (Vision v : colour::kVisions) weakest = std::min(weakest, colour::contrastRatio(seen(ink, v), seen(ground, v)));
    }
    EXPECT_GE(weakest, 3.0) << f.role << " on the selection";
    std::printf("[ figures  ] %-14s selected, at least %.1f:1 for every vision\n", f.role, weakest);
  }
}

// ------------------------------------------------------------ house shade

// The selected cell's houses, shaded: every zone's tint visibly darker for
// every vision (a light shade: 3.5 apart in CIEDE2000 is plain to see over
// a row of cells), and every digit and mark font keeps four fifths of its
// contrast on it, as over the darkest pixel of a zone's texture.
TEST(HouseShade, ShowsOnEveryZoneAndKeepsEveryFontReadableForEveryVision) {
  const Image& shade = picture("game_house_shade.png");
  ASSERT_TRUE(shade.ok());
  ASSERT_EQ(shade.w, zoneTile(1).w);
  ASSERT_EQ(shade.h, zoneTile(1).h);
  for (Vision v : colour::kVisions) {
    double weakestShade = 1e9, weakestInk = 1e9;
    for (int zone = 1; zone <= 9; ++zone) {
      const Image& tile = zoneTile(zone);
      double r = 0, g = 0, b = 0;
      for (int y = 0; y < tile.h; ++y)
        for (int x = 0; x < tile.w; ++x) {
          const Srgb c = blended(shade, tile, x, y);
          r += c.r, g += c.g, b += c.b;
        }
      const double n = static_cast<double>(tile.w) * tile.h;
      const Srgb shaded{r / n, g / n, b / n}, plain = meanColour(tile);
      const double apart = colour::difference(plain, shaded, v);
      EXPECT_GE(apart, 3.5) << "zone " << zone << ", " << colour::visionName(v);
      EXPECT_LT(colour::lightness(shaded), colour::lightness(plain)) << "zone " << zone;
      weakestShade = std::min(weakestShade, apart);
      for (const GridFont& f : kGridFonts) {
        const Srgb ink = seen(inkColour(readFont(f.name)), v);
        const double kept = colour::contrastRatio(ink, seen(shaded, v)) / colour::contrastRatio(ink, seen(plain, v));
        EXPECT_GE(kept, 0.8) << f.role << " on shaded zone " << zone << ", " << colour::visionName(v);
        weakestInk = std::min(weakestInk, kept);
      }
    }
    std::printf("[ figures  ] house shade, %-12s at least %.1f apart (CIEDE2000), fonts keep at least %.2f of "
                "their contrast\n", colour::visionName(v), weakestShade, weakestInk);
  }
}

// ------------------------------------------------------------ panel counts

// The ground under a slot's count of digits left, as the game draws it: the
// background's slot, with the slot's hover or choice picture laid over it
// (null for none); the mean over the count's corner.
Srgb countGround(int slot, const Image* over) {
  const Image& background = picture("game_background.png");
  const KtPoint mark(layout::panelOrigin.x + layout::panelInset,
                     layout::panelOrigin.y + layout::panelInset + layout::panelSlot * slot);
  const int right = mark.x + layout::panelSlot - 2 * layout::panelInset - layout::panelCountMargin;
  const int top = mark.y + layout::panelCountMargin;
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = top; y < top + 9; ++y) {
    for (int x = right - 7; x < right; ++x) {
      const std::uint8_t* u = background.at(x, y);
      Srgb c{double(u[0]), double(u[1]), double(u[2])};
      if (over) {
        const std::uint8_t* o = over->at(x - mark.x, y - mark.y);
        const double a = o[3] / 255.0;
        c = {o[0] * a + c.r * (1 - a), o[1] * a + c.g * (1 - a), o[2] * a + c.b * (1 - a)};
      }
      r += c.r, g += c.g, b += c.b, ++n;
    }
  }
  return {r / n, g / n, b / n};
}

// The small counts beside the panel's digits read as text does (4.5:1) on
// every slot, hovered or not, and, in their dark font, on the chosen slot,
// for every vision.
TEST(PanelCounts, ReadOnEverySlotHoveredOrChosenForEveryVision) {
  const Image& hover = picture("game_side_highlight.png");
  const Image& chosen = picture("game_side_select.png");
  ASSERT_TRUE(picture("game_background.png").ok() && hover.ok() && chosen.ok());
  ASSERT_EQ(chosen.w, layout::panelSlot - 2 * layout::panelInset);
  const Font plain = readFont("font_count.fnt"), dark = readFont("font_count_chosen.fnt");
  ASSERT_TRUE(plain.loaded && dark.loaded);
  struct Case {
    const char* ground;
    const Font& font;
    const Image* over;
  };
  const Case cases[] = {{"a slot", plain, nullptr}, {"a hovered slot", plain, &hover}, {"the chosen slot", dark, &chosen}};
  for (const Case& c : cases) {
    const Srgb ink = inkColour(c.font);
    for (Vision v : colour::kVisions) {
      double weakest = 1e9;
      for (int slot = 1; slot <= 9; ++slot) {
        const double ratio = colour::contrastRatio(seen(ink, v), seen(countGround(slot, c.over), v));
        EXPECT_GE(ratio, 4.5) << "count on " << c.ground << " " << slot << ", " << colour::visionName(v);
        weakest = std::min(weakest, ratio);
      }
      std::printf("[ figures  ] count on %-16s %-12s at least %.1f:1\n", c.ground, colour::visionName(v), weakest);
    }
  }
}

// ------------------------------------------------------------ the measures

// Published CIEDE2000 test pairs and well-known WCAG ratios, so the figures
// above rest on measures that are right.
TEST(ColourMeasures, MatchPublishedValues) {
  struct Pair { colour::Lab a, b; double expected; };
  const Pair pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
      {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
      {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
      {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const Pair& p : pairs) {
    EXPECT_NEAR(colour::ciede2000(p.a, p.b), p.expected, 1e-4);
    EXPECT_NEAR(colour::ciede2000(p.b, p.a), p.expected, 1e-4);
  }
  EXPECT_NEAR(colour::contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-3);
  EXPECT_NEAR(colour::contrastRatio({0x76, 0x76, 0x76}, {255, 255, 255}), 4.54, 0.01);
  EXPECT_NEAR(colour::lightness({255, 255, 255}), 100.0, 0.01);
  EXPECT_NEAR(colour::lightness({119, 119, 119}), 50.0, 0.1);
}

// The dichromacy simulations keep greys grey and merge a red and a green
// that differ plainly in normal vision, each along its own confusion line.
TEST(ColourMeasures, SimulatedDichromaciesLoseTheirHueAxis) {
  for (Vision v : colour::kVisions) {
    const colour::LinearRgb grey = colour::simulate({128, 128, 128}, v);
    EXPECT_NEAR(grey.r, grey.g, 0.01) << colour::visionName(v);
    EXPECT_NEAR(grey.g, grey.b, 0.01) << colour::visionName(v);
  }
  const Srgb red{200, 120, 110}, green{150, 140, 110};
  EXPECT_GT(colour::difference(red, green, Vision::Normal), 10);
  EXPECT_LT(colour::difference(red, green, Vision::Deuteranopia), 5);
  EXPECT_GT(colour::difference(red, green, Vision::Tritanopia), 10);
}

}  // namespace
