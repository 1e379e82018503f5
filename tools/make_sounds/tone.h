#pragma once
// A short tone of our own: a sine with one overtone, a quick rise, an exponential decay and a
// short fade at the end, so that neither end clicks. The designer's "ding" and the keyboard
// frame's tick are two of them.
#include <cstdint>
#include <vector>

namespace make_sounds {

struct Tone {
  double length;         // seconds
  double frequency;      // Hz
  double attack;         // seconds to full height
  double decay;          // the envelope's exp(-decay * t)
  double fade;           // seconds of fading out at the end
  double peak;           // of full scale, 0..1
  double overtone;       // the overtone's frequency, as a multiple of the tone's
  double overtoneLevel;  // its height beside the tone's
};

// Mono samples of the tone at the given rate.
std::vector<int16_t> ToneSamples(const Tone& tone, uint32_t sample_rate);

}  // namespace make_sounds
