// Zone tiles: pattern shapes sampled on a fine grid, darkened into the
// tile's paper colour, with the paper chosen so that the tile's mean colour
// is exactly its tint.
#include "tools/zone_tiles.h"

#include "tools/art_style.h"
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using art::ZonePattern;

constexpr int kSamples = 4;  // per pixel and axis, for smooth edges

// Position within one period, 0 ... 1.
double phase(double v, double period) {
  const double t = v / period;
  return t - std::floor(t);
}

// Whether the point (x, y) of a tile lies inside the pattern's shapes.
bool insidePattern(ZonePattern pattern, double x, double y) {
  const double p = art::zonePatternPeriod;
  switch (pattern) {
    case ZonePattern::Plain: return false;
    case ZonePattern::Dots: {
      // A staggered lattice: dots at the middle of every edge of a square
      // of the period, which keeps them clear of the cross-hatch's crossings.
      const double r = 0.23 * p;
      for (double shift : {0.0, 0.5}) {
        const double dx = phase(x / p + shift, 1) - 0.5;
        const double dy = phase(y / p + 0.5 - shift, 1) - 0.5;
        if (std::hypot(dx, dy) * p < r) return true;
      }
      return false;
    }
    case ZonePattern::RisingStripes: return phase(x + y, p) < 0.5;
    case ZonePattern::FallingStripes: return phase(x - y, p) < 0.5;
    case ZonePattern::Rows: return phase(y, p) < 0.5;
    case ZonePattern::Columns: return phase(x, p) < 0.5;
    case ZonePattern::Checks:
      return (phase(x, p) < 0.5) != (phase(y, p) < 0.5);
    case ZonePattern::CrossHatch: {
      const double width = 0.2;
      return phase(x + y, p) < width || phase(x - y, p) < width;
    }
    case ZonePattern::Zigzag: {
      // Teeth wider than the other patterns' period, rows a little closer.
      const double across = p * 5 / 3, down = p * 5 / 6;
      const double tooth = std::fabs(phase(x, across) - 0.5) * down;
      return phase(y + tooth, down) < 0.5;
    }
  }
  return false;
}

// Share of each pixel covered by the pattern's shapes, row by row.
std::vector<double> patternCover(ZonePattern pattern, int w, int h) {
  std::vector<double> cover(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += insidePattern(pattern, x + (sx + 0.5) / kSamples,
                                y + (sy + 0.5) / kSamples);
      cover[static_cast<size_t>(y) * w + x] =
          static_cast<double>(hits) / (kSamples * kSamples);
    }
  }
  return cover;
}

struct Rgb {
  double r, g, b;  // sRGB, 0 ... 1
};

double cieLightness(const Rgb& c) {
  auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double y =
      0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

// A tile's pixels as the affine image of its paper colour: every pixel is
// paper * keep + added, channel by channel.
struct TileShading {
  std::vector<double> keep;
  std::vector<Rgb> added;
};

TileShading shading(const std::vector<double>& cover, double depth, int w,
                    int h) {
  const art::Colour line = art::palette::umberLight;
  const double shade = art::palette::zoneGridShade;
  TileShading s{std::vector<double>(cover.size()),
                std::vector<Rgb>(cover.size(), Rgb{0, 0, 0})};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      if (x == w - 1 || y == h - 1) {  // the thin cell lines
        s.keep[i] = 1 - shade;
        s.added[i] = {line.r() * shade, line.g() * shade, line.b() * shade};
      } else {
        s.keep[i] = 1 - depth * cover[i];
      }
    }
  }
  return s;
}

// The tile's pixels for a given pattern depth, with the paper lightened so
// that their mean is the tint (as far as the paper stays displayable).
std::vector<Rgb> shadeTile(art::Colour tint, const std::vector<double>& cover,
                           double depth, int w, int h) {
  const TileShading s = shading(cover, depth, w, h);
  const double n = static_cast<double>(cover.size());
  double keep = 0;
  Rgb added{0, 0, 0};
  for (size_t i = 0; i < cover.size(); ++i) {
    keep += s.keep[i] / n;
    added.r += s.added[i].r / n;
    added.g += s.added[i].g / n;
    added.b += s.added[i].b / n;
  }
  auto paperFor = [keep](double mean, double add) {
    return std::clamp((mean - add) / keep, 0.0, 1.0);
  };
  const Rgb paper{paperFor(tint.r(), added.r), paperFor(tint.g(), added.g),
                  paperFor(tint.b(), added.b)};
  std::vector<Rgb> pixels(cover.size());
  for (size_t i = 0; i < cover.size(); ++i) {
    pixels[i] = {paper.r * s.keep[i] + s.added[i].r,
                 paper.g * s.keep[i] + s.added[i].g,
                 paper.b * s.keep[i] + s.added[i].b};
  }
  return pixels;
}

// Mean distance of the pixels' lightness from their mean lightness.
double lightnessSpread(const std::vector<Rgb>& pixels) {
  std::vector<double> lightness(pixels.size());
  double mean = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    lightness[i] = cieLightness(pixels[i]);
    mean += lightness[i] / pixels.size();
  }
  double spread = 0;
  for (double l : lightness) spread += std::fabs(l - mean) / pixels.size();
  return spread;
}

// Pixels of one tile. The cell lines alone spread the lightness a little;
// the pattern's depth is found by bisection so that it adds the art style's
// amount on top.
std::vector<Rgb> tilePixels(int zone, int w, int h) {
  const art::Colour tint = art::palette::zones[zone];
  const ZonePattern pattern = art::zonePatterns[zone];
  const std::vector<double> cover = patternCover(pattern, w, h);
  if (pattern == ZonePattern::Plain) return shadeTile(tint, cover, 0, w, h);
  const double target =
      art::zonePatternLightness + lightnessSpread(shadeTile(tint, cover, 0, w, h));
  double low = 0, high = 0.5;
  for (int step = 0; step < 30; ++step) {
    const double depth = (low + high) / 2;
    if (lightnessSpread(shadeTile(tint, cover, depth, w, h)) < target) {
      low = depth;
    } else {
      high = depth;
    }
  }
  return shadeTile(tint, cover, (low + high) / 2, w, h);
}

std::uint32_t packed(const Rgb& c) {
  auto byte = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

bool writeZoneTile(const std::string& folder, int zone) {
  Canvas canvas(art::cell);
  const int w = canvas.width(), h = canvas.height();
  const std::vector<Rgb> pixels = tilePixels(zone, w, h);
  cairo_surface_t* surface = canvas.surface();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) row[x] = packed(pixels[static_cast<size_t>(y) * w + x]);
  }
  cairo_surface_mark_dirty(surface);
  return canvas.save(folder, "game_zone" + std::to_string(zone + 1) + ".png");
}

}  // namespace

bool writeZoneTiles(const std::string& folder) {
  for (int zone = 0; zone < 9; ++zone) {
    if (!writeZoneTile(folder, zone)) return false;
  }
  return true;
}
