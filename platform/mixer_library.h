#pragma once
// SDL2 and SDL2_mixer, loaded at run time. SDL2_mixer brings a long chain of libraries with it
// (FluidSynth, codecs, sound servers: about ninety); linked to the program they would all be
// loaded before its first line runs. Loaded here, they are loaded by the audio thread once the
// window shows its first picture. Only the functions the audio layer calls are looked up; the
// header's macros (Mix_LoadWAV, Mix_PlayChannel) are spelt out with the functions behind them.
#include <SDL.h>
#include <SDL_mixer.h>

struct MixerLibrary {
  // Loads both libraries and looks up every function; false when anything is missing, and then
  // none of the functions may be called. The libraries stay loaded until the process ends:
  // several libraries of the chain cannot be unloaded safely.
  bool Load();

  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_Init) Init = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_RWFromFile) RWFromFile = nullptr;
  decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_Init) MixInit = nullptr;
  decltype(&Mix_Quit) MixQuit = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_SetSoundFonts) SetSoundFonts = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
};
