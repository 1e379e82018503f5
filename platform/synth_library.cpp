/*
 * Fills every function pointer of SynthLibrary from SDL2 and FluidSynth, which are opened with
 * dlopen when Load is called. Load opens SDL2 first, and FluidSynth only when SDL2 opened. It then
 * looks up the SDL functions in the SDL handle and the FluidSynth ones in the FluidSynth handle.
 * Find and Named let each lookup be written as a name beside the member it fills.
 */
#include "platform/synth_library.h"

#include <dlfcn.h>

#include <type_traits>
#include <utility>

namespace {

// The run-time names of the libraries that libsdl2-2.0-0 and libfluidsynth3 install.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kSynthLibrary = "libfluidsynth.so.3";

// Looks up every function named, each into its pointer; false when one is missing.
template <typename... Functions>
bool Find(void* library, std::pair<const char*, Functions&>... functions) {
  // Casts the void pointer from dlsym to the member's own pointer type, taken from the reference
  // without its &.
  auto find = [library](const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    return function != nullptr;
  };
  // The && fold stops at the first missing name, so the pointers after it keep their earlier
  // values, which are nullptr on a fresh SynthLibrary.
  return (find(functions.first, functions.second) && ...);
}

// Pairs a name with a reference to its pointer, so that Find's parameter pack deduces the type of
// each pointer.
template <typename Function>
std::pair<const char*, Function&> Named(const char* name, Function& function) {
  return {name, function};
}

}  // namespace

bool SynthLibrary::Load() {
  void* sdl = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
  void* synth = sdl ? dlopen(kSynthLibrary, RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!synth) return false;
  // The FluidSynth lookups run only after every SDL function was found.
  return Find(sdl, Named("SDL_SetHint", SetHint), Named("SDL_Init", Init),
              Named("SDL_QuitSubSystem", QuitSubSystem), Named("SDL_TLSCleanup", TLSCleanup),
              Named("SDL_OpenAudioDevice", OpenAudioDevice),
              Named("SDL_CloseAudioDevice", CloseAudioDevice),
              Named("SDL_PauseAudioDevice", PauseAudioDevice),
              Named("SDL_LockAudioDevice", LockAudioDevice),
              Named("SDL_UnlockAudioDevice", UnlockAudioDevice),
              Named("SDL_RWFromFile", RWFromFile), Named("SDL_LoadWAV_RW", LoadWAV_RW),
              Named("SDL_FreeWAV", FreeWAV), Named("SDL_BuildAudioCVT", BuildAudioCVT),
              Named("SDL_ConvertAudio", ConvertAudio)) &&
         Find(synth, Named("fluid_set_log_function", SetLogFunction),
              Named("new_fluid_settings", NewSettings),
              Named("delete_fluid_settings", DeleteSettings),
              Named("fluid_settings_setint", SetInt), Named("fluid_settings_setnum", SetNum),
              Named("fluid_settings_setstr", SetStr), Named("new_fluid_synth", NewSynth),
              Named("delete_fluid_synth", DeleteSynth), Named("fluid_synth_sfload", LoadSoundFont),
              Named("fluid_synth_write_float", WriteFloat),
              Named("fluid_synth_get_active_voice_count", ActiveVoices),
              Named("new_fluid_player", NewPlayer), Named("delete_fluid_player", DeletePlayer),
              Named("fluid_player_add_mem", AddMidi), Named("fluid_player_play", Play),
              Named("fluid_player_get_status", PlayerStatus));
}
