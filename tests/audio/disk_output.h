#pragma once
// A fixture that sends SDL's audio to a file instead of a sound card, so tests hear what would
// be heard: SDL_AUDIODRIVER=disk writes the raw mixed samples to SDL_DISKAUDIOFILE.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// SdlAudio opens the device for 16-bit samples, two channels at 44100 Hz.
constexpr size_t kSamplesPerSecond = 2 * 44100;

constexpr size_t SamplesIn(double seconds) {
  return static_cast<size_t>(seconds * kSamplesPerSecond);
}

// Loudness of samples [from, to) of a recording, clamped to its length.
double Rms(const std::vector<int16_t>& samples, size_t from, size_t to);
int Peak(const std::vector<int16_t>& samples, size_t from, size_t to);

class DiskOutputTest : public testing::Test {
 protected:
  // Sets the driver up for a fresh output file; SDL reads the variables when the device opens.
  void SetUp() override;
  void TearDown() override;

  // Lets the driver write as fast as it can instead of at the pace of a sound card.
  static void UseFastDriver();

  // Samples written so far; the driver writes whole buffers.
  size_t SamplesWritten() const;
  // Waits until `count` samples have been written, at most a few seconds: a stalled driver then
  // fails the size check that follows instead of hanging the test.
  void WaitUntilWritten(size_t count) const;
  // Everything the driver wrote; read once the audio object is gone.
  std::vector<int16_t> Recorded() const;

  const std::string& output() const { return output_; }

 private:
  std::string output_;
};
