// FreeType rasterisation of the bitmap fonts.
#include "tools/bitmap_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kFirstChar = 33;  // '!'; the space is spaceWidth, not a glyph
constexpr int kLastChar = 126;  // '~'
// The printable Latin-1 characters past ASCII: from the inverted '!' to 'ÿ',
// leaving out the soft hyphen, which is never drawn.
constexpr int kFirstLatin1 = 0xA1;
constexpr int kLastLatin1 = 0xFF;
constexpr int kSoftHyphen = 0xAD;

// The character codes a font carries, in strip order.
std::vector<int> fontCodes(bool latin1) {
  std::vector<int> codes;
  for (int code = kFirstChar; code <= kLastChar; ++code) codes.push_back(code);
  if (latin1)
    for (int code = kFirstLatin1; code <= kLastLatin1; ++code)
      if (code != kSoftHyphen) codes.push_back(code);
  return codes;
}

struct Glyph {
  int code = 0;
  int left = 0;     // ink offset from the pen, pixels
  int top = 0;      // ink rows above the baseline
  int width = 0;
  int rows = 0;
  int advance = 0;
  std::vector<std::uint8_t> coverage;  // width x rows
};

bool isDigit(int code) { return code >= '0' && code <= '9'; }

bool renderGlyph(FT_Face face, int code, Glyph& glyph) {
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
    return false;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.code = code;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
  for (int y = 0; y < glyph.rows; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      glyph.coverage[y * glyph.width + x] =
          bitmap.pixel_mode == FT_PIXEL_MODE_MONO
              ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
              : row[x];
    }
  }
  return true;
}

// Where a glyph's ink goes inside its strip cell.
struct Placement {
  int cellWidth;
  int inkX;
};

// The wavy clash line of a font, in pixels.
struct WavyLine {
  double centre;  // below the baseline
  double halfThickness;
  double amplitude;
  double wavelength;

  explicit WavyLine(int pixelSize) {
    const art::ClashLine& shape = art::clashLineShape;
    halfThickness = std::max(shape.thickness * pixelSize, shape.minThickness) / 2;
    amplitude = std::max(shape.amplitude * pixelSize, shape.minAmplitude);
    wavelength = std::max(shape.wavelength * pixelSize, shape.minWavelength);
    centre = std::max(shape.gap * pixelSize, shape.minGap) + amplitude + halfThickness;
  }
  // Rows the line reaches below the baseline.
  int depth() const {
    return static_cast<int>(std::ceil(centre + amplitude + halfThickness));
  }
  // Share of the pixel (x, y) of a cell that the line covers: whole waves
  // between the cell's insets, mirrored about the cell's middle, with
  // round ends.
  double cover(int x, int y, int cellWidth, int baseline) const {
    const double inset = std::round(art::clashLineShape.inset * cellWidth);
    const double left = inset, right = cellWidth - inset, mid = cellWidth / 2.0;
    const double waves = std::max(1.0, std::round((right - left) / wavelength));
    const double k = 2 * M_PI * waves / (right - left);
    constexpr int samples = 4;
    int hits = 0;
    for (int sy = 0; sy < samples; ++sy) {
      for (int sx = 0; sx < samples; ++sx) {
        const double px = x + (sx + 0.5) / samples, py = y + (sy + 0.5) / samples;
        auto curve = [&](double at) {
          return baseline + centre + amplitude * std::cos(k * (at - mid));
        };
        const double along = std::clamp(px, left, right);
        const double slope = -amplitude * k * std::sin(k * (along - mid));
        const double dy = (py - curve(along)) / std::sqrt(1 + slope * slope);
        hits += std::hypot(px - along, dy) <= halfThickness;
      }
    }
    return static_cast<double>(hits) / (samples * samples);
  }
};

// Writes one glyph (and its shadow) into the strip.
void paintGlyph(const Glyph& glyph, const Placement& place, int cellStart,
                int baseline, const art::BitmapFontStyle& style,
                FntFont& font) {
  const bool underlined = style.clashLine && isDigit(glyph.code);
  const WavyLine clash(style.pixelSize);
  const int h = font.glyphHeight;
  const int shadow = style.shadow ? 1 : 0;
  auto fillAt = [&](int x, int y) -> double {  // cell coordinates
    const int gx = x - place.inkX, gy = y - (baseline - glyph.top);
    if (gx < 0 || gy < 0 || gx >= glyph.width || gy >= glyph.rows) return 0;
    return glyph.coverage[gy * glyph.width + gx] / 255.0;
  };
  const art::Colour fill = style.colour, dark = art::fontShadowColour;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < place.cellWidth; ++x) {
      double cf = fillAt(x, y);
      if (underlined) {
        const double cu = clash.cover(x, y, place.cellWidth, baseline);
        cf += cu * (1 - cf);
      }
      const double cs =
          shadow ? fillAt(x - shadow, y - shadow) * art::fontShadowAlpha : 0;
      const double a = cf + cs * (1 - cf);
      double r = fill.r(), g = fill.g(), b = fill.b();
      if (a > 0) {
        r = (fill.r() * cf + dark.r() * cs * (1 - cf)) / a;
        g = (fill.g() * cf + dark.g() * cs * (1 - cf)) / a;
        b = (fill.b() * cf + dark.b() * cs * (1 - cf)) / a;
      }
      std::uint8_t* p =
          &font.pixels[(static_cast<size_t>(y) * font.imageWidth + cellStart + x) * 4];
      p[0] = static_cast<std::uint8_t>(std::lround(a * 255));
      p[1] = static_cast<std::uint8_t>(std::lround(r * 255));
      p[2] = static_cast<std::uint8_t>(std::lround(g * 255));
      p[3] = static_cast<std::uint8_t>(std::lround(b * 255));
    }
  }
}

}  // namespace

bool rasteriseFont(const art::BitmapFontStyle& style,
                   const std::string& facePath, FntFont& font) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face = nullptr;
  if (FT_New_Face(library, facePath.c_str(), 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, style.pixelSize) != 0) {
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return false;
  }

  std::vector<Glyph> glyphs;
  bool rendered = true;
  for (int code : fontCodes(style.latin1)) {
    if (!rendered) break;
    Glyph glyph;
    rendered = renderGlyph(face, code, glyph);
    glyphs.push_back(std::move(glyph));
  }
  int spaceAdvance = 0;
  if (rendered && FT_Load_Char(face, ' ', FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0)
    spaceAdvance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!rendered) return false;

  const int shadow = style.shadow ? 1 : 0;
  int ascent = 0, descent = 0, digitTop = 0, digitBottom = 0, digitCell = 0;
  if (style.clashLine) descent = WavyLine(style.pixelSize).depth();
  for (const Glyph& g : glyphs) {
    if (g.rows == 0) continue;
    ascent = std::max(ascent, g.top);
    descent = std::max(descent, g.rows - g.top);
    if (isDigit(g.code)) {
      digitTop = std::max(digitTop, g.top);
      digitBottom = std::max(digitBottom, g.rows - g.top);
      digitCell = std::max({digitCell, g.advance, g.width + shadow});
    }
  }

  // Vertical layout: the baseline row and the strip height.
  int baseline = ascent;
  font.glyphHeight = ascent + descent + shadow;
  if (style.layout == art::FontLayout::DigitCentred) {
    const int pad = std::max({ascent - digitTop, descent - digitBottom, 0});
    baseline = pad + digitTop;
    font.glyphHeight = digitTop + digitBottom + 2 * pad + shadow;
  }

  // The board's fonts draw digits and nothing else: their strips hold the
  // ten digits only, laid out as if every glyph were there, so the digits
  // sit in the same glyph boxes.
  if (style.layout == art::FontLayout::DigitCentred)
    glyphs.erase(std::remove_if(glyphs.begin(), glyphs.end(),
                                [](const Glyph& g) { return !isDigit(g.code); }),
                 glyphs.end());

  // Horizontal layout: every glyph gets a cell of its advance; digits share
  // one cell width with their ink centred in it.
  std::vector<Placement> places;
  int stripWidth = 0;
  for (const Glyph& g : glyphs) {
    Placement place{};
    if (isDigit(g.code)) {
      place.cellWidth = digitCell;
      place.inkX = (digitCell - g.width - shadow) / 2;
    } else {
      const int shift = std::max(0, -g.left);
      place.inkX = g.left + shift;
      place.cellWidth =
          std::max({g.advance + shift, place.inkX + g.width + shadow, 1});
    }
    places.push_back(place);
    stripWidth += place.cellWidth;
  }

  font.format = style.latin1 ? kFntLatin1Format : kFntFormat;
  font.spacing = style.spacing;
  font.spaceWidth = spaceAdvance;
  font.fixedAdvance = 0;
  font.digitAdvance = style.digitAdvance ? digitCell : 0;
  font.imageWidth = stripWidth;
  font.pixels.assign(static_cast<size_t>(stripWidth) * font.glyphHeight * 4, 0);
  std::fill(std::begin(font.glyphOf), std::end(font.glyphOf), std::int16_t{-1});
  std::fill(std::begin(font.glyphEnds), std::end(font.glyphEnds), stripWidth);

  int column = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    paintGlyph(glyphs[i], places[i], column, baseline, style, font);
    column += places[i].cellWidth;
    font.glyphEnds[i] = column;
    font.glyphOf[glyphs[i].code] = static_cast<std::int16_t>(i);
  }
  return true;
}
