#include "wrong_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace make_sounds {
namespace {

struct Boop {
  double start;  // seconds
  double length;
  double frequency;  // hertz
};

// Rises smoothly over the first 12 ms, decays while it sounds and fades to zero over the last
// 30 ms, so neither end clicks.
double Envelope(double t, double length) {
  constexpr double kAttack = 0.012;
  constexpr double kFade = 0.030;
  const double rise = std::sin(std::numbers::pi / 2 * std::min(1.0, t / kAttack));
  const double fade = std::min(1.0, (length - t) / kFade);
  return rise * rise * std::exp(-2.0 * t / length) * fade;
}

// A sine with a little of its octave: rounder than a pure tone, still soft.
double Tone(double t, double frequency) {
  const double phase = 2 * std::numbers::pi * frequency * t;
  return (std::sin(phase) + 0.2 * std::sin(2 * phase)) / 1.2;
}

}  // namespace

std::vector<int16_t> WrongSound(uint32_t sample_rate) {
  constexpr Boop kBoops[] = {{0.0, 0.13, 392.0}, {0.15, 0.15, 329.6}};  // G4, then E4
  constexpr double kLength = 0.30;
  constexpr double kPeak = 0.33 * 32767;

  std::vector<int16_t> samples(static_cast<size_t>(kLength * sample_rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double now = static_cast<double>(i) / sample_rate;
    double value = 0;
    for (const Boop& boop : kBoops) {
      const double t = now - boop.start;
      if (t >= 0 && t < boop.length) value += Envelope(t, boop.length) * Tone(t, boop.frequency);
    }
    samples[i] = static_cast<int16_t>(std::lround(kPeak * value));
  }
  return samples;
}

}  // namespace make_sounds
