#pragma once
// A SoundFont 2 file as its records: the preset, instrument and sample tables and the samples
// they point into, read and written byte for byte, and a cut of it that keeps only some presets.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace make_soundfont {

// Each table ends, as in the file, with its closing record.
struct PresetHeader {
  std::string name;  // at most 20 bytes
  uint16_t program = 0;
  uint16_t bank = 0;
  uint16_t bag = 0;  // the preset's first zone in the preset zones
  uint32_t library = 0, genre = 0, morphology = 0;
};
struct Zone {
  uint16_t generator = 0;  // its first generator
  uint16_t modulator = 0;  // its first modulator
};
struct Generator {
  uint16_t operation = 0;
  uint16_t amount = 0;
};
using Modulator = std::vector<uint8_t>;  // 10 bytes, copied as they are
struct Instrument {
  std::string name;
  uint16_t bag = 0;
};
struct SampleHeader {
  std::string name;
  uint32_t start = 0, end = 0, loop_start = 0, loop_end = 0, rate = 0;
  uint8_t pitch = 0;
  int8_t correction = 0;
  uint16_t link = 0;
  uint16_t type = 0;
};

struct SoundFont {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> info;  // the INFO sub-chunks
  std::vector<int16_t> samples;
  std::vector<PresetHeader> presets;
  std::vector<Zone> preset_zones;
  std::vector<Modulator> preset_modulators;
  std::vector<Generator> preset_generators;
  std::vector<Instrument> instruments;
  std::vector<Zone> instrument_zones;
  std::vector<Modulator> instrument_modulators;
  std::vector<Generator> instrument_generators;
  std::vector<SampleHeader> sample_headers;
};

// Nothing when the bytes are not a SoundFont 2 file this reader understands (24-bit samples
// are not read).
std::optional<SoundFont> ParseSoundFont(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> EncodeSoundFont(const SoundFont& font);

// The presets named by (bank, program) with the instruments and samples they use, nothing else;
// `comment` is added to the file's information as its comment.
SoundFont KeepPresets(const SoundFont& font, const std::set<std::pair<int, int>>& keep,
                      const std::string& comment);

}  // namespace make_soundfont
