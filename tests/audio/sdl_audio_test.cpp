// SdlAudio heard through SDL's disk driver: what plays is loud enough to hear, what must not play
// is silent, and failures stay quiet. The calls return before the audio thread has carried them
// out; WaitUntilDone marks the moment from which the result is listened to.
#include "platform/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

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
    audio.WaitUntilDone();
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
    audio.WaitUntilDone();
    WaitUntilWritten(SamplesWritten() + SamplesIn(0.1));
    Play(audio, Built(GetParam().missing));
    audio.WaitUntilDone();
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
    audio.WaitUntilDone();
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
    audio.WaitUntilDone();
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
  audio.WaitUntilDone();
  EXPECT_EQ(SamplesWritten(), 0u);
}

// The audio layer leaves the termination signals alone: the system can still end the program
// (log-out, shut-down) with SIGTERM or SIGINT.
TEST_F(SdlAudioTest, LeavesTheTerminationSignalsToTheSystem) {
  SdlAudio audio;
  audio.WaitUntilDone();  // the audio thread has started SDL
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
    audio.WaitUntilDone();
    WaitUntilWritten(SamplesWritten() + SamplesIn(0.2));
    audio.PlayEffect(Built("wrong.wav"));
    audio.StopMusic();
    audio.WaitUntilDone();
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
  {
    SdlAudio audio;
    audio.PlayMusic(Built("geschafft.mid"));
    audio.WaitUntilDone();
    // The driver runs far ahead of real time: the piece may have begun some seconds of output
    // before this thread looks, so its start is found in the recording below.
    WaitUntilWritten(SamplesWritten() + SamplesIn(9));
  }
  const std::vector<int16_t> out = Recorded();
  const size_t start = static_cast<size_t>(
      std::find_if(out.begin(), out.end(), [](int16_t s) { return std::abs(s) > kSilentPeak; }) -
      out.begin());
  ASSERT_GE(out.size(), start + SamplesIn(8));
  EXPECT_GT(Rms(out, start, start + SamplesIn(3.5)), kAudibleRms);
  EXPECT_LE(Peak(out, start + SamplesIn(5.5), start + SamplesIn(8)), kSilentPeak);
}

// The program's sounds as a child meets them, with the audio set up as the program sets it up:
// the start music asked for before the audio thread starts, our tunes on the small sound font.
TEST_F(SdlAudioTest, TheProgramsSoundsAreHeardInTurn) {
  struct Part {
    const char* what;
    size_t from, to;  // samples
    bool heard;
  };
  std::vector<Part> parts;
  {
    SdlAudio audio(QString::fromUtf8(SdlAudio::kDefaultSoundFont), Built("tunes.sf2"),
                   SdlAudio::Begin::OnStart);
    // One step: carried out by the audio thread, then listened to for `seconds`.
    auto step = [&](const char* what, bool heard, double seconds) {
      audio.WaitUntilDone();
      const size_t from = SamplesWritten() + kSettle;
      WaitUntilWritten(from + SamplesIn(seconds));
      parts.push_back({what, from, from + SamplesIn(seconds), heard});
    };
    audio.PlayMusic(Built("start.mid"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(SamplesWritten(), 0u) << "the device opens only when the audio thread starts";
    audio.Start();
    step("the start music", true, 0.8);
    audio.StopMusic();
    step("the sound switched off", false, 0.2);
    audio.PlayEffect(Built("wrong.wav"));
    step("the wrong sound", true, 0.2);
    audio.PlayMusic(Built("geschafft.mid"));
    step("the completion music", true, 0.8);
    audio.StopMusic();
    step("the sound switched off again", false, 0.3);
    audio.PlayMusic(Built("start.mid"));
    step("the start music once the sound is on again", true, 0.8);
  }
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), parts.back().to);
  for (const Part& part : parts) {
    if (part.heard)
      EXPECT_GT(Rms(out, part.from, part.to), kAudibleRms) << part.what;
    else
      EXPECT_LE(Peak(out, part.from, part.to), kSilentPeak) << part.what;
  }
}

// A user's own piece in place of ours, on instruments the small font lacks (the piano, and a drum
// on the drum channel), is played with the whole font.
TEST_F(SdlAudioTest, AUsersOwnPieceIsHeardWithTheWholeSoundFont) {
  const std::string piece = output() + ".own.mid";
  const std::vector<uint8_t> track = {
      0x00, 0xC0, 0,             // piano
      0x00, 0x90, 60,   100,     // middle C
      0x00, 0x99, 36,   100,     // bass drum
      0x87, 0x40, 0x80, 60,  0,  // a second later (960 ticks at 120 beats a minute): released
      0x00, 0x89, 36,   0,       // and the drum
      0x00, 0xFF, 0x2F, 0x00};   // end of track
  // One track of 480 ticks a beat, then the track's header and its events.
  std::vector<uint8_t> midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
  midi.insert(midi.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(track.size())});
  midi.insert(midi.end(), track.begin(), track.end());
  std::ofstream(piece, std::ios::binary)
      .write(reinterpret_cast<const char*>(midi.data()), static_cast<std::streamsize>(midi.size()));
  size_t start;
  {
    SdlAudio audio(QString::fromUtf8(SdlAudio::kDefaultSoundFont), Built("tunes.sf2"));
    audio.PlayMusic(QString::fromStdString(piece));
    audio.WaitUntilDone();
    start = SamplesWritten();
    WaitUntilWritten(start + SamplesIn(0.5));
  }
  std::filesystem::remove(piece);
  const std::vector<int16_t> out = Recorded();
  ASSERT_GE(out.size(), start + SamplesIn(0.5));
  EXPECT_GT(Rms(out, start, start + SamplesIn(0.5)), kAudibleRms);
}

// Recorded from the first sample that sounds: a piece starts at a buffer of its own.
std::vector<int16_t> FromFirstSound(const std::vector<int16_t>& samples, size_t length) {
  const auto first = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
  const size_t from = static_cast<size_t>(first - samples.begin());
  return {first,
          samples.begin() + static_cast<std::ptrdiff_t>(std::min(samples.size(), from + length))};
}

// The small sound font holds our tunes' instruments unchanged: both tunes come out of the
// synthesizer sample for sample as with the whole font.
TEST_F(SdlAudioTest, OurTunesSoundTheSameWithTheSmallSoundFont) {
  UseFastDriver();
  const QString full = QString::fromUtf8(SdlAudio::kDefaultSoundFont);
  for (const char* tune : {"start.mid", "geschafft.mid"}) {
    std::vector<int16_t> heard[2];
    for (int small = 0; small < 2; ++small) {
      {
        SdlAudio audio(full, small ? Built("tunes.sf2") : QString());
        audio.PlayMusic(Built(tune));
        audio.WaitUntilDone();
        WaitUntilWritten(SamplesWritten() + SamplesIn(4));
      }
      heard[small] = FromFirstSound(Recorded(), SamplesIn(3));
    }
    ASSERT_EQ(heard[0].size(), SamplesIn(3)) << tune;
    EXPECT_TRUE(heard[0] == heard[1]) << tune;
  }
}

}  // namespace
