/*
 * Computes 16-bit mono samples of a Tone, each the peak times an envelope times a waveform of the
 * tone plus its overtone.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace make_sounds {

std::vector<int16_t> ToneSamples(const Tone& tone, uint32_t sample_rate) {
  const double peak = tone.peak * 32767;
  // 0.20 s at 44100 Hz gives 8820 samples.
  std::vector<int16_t> samples(static_cast<size_t>(tone.length * sample_rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double envelope = std::min(1.0, t / tone.attack) * std::exp(-tone.decay * t) *
                            std::min(1.0, (tone.length - t) / tone.fade);
    const double phase = 2 * std::numbers::pi * tone.frequency * t;
    // Dividing by 1 + overtoneLevel keeps the waveform within -1..1, so no sample passes the peak.
    const double sound = (std::sin(phase) + tone.overtoneLevel * std::sin(tone.overtone * phase)) /
                         (1 + tone.overtoneLevel);
    samples[i] = static_cast<int16_t>(std::lround(peak * envelope * sound));
  }
  return samples;
}

}  // namespace make_sounds
