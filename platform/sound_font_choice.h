#pragma once
// Which of two sound fonts plays a MIDI file: the small one, cut to the instruments of the
// program's own tunes, loads several times faster and needs a fraction of the memory; every other
// piece (a user's own "start.mid", say) is played with the whole General-MIDI font, as it sounds
// anywhere else.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// An instrument of a sound font: (bank, program); the drum kits lie in bank 128.
using Instrument = std::pair<int, int>;

// The instruments that sound in a standard MIDI file: for every note, the program and bank its
// channel has at that moment (program 0 of bank 0 unless changed; channel 10 plays the kits of
// bank 128). Nothing when the bytes are not a MIDI file this reader understands.
std::optional<std::set<Instrument>> MidiInstruments(const std::vector<uint8_t>& bytes);

// The presets of a SoundFont 2 file; empty when it cannot be read.
std::set<Instrument> SoundFontPresets(const std::vector<uint8_t>& bytes);

// A SoundFont 2 file without its sample data, which is nearly all of it: enough for
// SoundFontPresets. Empty when the file cannot be read.
std::vector<uint8_t> SoundFontHeaders(const std::string& path);

// The small font when it holds every instrument the piece needs, the full one otherwise.
const std::string& SoundFontFor(const std::vector<uint8_t>& midi, const std::string& full,
                                const std::string& small, const std::set<Instrument>& small_holds);
