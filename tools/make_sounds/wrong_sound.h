#pragma once
// "wrong.wav": the sound of a refused click. A child hears it often, so it is soft and short: two
// round "boop" tones a minor third apart, falling, with gentle onsets and fades.
#include <cstdint>
#include <vector>

namespace make_sounds {

// About 0.3 seconds of mono samples at the given rate, peaking near a third of full scale.
std::vector<int16_t> WrongSound(uint32_t sample_rate);

}  // namespace make_sounds
