// Colour measures for judging the generated pictures the way players see
// them: CIELAB lightness and CIEDE2000 colour differences, the Machado,
// Oliveira & Fernandes (2009) simulation of the three dichromacies, and the
// WCAG 2 contrast ratio.
#pragma once

namespace colour {

// An sRGB colour, channels 0...255 (fractions allowed, as in mean colours).
struct Srgb {
  double r, g, b;
};

// Linear-light RGB, channels 0...1.
struct LinearRgb {
  double r, g, b;
};

// CIELAB under D65.
struct Lab {
  double L, a, b;
};

enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };
constexpr Vision kVisions[] = {Vision::Normal, Vision::Deuteranopia,
                               Vision::Protanopia, Vision::Tritanopia};
const char* visionName(Vision vision);

LinearRgb toLinear(Srgb c);
Srgb toSrgb(LinearRgb c);
Lab toLab(LinearRgb c);
Lab toLab(Srgb c);

// CIE L* of a colour (0 black ... 100 white).
double lightness(Srgb c);

// The colour as seen with the given vision, at full severity; the simulation
// works on linear light and clips the result to the displayable range.
LinearRgb simulate(Srgb c, Vision vision);

// CIEDE2000 difference (kL = kC = kH = 1).
double ciede2000(Lab x, Lab y);

// CIEDE2000 difference between two colours as seen with the given vision.
double difference(Srgb x, Srgb y, Vision vision);

// WCAG 2 relative luminance and contrast ratio (1 ... 21).
double relativeLuminance(Srgb c);
double contrastRatio(Srgb x, Srgb y);

}  // namespace colour
