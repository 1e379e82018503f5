#pragma once
// "beep.wav": the designer's short notice, heard when it goes back from the repeat step to
// drawing. A single bright "ding" that dies away quickly, unlike the falling wrong sound.
#include <cstdint>
#include <vector>

namespace make_sounds {

// About 0.2 seconds of mono samples at the given rate, peaking near a third of full scale.
std::vector<int16_t> BeepSound(uint32_t sample_rate);

}  // namespace make_sounds
