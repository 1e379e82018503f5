#pragma once
// "tick.wav": the soft tick heard when the keyboard's frame moves to another place, so that a
// child who cannot see the screen well hears that a key did something. Short and quiet, so that
// many in a row never become a noise.
#include <cstdint>
#include <vector>

namespace make_sounds {

// About 0.04 seconds of mono samples at the given rate, peaking near a tenth of full scale.
std::vector<int16_t> TickSound(uint32_t sample_rate);

}  // namespace make_sounds
