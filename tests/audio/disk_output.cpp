/*
 * Routes SDL's audio into a raw file of its own for each test and reads it back. SetUp names and
 * clears the file and sets the driver's variables, UseFastDriver removes the driver's pacing, and
 * WaitUntilWritten polls the file's size. Recorded reads the samples, and Rms and Peak measure a
 * slice of them.
 */
#include "disk_output.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

void DiskOutputTest::SetUp() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Parameterised test names contain '/', which would otherwise split the file name into folders.
  std::replace(name.begin(), name.end(), '/', '_');
  // The process id keeps parallel runs from several build trees apart.
  output_ = testing::TempDir() + name + "." + std::to_string(getpid()) + ".raw";
  // A file left by an earlier run would make the counts start above zero.
  std::filesystem::remove(output_);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  // Unset, the driver waits one buffer's playing time after each buffer, like a sound card.
  unsetenv("SDL_DISKAUDIODELAY");
}

void DiskOutputTest::TearDown() {
  std::filesystem::remove(output_);
}

void DiskOutputTest::UseFastDriver() {
  setenv("SDL_DISKAUDIODELAY", "0", 1);
}

size_t DiskOutputTest::SamplesWritten() const {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(output_, error);
  // A file not yet created counts as none; two bytes a sample, so 352800 bytes are 176400 samples,
  // two seconds at kSamplesPerSecond.
  return error ? 0 : bytes / sizeof(int16_t);
}

void DiskOutputTest::WaitUntilWritten(size_t count) const {
  using namespace std::chrono_literals;
  const auto give_up = std::chrono::steady_clock::now() + 10s;
  // Polls every 2 ms and returns after 10 s even when too few samples came, leaving the failure to
  // the caller's check.
  while (SamplesWritten() < count && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(2ms);
  }
}

std::vector<int16_t> DiskOutputTest::Recorded() const {
  std::ifstream in(output_, std::ios::binary);
  // Sized from the file's length at this moment; an odd last byte is left out.
  std::vector<int16_t> samples(SamplesWritten());
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
  return samples;
}

double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
  to = std::min(to, samples.size());
  // An empty or inverted range gives 0 instead of dividing by zero.
  if (from >= to) return 0;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(to - from));
}

int Peak(const std::vector<int16_t>& samples, size_t from, size_t to) {
  to = std::min(to, samples.size());
  int peak = 0;
  // The magnitude is taken as int, so -32768 counts as 32768.
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}
