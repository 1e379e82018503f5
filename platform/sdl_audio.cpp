#include "platform/sdl_audio.h"

#include <QFile>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/mixer_library.h"
#include "platform/sound_font_choice.h"

namespace {

// CD rate, 16-bit stereo. 1024 frames a buffer keep the delay between a click and its sound
// near 23 ms.
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// The wave sound always plays on this one mixer channel, so a new one cuts off the old.
constexpr int kEffectChannel = 0;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The device and what plays on it; lives on the audio thread.
class Mixer {
 public:
  Mixer(const std::string& sound_font, const std::string& small_sound_font)
      : sound_font_(sound_font), small_sound_font_(small_sound_font) {
    library_loaded_ = sdl_.Load();
    if (!library_loaded_) return;
    // SDL would otherwise turn SIGINT and SIGTERM into its own quit events, which nobody reads
    // here: the program could then not be ended by the system (log-out, shut-down, kill).
    sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystem_started_ = sdl_.Init(SDL_INIT_AUDIO) == 0;
    if (!subsystem_started_) return;
    device_open_ = sdl_.OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0;
    if (!device_open_) return;
    sdl_.MixInit(MIX_INIT_MID);
    sdl_.AllocateChannels(kEffectChannel + 1);
    if (!small_sound_font_.empty())
      small_holds_ = SoundFontPresets(SoundFontHeaders(small_sound_font_));
  }

  ~Mixer() {
    if (device_open_) {
      // The piece and the wave sound go before the device that plays them.
      FreeMusic();
      FreeEffect();
      sdl_.CloseAudio();
      sdl_.MixQuit();
    }
    if (subsystem_started_) sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps per-thread data (its error text) that a thread of the program's own must free.
    if (library_loaded_) sdl_.TLSCleanup();
  }

  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void PlayMusic(const std::string& path) {
    if (!device_open_) return;
    FreeMusic();  // freeing a piece halts it
    // FluidSynth reads the font named at the moment a piece is loaded; a missing font makes
    // that load fail.
    sdl_.SetSoundFonts(
        SoundFontFor(ReadFile(path), sound_font_, small_sound_font_, small_holds_).c_str());
    music_ = sdl_.LoadMUS(path.c_str());
    if (music_) sdl_.PlayMusic(music_, 1);
  }

  void StopMusic() {
    if (device_open_) sdl_.HaltMusic();
  }

  void PlayEffect(const std::string& path) {
    if (!device_open_) return;
    FreeEffect();  // freeing a sound halts the channel that plays it
    SDL_RWops* file = sdl_.RWFromFile(path.c_str(), "rb");
    if (file) effect_ = sdl_.LoadWAV_RW(file, 1);  // closes the file in any case
    if (effect_) sdl_.PlayChannelTimed(kEffectChannel, effect_, 0, -1);
  }

 private:
  void FreeMusic() {
    if (music_) sdl_.FreeMusic(music_);
    music_ = nullptr;
  }
  void FreeEffect() {
    if (effect_) sdl_.FreeChunk(effect_);
    effect_ = nullptr;
  }

  const std::string sound_font_;
  const std::string small_sound_font_;
  std::set<Instrument> small_holds_;  // the presets of the small font
  MixerLibrary sdl_;
  bool library_loaded_ = false;
  bool subsystem_started_ = false;
  bool device_open_ = false;
  Mix_Music* music_ = nullptr;
  Mix_Chunk* effect_ = nullptr;
};

}  // namespace

SdlAudio::SdlAudio(const QString& sound_font, const QString& small_sound_font, Begin begin)
    : sound_font_(QFile::encodeName(sound_font).toStdString()),
      small_sound_font_(QFile::encodeName(small_sound_font).toStdString()) {
  if (begin == Begin::Now) Start();
}

SdlAudio::~SdlAudio() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SdlAudio::Start() {
  if (thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    busy_ = true;  // opening the device
  }
  thread_ = std::thread([this] { Run(); });
}

void SdlAudio::PlayMusic(const QString& path) {
  Queue(Kind::PlayMusic, path);
}

void SdlAudio::StopMusic() {
  Queue(Kind::StopMusic, QString());
}

void SdlAudio::PlayEffect(const QString& path) {
  Queue(Kind::PlayEffect, path);
}

void SdlAudio::WaitUntilDone() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !thread_.joinable() || (queue_.empty() && !busy_); });
}

void SdlAudio::Queue(Kind kind, const QString& path) {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back({kind, QFile::encodeName(path).toStdString()});
  }
  changed_.notify_all();
}

void SdlAudio::Run() {
  Mixer mixer(sound_font_, small_sound_font_);
  std::unique_lock lock(mutex_);
  for (;;) {
    busy_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return ending_ || !queue_.empty(); });
    // At the end whatever is still queued is dropped: nobody would hear it.
    if (ending_) return;
    const Command command = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    switch (command.kind) {
      case Kind::PlayMusic:
        mixer.PlayMusic(command.path);
        break;
      case Kind::StopMusic:
        mixer.StopMusic();
        break;
      case Kind::PlayEffect:
        mixer.PlayEffect(command.path);
        break;
    }
    lock.lock();
  }
}
