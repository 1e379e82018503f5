// SdlAudio heard through SDL's disk driver: what plays is loud enough to hear, what must not play
// is silent, and failures stay quiet.
#include "platform/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "built_sounds.h"
#include "disk_output.h"

namespace {

// Well above FluidSynth's reverb tail and rounding noise, well below any note.
constexpr double kAudibleRms = 300;
constexpr int kAudiblePeak = 1000;
constexpr int kSilentPeak = 16;
// After a stop or a cut, the buffer that was being mixed may still reach the file.
constexpr size_t kSettle = SamplesIn(0.1);

QString Built(const std::string& name) {
  return QString::fromStdString(BuiltSound(name));
}

using SdlAudioTest = DiskOutputTest;

struct Sound {
  const char* file;
  void (Audio::*play)(const QString&);
  const char* missing;  // a file of the same kind that does not exist
};

void PrintTo(const Sound& sound, std::ostream* out) {
  *out << sound.file;
}

class SoundTest : public DiskOutputTest, public testing::WithParamInterface<Sound> {
 protected:
  void Play(Audio& audio, const QString& path) const { (audio.*GetParam().play)(path); }
};

TEST_P(SoundTest, IsHeard) {
  size_t start;
  {
    SdlAudio audio;
    Play(audio, Built(GetParam().file));
    start = SamplesWritten();
    WaitUntilWritten(start + SamplesIn(0.5));
  }
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), start + SamplesIn(0.5));
  EXPECT_GT(Rms(out, start, out.size()), kAudibleRms);
}

// Opening a file closes the one before, so a file that fails to open still ends the old sound.
TEST_P(SoundTest, IsCutOffByAMissingSuccessor) {
  size_t cut;
  {
    SdlAudio audio;
    Play(audio, Built(GetParam().file));
    WaitUntilWritten(SamplesWritten() + SamplesIn(0.1));
    Play(audio, Built(GetParam().missing));
    cut = SamplesWritten();
    WaitUntilWritten(cut + kSettle + SamplesIn(0.3));
  }
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), cut + kSettle + SamplesIn(0.3));
  EXPECT_GT(Peak(out, 0, cut), kAudiblePeak);
  EXPECT_LE(Peak(out, cut + kSettle, out.size()), kSilentPeak);
}

INSTANTIATE_TEST_SUITE_P(Files, SoundTest,
                         testing::Values(Sound{"start.mid", &Audio::PlayMusic, "missing.mid"},
                                         Sound{"geschafft.mid", &Audio::PlayMusic, "missing.mid"},
                                         Sound{"wrong.wav", &Audio::PlayEffect, "missing.wav"}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST_F(SdlAudioTest, MissingOrUnreadableFilesPlayNothing) {
  const std::string garbage = output() + ".garbage";
  for (const char* kind : {".mid", ".wav"}) std::ofstream(garbage + kind) << "no sound in here";
  size_t start;
  {
    SdlAudio audio;
    audio.PlayMusic(Built("missing.mid"));
    audio.PlayEffect(Built("missing.wav"));
    audio.PlayMusic(QString::fromStdString(garbage + ".mid"));
    audio.PlayEffect(QString::fromStdString(garbage + ".wav"));
    start = SamplesWritten();
    WaitUntilWritten(start + SamplesIn(0.3));
  }
  for (const char* kind : {".mid", ".wav"}) std::filesystem::remove(garbage + kind);
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), start + SamplesIn(0.3));  // the device ran: its silence means something
  EXPECT_LE(Peak(out, 0, out.size()), kSilentPeak);
}

TEST_F(SdlAudioTest, MusicWithoutItsSoundFontPlaysNothing) {
  size_t start;
  {
    SdlAudio audio(QString::fromStdString(output() + ".missing.sf2"));
    audio.PlayMusic(Built("start.mid"));
    start = SamplesWritten();
    WaitUntilWritten(start + SamplesIn(0.5));
  }
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), start + SamplesIn(0.5));
  EXPECT_LE(Peak(out, 0, out.size()), kSilentPeak);
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsSilentlyIgnored) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio;
  audio.PlayMusic(Built("start.mid"));
  audio.StopMusic();
  audio.PlayEffect(Built("wrong.wav"));
  EXPECT_EQ(SamplesWritten(), 0u);
}

// The audio layer leaves the termination signals alone: the system can still end the program
// (log-out, shut-down) with SIGTERM or SIGINT.
TEST_F(SdlAudioTest, LeavesTheTerminationSignalsToTheSystem) {
  SdlAudio audio;
  for (int signal : {SIGTERM, SIGINT}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
  }
}

// Switching the sound off stops the music at once; a wave sound already playing goes on.
TEST_F(SdlAudioTest, StopMusicEndsTheMusicButNotTheWaveSound) {
  size_t stop;
  {
    SdlAudio audio;
    audio.PlayMusic(Built("start.mid"));
    WaitUntilWritten(SamplesWritten() + SamplesIn(0.2));
    audio.PlayEffect(Built("wrong.wav"));
    audio.StopMusic();
    stop = SamplesWritten();
    WaitUntilWritten(stop + SamplesIn(0.8));
  }
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), stop + SamplesIn(0.8));
  EXPECT_GT(Peak(out, 0, stop), kAudiblePeak) << "the music played before the stop";
  EXPECT_GT(Peak(out, stop + kSettle, stop + SamplesIn(0.4)), kAudiblePeak)
      << "the wave sound went on after the stop";
  EXPECT_LE(Peak(out, stop + SamplesIn(0.5), out.size()), kSilentPeak)
      << "nothing sounds once the wave sound is over";
}

// A piece plays once: after the fanfare (3.5 s) and its reverb nothing follows.
TEST_F(SdlAudioTest, MusicPlaysOnce) {
  UseFastDriver();
  size_t start;
  {
    SdlAudio audio;
    audio.PlayMusic(Built("geschafft.mid"));
    start = SamplesWritten();
    WaitUntilWritten(start + SamplesIn(8));
  }
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), start + SamplesIn(8));
  EXPECT_GT(Rms(out, start, start + SamplesIn(3.5)), kAudibleRms);
  EXPECT_LE(Peak(out, start + SamplesIn(5.5), start + SamplesIn(8)), kSilentPeak);
}

}  // namespace
