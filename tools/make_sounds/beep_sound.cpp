#include "beep_sound.h"

#include "tone.h"

namespace make_sounds {

std::vector<int16_t> BeepSound(uint32_t sample_rate) {
  // A5, a quick rise and a bell-like decay, with a little of its fifth above the octave, as a
  // small bell has.
  return ToneSamples({.length = 0.20,
                      .frequency = 880.0,
                      .attack = 0.005,
                      .decay = 12.0,
                      .fade = 0.025,
                      .peak = 0.33,
                      .overtone = 3,
                      .overtoneLevel = 0.25},
                     sample_rate);
}

}  // namespace make_sounds
