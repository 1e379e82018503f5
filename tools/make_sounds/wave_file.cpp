/*
 * Encodes mono 16-bit PCM samples as a RIFF/WAVE file: a RIFF header, a 16-byte format chunk, then
 * a data chunk holding every sample little-endian.
 */
#include "wave_file.h"

namespace make_sounds {
namespace {

// RIFF stores every number little-endian.
void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendId(std::vector<uint8_t>& out, const char (&id)[5]) {
  out.insert(out.end(), id, id + 4);
}

}  // namespace

std::vector<uint8_t> EncodeWaveFile(const std::vector<int16_t>& samples, uint32_t sample_rate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  constexpr uint32_t kFormatChunkSize = 16;
  constexpr uint32_t kPcm = 1;
  const auto data_size = static_cast<uint32_t>(samples.size() * kBytesPerSample);

  std::vector<uint8_t> file;
  AppendId(file, "RIFF");
  // The RIFF size counts everything after itself: "WAVE", the format chunk with its 8-byte header,
  // and the data chunk with its header; 1000 samples give 4 + 24 + 2008 = 2036.
  AppendLittleEndian(file, 4 + (8 + kFormatChunkSize) + (8 + data_size), 4);
  AppendId(file, "WAVE");

  AppendId(file, "fmt ");
  AppendLittleEndian(file, kFormatChunkSize, 4);
  AppendLittleEndian(file, kPcm, 2);
  AppendLittleEndian(file, kChannels, 2);
  AppendLittleEndian(file, sample_rate, 4);
  AppendLittleEndian(file, sample_rate * kChannels * kBytesPerSample, 4);  // bytes a second
  AppendLittleEndian(file, kChannels * kBytesPerSample, 2);                // bytes a frame
  AppendLittleEndian(file, 8 * kBytesPerSample, 2);                        // bits a sample

  AppendId(file, "data");
  AppendLittleEndian(file, data_size, 4);
  // Casting to uint16_t keeps the two's-complement bits, so -1 is written as FF FF.
  for (int16_t sample : samples) AppendLittleEndian(file, static_cast<uint16_t>(sample), 2);
  return file;
}

}  // namespace make_sounds
