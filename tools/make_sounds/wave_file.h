#pragma once
// A writer of RIFF/WAVE files with 16-bit PCM samples on one channel.
#include <cstdint>
#include <vector>

namespace make_sounds {

std::vector<uint8_t> EncodeWaveFile(const std::vector<int16_t>& samples, uint32_t sample_rate);

}  // namespace make_sounds
