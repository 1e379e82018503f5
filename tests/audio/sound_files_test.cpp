// The generated music and wave sound are well-formed files of the intended length and character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "built_sounds.h"
#include "midi_summary.h"

namespace {

struct MidiExpectation {
  const char* file;
  double min_seconds;
  double max_seconds;
};

void PrintTo(const MidiExpectation& midi, std::ostream* out) {
  *out << midi.file;
}

class MidiFileTest : public testing::TestWithParam<MidiExpectation> {};

TEST_P(MidiFileTest, IsAStandardMidiTuneOfTheIntendedLength) {
  const MidiExpectation& expected = GetParam();
  const MidiSummary midi = SummarizeMidi(ReadBytes(BuiltSound(expected.file)));
  ASSERT_TRUE(midi.well_formed);
  EXPECT_TRUE(midi.format == 0 || midi.format == 1);
  EXPECT_GE(midi.tracks, 1);
  EXPECT_EQ(midi.tempo_changes, 1);
  EXPECT_GE(midi.program_changes, 1);  // an instrument is chosen, not left to the default piano
  EXPECT_GE(midi.notes, 8);
  EXPECT_TRUE(midi.all_released);
  EXPECT_GE(midi.seconds, expected.min_seconds);
  EXPECT_LE(midi.seconds, expected.max_seconds);
}

INSTANTIATE_TEST_SUITE_P(Tunes, MidiFileTest,
                         testing::Values(MidiExpectation{"start.mid", 4.0, 6.0},
                                         MidiExpectation{"geschafft.mid", 3.0, 4.0}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes.at(at + i);
  return value;
}

std::string Id(const std::vector<uint8_t>& bytes, size_t at) {
  return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

struct WaveExpectation {
  const char* file;
  double shortest, longest;  // seconds
  int softestPeak, loudestPeak;
};

class WaveFileTest : public testing::TestWithParam<WaveExpectation> {};

// Our writer puts "fmt " right after the RIFF header and "data" right after it: 44 header bytes.
TEST_P(WaveFileTest, IsAShortSoftMonoPcmWave) {
  const WaveExpectation& e = GetParam();
  const std::vector<uint8_t> wav = ReadBytes(BuiltSound(e.file));
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(Id(wav, 0), "RIFF");
  EXPECT_EQ(LittleEndian(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(Id(wav, 8), "WAVE");
  ASSERT_EQ(Id(wav, 12), "fmt ");
  ASSERT_EQ(LittleEndian(wav, 16, 4), 16u);
  EXPECT_EQ(LittleEndian(wav, 20, 2), 1u);  // PCM
  EXPECT_EQ(LittleEndian(wav, 22, 2), 1u);  // mono
  const uint32_t rate = LittleEndian(wav, 24, 4);
  EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
  EXPECT_EQ(LittleEndian(wav, 28, 4), rate * 2);  // bytes a second
  EXPECT_EQ(LittleEndian(wav, 32, 2), 2u);        // bytes a frame
  EXPECT_EQ(LittleEndian(wav, 34, 2), 16u);       // bits a sample
  ASSERT_EQ(Id(wav, 36), "data");
  const uint32_t data_size = LittleEndian(wav, 40, 4);
  ASSERT_EQ(data_size, wav.size() - 44);

  const size_t count = data_size / 2;
  const double seconds = double(count) / rate;
  EXPECT_GE(seconds, e.shortest);
  EXPECT_LE(seconds, e.longest);

  const auto sample = [&](size_t i) {
    return static_cast<int16_t>(LittleEndian(wav, 44 + 2 * i, 2));
  };
  int peak = 0;
  for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{sample(i)}));
  EXPECT_GE(peak, e.softestPeak);
  EXPECT_LE(peak, e.loudestPeak);
  // Soft onset and fade: no click at either end.
  EXPECT_LE(std::abs(int{sample(0)}), 32768 / 100);
  EXPECT_LE(std::abs(int{sample(count - 1)}), 32768 / 100);
}

// The wrong sound clearly audible but far from full scale; the frame's tick short and soft,
// quieter than the wrong sound, so that a child tabbing along never hears a noise.
INSTANTIATE_TEST_SUITE_P(
    Sounds, WaveFileTest,
    testing::Values(WaveExpectation{"wrong.wav", 0.25, 0.35, 32768 / 10, 32768 / 2},
                    WaveExpectation{"tick.wav", 0.02, 0.06, 32768 / 40, 32768 / 6}),
    [](const auto& info) {
      std::string name = info.param.file;
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

}  // namespace
