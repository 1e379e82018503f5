#include "tick_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace make_sounds {

std::vector<int16_t> TickSound(uint32_t sample_rate) {
  constexpr double kLength = 0.04;
  constexpr double kFrequency = 1760.0;  // A6, high and light like a wooden block
  constexpr double kAttack = 0.001;
  constexpr double kFade = 0.008;
  constexpr double kPeak = 0.12 * 32767;

  std::vector<int16_t> samples(static_cast<size_t>(kLength * sample_rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // Almost at once to full height, then gone within a few hundredths of a second; the fade
    // at the end keeps the last sample at rest.
    const double envelope =
        std::min(1.0, t / kAttack) * std::exp(-90.0 * t) * std::min(1.0, (kLength - t) / kFade);
    const double phase = 2 * std::numbers::pi * kFrequency * t;
    const double tone = (std::sin(phase) + 0.3 * std::sin(2.7 * phase)) / 1.3;
    samples[i] = static_cast<int16_t>(std::lround(kPeak * envelope * tone));
  }
  return samples;
}

}  // namespace make_sounds
