#include "beep_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace make_sounds {

std::vector<int16_t> BeepSound(uint32_t sample_rate) {
  constexpr double kLength = 0.20;
  constexpr double kFrequency = 880.0;  // A5
  constexpr double kAttack = 0.005;
  constexpr double kFade = 0.025;
  constexpr double kPeak = 0.33 * 32767;

  std::vector<int16_t> samples(static_cast<size_t>(kLength * sample_rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // A quick rise, a bell-like decay, and a short fade so that the end does not click.
    const double envelope =
        std::min(1.0, t / kAttack) * std::exp(-12.0 * t) * std::min(1.0, (kLength - t) / kFade);
    const double phase = 2 * std::numbers::pi * kFrequency * t;
    // The fundamental with a little of its fifth above the octave, as a small bell has.
    const double tone = (std::sin(phase) + 0.25 * std::sin(3 * phase)) / 1.25;
    samples[i] = static_cast<int16_t>(std::lround(kPeak * envelope * tone));
  }
  return samples;
}

}  // namespace make_sounds
