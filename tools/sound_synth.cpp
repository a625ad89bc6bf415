// The sound recipes and the envelope, loudness and conversion steps.
#include "tools/sound_synth.h"

#include "tools/art_style.h"

#include <algorithm>
#include <cmath>

namespace {

using Signal = std::vector<double>;

constexpr double kRate = art::soundRate;

struct Partial {
  double ratio;  // of the tone's pitch
  double amp;
  double decay;  // seconds for the partial to fall to 1/e
};

// A struck tone: partials that decay on their own, a short raised-cosine
// attack and a pitch that starts `glide` higher and settles quickly.
void addTone(Signal& s, double start, double pitch, double gain,
             const std::vector<Partial>& partials, double attack,
             double glide = 0) {
  const size_t first = static_cast<size_t>(start * kRate);
  for (const Partial& p : partials) {
    double phase = 0;
    for (size_t i = first; i < s.size(); ++i) {
      const double t = (i - first) / kRate;
      const double envelope = std::exp(-t / p.decay);
      if (envelope < 1e-5) break;
      const double rise =
          t < attack ? 0.5 - 0.5 * std::cos(M_PI * t / attack) : 1.0;
      const double f = pitch * p.ratio * (1 + glide * std::exp(-t / 0.015));
      s[i] += gain * p.amp * envelope * rise * std::sin(phase);
      phase += 2 * M_PI * f / kRate;
    }
  }
}

// A soft tick of filtered noise, from a fixed seed so every run is the same.
void addNoiseTick(Signal& s, double start, double gain, double decay,
                  double smoothing) {
  std::uint32_t seed = 0x2545F491u;
  double low = 0;
  const size_t first = static_cast<size_t>(start * kRate);
  const double attack = 0.0008;
  for (size_t i = first; i < s.size(); ++i) {
    const double t = (i - first) / kRate;
    const double envelope = std::exp(-t / decay);
    if (envelope < 1e-5) break;
    seed = seed * 1664525u + 1013904223u;
    const double white = (seed >> 8) / 8388608.0 - 1.0;
    low += (white - low) * smoothing;
    const double rise = t < attack ? t / attack : 1.0;
    s[i] += gain * envelope * rise * low;
  }
}

// Fades the last milliseconds to silence and removes any offset.
void closeEnds(Signal& s) {
  const size_t fade = std::min(s.size(), static_cast<size_t>(0.012 * kRate));
  for (size_t i = 0; i < fade; ++i) {
    const double g = 0.5 - 0.5 * std::cos(M_PI * i / fade);
    s[s.size() - 1 - i] *= g;
  }
  if (!s.empty()) s.front() = 0;
  if (!s.empty()) s.back() = 0;
}

// Scales the signal so its loudest 30 ms sit at the common loudness, with
// the peak held under the limit.
void matchLoudness(Signal& s) {
  const size_t window = static_cast<size_t>(0.03 * kRate);
  double loudest = 0, sum = 0, peak = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += s[i] * s[i];
    if (i >= window) sum -= s[i - window] * s[i - window];
    const size_t n = std::min(i + 1, window);
    loudest = std::max(loudest, std::sqrt(std::max(sum, 0.0) / n));
    peak = std::max(peak, std::fabs(s[i]));
  }
  if (loudest <= 0) return;
  double gain = art::soundTargetRms / loudest;
  if (peak * gain > art::soundPeakLimit) gain = art::soundPeakLimit / peak;
  for (double& x : s) x *= gain;
}

Signal recipe(SoundEffect effect) {
  auto length = [](double seconds) {
    return Signal(static_cast<size_t>(seconds * kRate), 0.0);
  };
  const std::vector<Partial> bell = {
      {1.0, 1.0, 0.40}, {2.0, 0.30, 0.22}, {2.76, 0.16, 0.12}, {5.40, 0.05, 0.05}};
  switch (effect) {
    case SoundEffect::Check: {  // a crisp switch tick
      Signal s = length(0.07);
      addTone(s, 0, 2300, 1.0, {{1.0, 0.7, 0.012}, {1.5, 0.25, 0.007}}, 0.001);
      addNoiseTick(s, 0, 0.25, 0.004, 0.6);
      return s;
    }
    case SoundEffect::Number: {  // a light wooden tap
      Signal s = length(0.08);
      addTone(s, 0, 1250, 1.0, {{1.0, 0.8, 0.020}, {2.2, 0.2, 0.010}}, 0.0015,
              0.12);
      addNoiseTick(s, 0, 0.15, 0.003, 0.4);
      return s;
    }
    case SoundEffect::Place: {  // a soft low "tok" as a digit is set down
      Signal s = length(0.14);
      addTone(s, 0, 620, 1.0,
              {{1.0, 0.8, 0.040}, {2.02, 0.25, 0.020}, {0.5, 0.3, 0.035}},
              0.002, 0.25);
      addNoiseTick(s, 0, 0.2, 0.006, 0.15);
      return s;
    }
    case SoundEffect::Test: {  // a pencil-like tick for a mark
      Signal s = length(0.09);
      addTone(s, 0, 1800, 1.0, {{1.0, 0.5, 0.018}, {1.6, 0.3, 0.010}}, 0.001,
              0.05);
      addNoiseTick(s, 0, 0.45, 0.007, 0.5);
      return s;
    }
    case SoundEffect::Finish: {  // a rising chime, C E G C
      Signal s = length(1.6);
      const double notes[4] = {523.25, 659.26, 783.99, 1046.50};
      for (int i = 0; i < 4; ++i) {
        std::vector<Partial> p = bell;
        if (i == 3) for (Partial& q : p) q.decay *= 1.8;
        addTone(s, 0.11 * i, notes[i], i == 3 ? 0.9 : 0.6, p, 0.003);
      }
      addTone(s, 0.33, 783.99, 0.25, bell, 0.004);
      addTone(s, 0.33, 659.26, 0.2, bell, 0.004);
      return s;
    }
    case SoundEffect::Done: {  // a single clear ding
      Signal s = length(0.75);
      addTone(s, 0, 1318.51, 1.0, bell, 0.002);
      return s;
    }
  }
  return {};
}

}  // namespace

const char* soundFileName(SoundEffect effect) {
  switch (effect) {
    case SoundEffect::Check: return "sound_check.wav";
    case SoundEffect::Number: return "sound_number.wav";
    case SoundEffect::Place: return "sound_place.wav";
    case SoundEffect::Test: return "sound_test.wav";
    case SoundEffect::Finish: return "sound_finish.wav";
    case SoundEffect::Done: return "sound_done.wav";
  }
  return "";
}

std::vector<std::int16_t> synthesise(SoundEffect effect) {
  Signal s = recipe(effect);
  closeEnds(s);
  matchLoudness(s);
  std::vector<std::int16_t> out(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const double v = std::clamp(s[i], -1.0, 1.0) * 32767.0;
    out[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return out;
}
