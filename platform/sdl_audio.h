#pragma once
// Audio over SDL2_mixer: one music stream for MIDI pieces and one channel for the wave sound.
// MIDI is rendered by FluidSynth with a General-MIDI sound font. Every failure (no audio device,
// a missing or unreadable file, a missing sound font) leaves the object silent: nothing plays,
// nothing is reported. SDL_mixer's mixer is process-wide, so a program has one SdlAudio.
#include <SDL_mixer.h>

#include <QString>
#include <memory>

#include "platform/audio.h"

class SdlAudio : public Audio {
 public:
  // The sound font that Debian's timgm6mb-soundfont package installs.
  static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

  // Opens the audio device; without one the object stays silent.
  explicit SdlAudio(const QString& sound_font = QString::fromUtf8(kDefaultSoundFont));
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayMusic(const QString& path) override;
  void StopMusic() override;
  void PlayEffect(const QString& path) override;

 private:
  struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  bool subsystem_started_ = false;
  bool device_open_ = false;
  std::unique_ptr<Mix_Music, MusicDeleter> music_;
  std::unique_ptr<Mix_Chunk, ChunkDeleter> effect_;
};
