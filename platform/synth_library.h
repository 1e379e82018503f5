#pragma once
// FluidSynth and SDL2, loaded at run time. FluidSynth brings a long chain of libraries with it
// (sound servers, file codecs, SDL2 itself: about sixty); linked to the program they would all be
// loaded before its first line runs. Loaded here, they are loaded by the audio thread once the
// window shows its first picture. Only the functions the audio layer calls are looked up.
#include <SDL.h>
#include <fluidsynth.h>

struct SynthLibrary {
  // Loads both libraries and looks up every function; false when anything is missing, and then
  // none of the functions may be called. The libraries stay loaded until the process ends:
  // several libraries of the chain cannot be unloaded safely.
  bool Load();

  // SDL2: the audio device and the wave file reader.
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_Init) Init = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
  decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;
  decltype(&SDL_RWFromFile) RWFromFile = nullptr;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&SDL_FreeWAV) FreeWAV = nullptr;
  decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
  decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;

  // FluidSynth: a synthesizer with its settings, and the player of a MIDI file on it.
  decltype(&fluid_set_log_function) SetLogFunction = nullptr;
  decltype(&new_fluid_settings) NewSettings = nullptr;
  decltype(&delete_fluid_settings) DeleteSettings = nullptr;
  decltype(&fluid_settings_setint) SetInt = nullptr;
  decltype(&fluid_settings_setnum) SetNum = nullptr;
  decltype(&fluid_settings_setstr) SetStr = nullptr;
  decltype(&new_fluid_synth) NewSynth = nullptr;
  decltype(&delete_fluid_synth) DeleteSynth = nullptr;
  decltype(&fluid_synth_sfload) LoadSoundFont = nullptr;
  decltype(&fluid_synth_write_float) WriteFloat = nullptr;
  decltype(&fluid_synth_get_active_voice_count) ActiveVoices = nullptr;
  decltype(&new_fluid_player) NewPlayer = nullptr;
  decltype(&delete_fluid_player) DeletePlayer = nullptr;
  decltype(&fluid_player_add_mem) AddMidi = nullptr;
  decltype(&fluid_player_play) Play = nullptr;
  decltype(&fluid_player_get_status) PlayerStatus = nullptr;
};
