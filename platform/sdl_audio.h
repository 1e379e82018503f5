#pragma once
// Audio through SDL2's audio device: one music stream for MIDI pieces and one wave sound, mixed
// here. MIDI is rendered by FluidSynth with a General-MIDI sound font, or with a small font cut to
// the instruments of the program's own tunes when a piece needs no other (it loads several times
// faster and takes a fraction of the memory). Every failure (no audio device, a missing or
// unreadable file, a missing sound font) leaves the object silent: nothing plays, nothing is
// reported. SDL's audio subsystem is process-wide, so a program has one SdlAudio.
//
// The calls return at once: they are queued for an audio thread of the object's own, which
// loads FluidSynth and SDL2, opens the device and then carries them out in order. Loading a piece
// builds a synthesizer and reads the sound font, which takes far longer than a frame of the
// window.
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio.h"

class SdlAudio : public Audio {
 public:
  // The sound font that Debian's timgm6mb-soundfont package installs.
  static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

  // How many voices the synthesizer sounds at once; a note takes one or two (a stereo sample).
  // Our tunes need at most 14 at a time; 24, the least that General MIDI asks of a synthesizer,
  // leave room for a user's own piece. Each voice costs memory whether it sounds or not (about
  // 20 kB); beyond them the oldest notes are cut off.
  static constexpr int kVoices = 24;

  // When the audio thread starts: at once, or when Start is called. Until then the calls are
  // kept; the program starts the thread once its window shows the first picture, so that the
  // audio's start-up does not compete with the window's.
  enum class Begin { Now, OnStart };

  explicit SdlAudio(const QString& sound_font = QString::fromUtf8(kDefaultSoundFont),
                    const QString& small_sound_font = QString(), Begin begin = Begin::Now);
  // Carries out what is still queued, then closes the device.
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Starts the audio thread; a second call does nothing.
  void Start();

  void PlayMusic(const QString& path) override;
  void StopMusic() override;
  void PlayEffect(const QString& path) override;

  // Waits until the audio thread has carried out every call made so far (for tests and
  // benchmarks, which look at the sound or the time only once it has been dealt with). The
  // thread must have been started.
  void WaitUntilDone();

 private:
  enum class Kind { PlayMusic, StopMusic, PlayEffect };
  struct Command {
    Kind kind;
    std::string path;  // in the file system's encoding
  };

  void Queue(Kind kind, const QString& path);
  void Run();

  const std::string sound_font_;
  const std::string small_sound_font_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Command> queue_;
  bool busy_ = false;  // the thread is carrying out a command taken from the queue
  bool ending_ = false;
  std::thread thread_;
};
