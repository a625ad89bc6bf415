// CIELAB, CIEDE2000, dichromacy simulation and WCAG contrast.
#include "tests/tools/colour_measures.h"

#include <algorithm>
#include <cmath>

namespace colour {
namespace {

// Measures how far apart two colours look and how well they contrast. For a difference, both sRGB
// colours are made linear, passed through the simulated vision, turned into Lab and compared by
// CIEDE2000. Contrast takes a shorter way, from linear RGB straight to luminance. The matrices and
// luminance weights hold for linear values only, so toLinear has to come first.
constexpr double kPi = 3.14159265358979323846;

double channelToLinear(double c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The cube root and the straight line meet at e, where both give 6/29, so the curve has no jump.
double labCurve(double t) {
  constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
  return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

double degrees(double radians) { return radians * 180 / kPi; }
double radians(double degrees) { return degrees * kPi / 180; }

// Machado, Oliveira & Fernandes (2009), severity 1.0, rows of a matrix on
// linear RGB.
constexpr double kDeuteranopia[3][3] = {{0.367322, 0.860646, -0.227968},
                                        {0.280085, 0.672501, 0.047413},
                                        {-0.011820, 0.042940, 0.968881}};
constexpr double kProtanopia[3][3] = {{0.152286, 1.052583, -0.204868},
                                      {0.114503, 0.786281, 0.099216},
                                      {-0.003882, -0.048116, 1.051998}};
constexpr double kTritanopia[3][3] = {{1.255528, -0.076749, -0.178779},
                                      {-0.078411, 0.930809, 0.147602},
                                      {0.004733, 0.691367, 0.303900}};

}  // namespace

const char* visionName(Vision vision) {
  switch (vision) {
    case Vision::Normal: return "normal vision";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Protanopia: return "protanopia";
    case Vision::Tritanopia: return "tritanopia";
  }
  return "?";
}

LinearRgb toLinear(Srgb c) {
  return {channelToLinear(c.r), channelToLinear(c.g), channelToLinear(c.b)};
}

Srgb toSrgb(LinearRgb c) {
  auto encode = [](double v) {
    // Clamping keeps the result within 0 to 255 for linear values out of range. The result is not
    // rounded.
    v = std::clamp(v, 0.0, 1.0);
    return 255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
  };
  return {encode(c.r), encode(c.g), encode(c.b)};
}

// Each of x, y and z is 1 for white, which gives L 100 and a and b of about 0.
Lab toLab(LinearRgb c) {
  // sRGB primaries to XYZ, divided by the D65 white.
  const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
  const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
  const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
  const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab toLab(Srgb c) { return toLab(toLinear(c)); }

double lightness(Srgb c) { return toLab(c).L; }

// The result stays linear, ready for toLab. Each matrix row sums to about 1, so greys come through
// nearly unchanged.
LinearRgb simulate(Srgb c, Vision vision) {
  const LinearRgb v = toLinear(c);
  const double(*m)[3] = nullptr;
  switch (vision) {
    case Vision::Normal: return v;
    case Vision::Deuteranopia: m = kDeuteranopia; break;
    case Vision::Protanopia: m = kProtanopia; break;
    case Vision::Tritanopia: m = kTritanopia; break;
  }
  auto row = [&](int i) {
    // A row can leave the range: pure red under protanopia gives blue -0.003882, which becomes 0.
    return std::clamp(m[i][0] * v.r + m[i][1] * v.g + m[i][2] * v.b, 0.0, 1.0);
  };
  return {row(0), row(1), row(2)};
}

double ciede2000(Lab x, Lab y) {
  const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  // Stretches the a axis for dull colours: g is 0.5 at zero chroma, about 0.146 at a mean of 25,
  // and nears 0 for vivid ones.
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = degrees(std::atan2(b, a));
    // atan2 answers -180 to 180, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);

  const double dL = y.L - x.L, dC = cp2 - cp1;
  double dh = 0;
  // A grey has no hue, so dh stays 0 if either colour is one. Otherwise the shorter way round is
  // taken: from 350 to 10 is -340, which becomes 20.
  if (cp1 * cp2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

  const double lMean = (x.L + y.L) / 2, cpMean = (cp1 + cp2) / 2;
  // If one colour is grey its hue is 0, so the sum is already the other's hue.
  double hMean = h1 + h2;
  if (cp1 * cp2 != 0) {
    // The mean must lie on the shorter arc: 300 and 40 give 350, not 170.
    if (std::fabs(h1 - h2) <= 180) hMean = (h1 + h2) / 2;
    else if (h1 + h2 < 360) hMean = (h1 + h2 + 360) / 2;
    else hMean = (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                   0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) -
                   0.20 * std::cos(radians(4 * hMean - 63));
  const double l50 = (lMean - 50) * (lMean - 50);
  // Smallest at a mean lightness of 50, where it is 1, so differences count less towards black and
  // white.
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sC = 1 + 0.045 * cpMean;
  const double sH = 1 + 0.015 * cpMean * t;
  const double cpMean7 = std::pow(cpMean, 7);
  const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
  // The turn peaks at 30 degrees for a mean hue of 275 and falls off quickly, so rT matters mainly
  // among blues.
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double rT = -std::sin(radians(2 * dTheta)) * rC;
  const double l = dL / sL, c = dC / sC, h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double difference(Srgb x, Srgb y, Vision vision) {
  return ciede2000(toLab(simulate(x, vision)), toLab(simulate(y, vision)));
}

double relativeLuminance(Srgb c) {
  const LinearRgb v = toLinear(c);
  return 0.2126 * v.r + 0.7152 * v.g + 0.0722 * v.b;
}

// The lighter colour is put on top, so the order of arguments doesn't matter. Black and white give
// 1.05 / 0.05 = 21, equal colours 1.
double contrastRatio(Srgb x, Srgb y) {
  const double lx = relativeLuminance(x), ly = relativeLuminance(y);
  return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}

}  // namespace colour
