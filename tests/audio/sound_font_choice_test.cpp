// Which sound font plays a piece: the instruments a MIDI file sounds, the presets a font holds,
// and the small font built for our tunes, which must hold theirs.
#include "platform/sound_font_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "built_sounds.h"
#include "platform/sdl_audio.h"

namespace {

// A format-0 file with one track of the given events (delta times included), closed by an
// end-of-track event.
std::vector<uint8_t> MidiFile(std::vector<uint8_t> events) {
  for (uint8_t b : {0x00, 0xFF, 0x2F, 0x00}) events.push_back(b);
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                               0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
  const auto n = static_cast<uint32_t>(events.size());
  for (int shift : {24, 16, 8, 0}) file.push_back(static_cast<uint8_t>(n >> shift));
  file.insert(file.end(), events.begin(), events.end());
  return file;
}

struct MidiCase {
  const char* what;
  std::vector<uint8_t> events;
  std::set<Instrument> sounding;
};

TEST(MidiInstruments, NamesTheInstrumentOfEveryNote) {
  const MidiCase cases[] = {
      {"no program change: the piano", {0x00, 0x90, 60, 100}, {{0, 0}}},
      {"a program change before the note", {0x00, 0xC0, 12, 0x00, 0x90, 60, 100}, {{0, 12}}},
      {"a program that sounds no note counts for nothing",
       {0x00, 0xC1, 40, 0x00, 0xC0, 12, 0x00, 0x90, 60, 100},
       {{0, 12}}},
      {"a note-on of velocity 0 is a release", {0x00, 0xC0, 12, 0x00, 0x90, 60, 0}, {}},
      {"the drum channel plays the kits of bank 128",
       {0x00, 0xC9, 25, 0x00, 0x99, 36, 100, 0x00, 0x90, 60, 100},
       {{128, 25}, {0, 0}}},
      {"a bank select moves the channel to another bank",
       {0x00, 0xB0, 0, 8, 0x00, 0xC0, 4, 0x00, 0x90, 60, 100},
       {{8, 4}}},
      {"running status, meta and system-exclusive events",
       {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00,
        0xC2, 56,   0x00, 0x92, 60,   100,  0x60, 64,   100,  0x00, 0xE2, 0x00, 0x40},
       {{0, 56}}},
  };
  for (const MidiCase& c : cases) {
    const auto found = MidiInstruments(MidiFile(c.events));
    ASSERT_TRUE(found.has_value()) << c.what;
    EXPECT_EQ(*found, c.sounding) << c.what;
  }
}

TEST(MidiInstruments, RefusesWhatIsNoMidiFile) {
  std::vector<uint8_t> cut_short = MidiFile({0x00, 0x90, 60, 100});
  cut_short.resize(cut_short.size() - 6);
  const std::vector<uint8_t> no_status = MidiFile({0x00, 60, 100});
  const std::vector<std::vector<uint8_t>> files = {
      {}, {'R', 'I', 'F', 'F', 0, 0, 0, 0}, cut_short, no_status};
  for (const auto& file : files) EXPECT_FALSE(MidiInstruments(file).has_value());
}

TEST(MidiInstruments, OfOurTunes) {
  EXPECT_EQ(MidiInstruments(ReadBytes(BuiltSound("start.mid"))),
            (std::set<Instrument>{{0, 12}, {0, 32}}));
  EXPECT_EQ(MidiInstruments(ReadBytes(BuiltSound("geschafft.mid"))),
            (std::set<Instrument>{{0, 56}, {0, 57}, {0, 61}}));
}

// Our tunes' instruments and no others, not even the piano and the drum kit that FluidSynth gives
// every channel at first; every other piece is played with the whole font.
TEST(SmallSoundFont, HoldsOurTunesInstrumentsOnly) {
  EXPECT_EQ(SoundFontPresets(ReadBytes(BuiltSound("tunes.sf2"))),
            (std::set<Instrument>{{0, 12}, {0, 32}, {0, 56}, {0, 57}, {0, 61}}));
  EXPECT_EQ(SoundFontPresets(ReadBytes(SdlAudio::kDefaultSoundFont)).size(), 136u);
}

// The presets are read without the samples: the same presets from a small part of the file,
// and nothing from a file cut short or no sound font at all.
TEST(SmallSoundFont, ItsPresetsAreReadWithoutTheSamples) {
  for (const std::string& font :
       {BuiltSound("tunes.sf2"), std::string(SdlAudio::kDefaultSoundFont)}) {
    SCOPED_TRACE(font);
    const std::vector<uint8_t> whole = ReadBytes(font);
    const std::vector<uint8_t> headers = SoundFontHeaders(font);
    EXPECT_EQ(SoundFontPresets(headers), SoundFontPresets(whole));
    EXPECT_LT(headers.size(), whole.size() / 10);
  }
  const std::string cut = testing::TempDir() + "cut.sf2";
  const std::vector<uint8_t> whole = ReadBytes(BuiltSound("tunes.sf2"));
  std::ofstream(cut, std::ios::binary)
      .write(reinterpret_cast<const char*>(whole.data()),
             static_cast<std::streamsize>(whole.size() / 2));
  EXPECT_TRUE(SoundFontHeaders(cut).empty());
  EXPECT_TRUE(SoundFontHeaders(BuiltSound("start.mid")).empty());
  EXPECT_TRUE(SoundFontHeaders(testing::TempDir() + "missing.sf2").empty());
}

TEST(SmallSoundFont, IsChosenOnlyWhenItHoldsEveryInstrument) {
  const std::string full = "full.sf2";
  const std::string small = "small.sf2";
  const std::set<Instrument> holds = {{0, 0}, {0, 12}, {128, 0}};
  struct Case {
    std::vector<uint8_t> midi;
    const std::string& font;
  };
  const Case cases[] = {
      {MidiFile({0x00, 0xC0, 12, 0x00, 0x90, 60, 100, 0x00, 0x99, 36, 100}), small},
      {MidiFile({0x00, 0xC0, 12, 0x00, 0x90, 60, 100, 0x00, 0xC1, 13, 0x00, 0x91, 60, 100}), full},
      {MidiFile({0x00, 0xC9, 8, 0x00, 0x99, 36, 100}), full},
      {{'n', 'o', 'n', 'e'}, full},
  };
  for (const Case& c : cases) EXPECT_EQ(&SoundFontFor(c.midi, full, small, holds), &c.font);
  EXPECT_EQ(&SoundFontFor(cases[0].midi, full, std::string(), holds), &full) << "no small font";
}

}  // namespace
