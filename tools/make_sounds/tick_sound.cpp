#include "tick_sound.h"

#include "tone.h"

namespace make_sounds {

std::vector<int16_t> TickSound(uint32_t sample_rate) {
  // A6, high and light like a wooden block: almost at once to full height, gone within a few
  // hundredths of a second.
  return ToneSamples({.length = 0.04,
                      .frequency = 1760.0,
                      .attack = 0.001,
                      .decay = 90.0,
                      .fade = 0.008,
                      .peak = 0.12,
                      .overtone = 2.7,
                      .overtoneLevel = 0.3},
                     sample_rate);
}

}  // namespace make_sounds
