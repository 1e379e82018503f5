/*
 * Opens SDL2 and then SDL2_mixer with dlopen, and fills each MixerLibrary function pointer by name
 * through dlsym; Load must return true before any pointer is called.
 */
#include "platform/mixer_library.h"

#include <dlfcn.h>

namespace {

// The run-time names of the libraries that libsdl2-2.0-0 and libsdl2-mixer-2.0-0 install.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

bool MixerLibrary::Load() {
  void* sdl = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves every symbol when the library opens, so a broken chain fails here rather
  // than at a first call; RTLD_LOCAL keeps the symbols out of the global scope, so each lookup
  // names its own handle.
  void* mixer = sdl ? dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!mixer) return false;
  // The && chain stops at the first missing name, which leaves the pointers after it null.
  return Find(sdl, "SDL_SetHint", SetHint) && Find(sdl, "SDL_Init", Init) &&
         Find(sdl, "SDL_QuitSubSystem", QuitSubSystem) && Find(sdl, "SDL_RWFromFile", RWFromFile) &&
         Find(sdl, "SDL_TLSCleanup", TLSCleanup) && Find(mixer, "Mix_OpenAudio", OpenAudio) &&
         Find(mixer, "Mix_CloseAudio", CloseAudio) && Find(mixer, "Mix_Init", MixInit) &&
         Find(mixer, "Mix_Quit", MixQuit) &&
         Find(mixer, "Mix_AllocateChannels", AllocateChannels) &&
         Find(mixer, "Mix_SetSoundFonts", SetSoundFonts) && Find(mixer, "Mix_LoadMUS", LoadMUS) &&
         Find(mixer, "Mix_FreeMusic", FreeMusic) && Find(mixer, "Mix_PlayMusic", PlayMusic) &&
         Find(mixer, "Mix_HaltMusic", HaltMusic) && Find(mixer, "Mix_LoadWAV_RW", LoadWAV_RW) &&
         Find(mixer, "Mix_FreeChunk", FreeChunk) &&
         Find(mixer, "Mix_PlayChannelTimed", PlayChannelTimed);
}
