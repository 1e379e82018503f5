#include "platform/sdl_audio.h"

#include <SDL.h>

#include <QFile>

namespace {

// CD rate, 16-bit stereo. 1024 frames a buffer keep the delay between a click and its sound
// near 23 ms.
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// The wave sound always plays on this one mixer channel, so a new one cuts off the old.
constexpr int kEffectChannel = 0;

}  // namespace

SdlAudio::SdlAudio(const QString& sound_font) {
  // SDL would otherwise turn SIGINT and SIGTERM into its own quit events, which nobody reads
  // here: the program could then not be ended by the system (log-out, shut-down, kill).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  subsystem_started_ = SDL_Init(SDL_INIT_AUDIO) == 0;
  if (!subsystem_started_) return;
  device_open_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0;
  if (!device_open_) return;
  Mix_Init(MIX_INIT_MID);
  Mix_AllocateChannels(kEffectChannel + 1);
  // FluidSynth reads the font when a piece is loaded; a missing font makes that load fail.
  Mix_SetSoundFonts(QFile::encodeName(sound_font).constData());
}

SdlAudio::~SdlAudio() {
  // The piece and the wave sound go before the device that plays them.
  music_.reset();
  effect_.reset();
  if (device_open_) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayMusic(const QString& path) {
  if (!device_open_) return;
  music_.reset();  // freeing a piece halts it
  music_.reset(Mix_LoadMUS(QFile::encodeName(path).constData()));
  if (music_) Mix_PlayMusic(music_.get(), 1);
}

void SdlAudio::StopMusic() {
  if (device_open_) Mix_HaltMusic();
}

void SdlAudio::PlayEffect(const QString& path) {
  if (!device_open_) return;
  effect_.reset();  // freeing a sound halts the channel that plays it
  effect_.reset(Mix_LoadWAV(QFile::encodeName(path).constData()));
  if (effect_) Mix_PlayChannel(kEffectChannel, effect_.get(), 0);
}
