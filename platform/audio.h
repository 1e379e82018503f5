#pragma once
// Music and the wave sound. Playback runs in the background; every failure is silent.
#include <QString>

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays a standard MIDI file once; a new piece replaces the one playing.
  virtual void PlayMusic(const QString& path) = 0;
  // Stops the music.
  virtual void StopMusic() = 0;
  // Plays a wave file once; a new effect cuts off the one playing.
  virtual void PlayEffect(const QString& path) = 0;
};
