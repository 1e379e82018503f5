#include "platform/sdl_audio.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/sound_font_choice.h"
#include "platform/synth_library.h"

namespace {

// CD rate, 16-bit stereo. 1024 frames a buffer keep the delay between a click and its sound
// near 23 ms.
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// The synthesizer keeps only what the pieces need, since every voice, effect and sample costs
// memory whether it sounds or not: SdlAudio::kVoices voices, no reverb and no chorus (our short
// tunes have their own releases). The gain is the one SDL2_mixer gave FluidSynth at full music
// volume, so the music is as loud as it always was.
constexpr double kGain = 1.2;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsMidiFile(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "MThd", 4) == 0;
}

// One MIDI piece on a synthesizer of its own, played once from its start.
class Piece {
 public:
  Piece(const SynthLibrary& library, const std::vector<uint8_t>& midi,
        const std::string& sound_font)
      : lib_(library) {
    settings_ = lib_.NewSettings();
    if (!settings_) return;
    lib_.SetNum(settings_, "synth.sample-rate", kSampleRate);
    lib_.SetNum(settings_, "synth.gain", kGain);
    lib_.SetInt(settings_, "synth.polyphony", SdlAudio::kVoices);
    lib_.SetInt(settings_, "synth.reverb.active", 0);
    lib_.SetInt(settings_, "synth.chorus.active", 0);
    // Only the samples of the instruments a piece selects are read: a user's piece on the whole
    // font then needs a few of its instruments' samples, not all six megabytes. They are read
    // when the player selects an instrument, on the device's thread, from a file that the
    // system has cached by then.
    lib_.SetInt(settings_, "synth.dynamic-sample-loading", 1);
    // The player moves on with the samples rendered, not with a timer thread of its own.
    lib_.SetStr(settings_, "player.timing-source", "sample");
    synth_ = lib_.NewSynth(settings_);
    if (!synth_ || lib_.LoadSoundFont(synth_, sound_font.c_str(), 1) == FLUID_FAILED) return;
    player_ = lib_.NewPlayer(synth_);
    playing_ = player_ && lib_.AddMidi(player_, midi.data(), midi.size()) == FLUID_OK &&
               lib_.Play(player_) == FLUID_OK;
  }

  ~Piece() {
    if (player_) lib_.DeletePlayer(player_);
    if (synth_) lib_.DeleteSynth(synth_);
    if (settings_) lib_.DeleteSettings(settings_);
  }

  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;

  // Whether it is still sounding: the player has not finished, or notes are dying away.
  bool Playing() const {
    return playing_ &&
           (lib_.PlayerStatus(player_) != FLUID_PLAYER_DONE || lib_.ActiveVoices(synth_) > 0);
  }

  // Writes the next `frames` stereo frames, interleaved.
  void Render(float* out, int frames) {
    lib_.WriteFloat(synth_, frames, out, 0, kOutputChannels, out, 1, kOutputChannels);
  }

 private:
  const SynthLibrary& lib_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  bool playing_ = false;
};

// The device and what plays on it; lives on the audio thread, except for Fill, which SDL calls
// on its own thread: the command side changes what Fill reads only with the device locked.
class Mixer {
 public:
  Mixer(const std::string& sound_font, const std::string& small_sound_font)
      : sound_font_(sound_font), small_sound_font_(small_sound_font) {
    library_loaded_ = lib_.Load();
    if (!library_loaded_) return;
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
      lib_.SetLogFunction(level, nullptr, nullptr);
    // SDL would otherwise turn SIGINT and SIGTERM into its own quit events, which nobody reads
    // here: the program could then not be ended by the system (log-out, shut-down, kill).
    lib_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystem_started_ = lib_.Init(SDL_INIT_AUDIO) == 0;
    if (!subsystem_started_) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
      static_cast<Mixer*>(mixer)->Fill(reinterpret_cast<int16_t*>(stream),
                                       bytes / static_cast<int>(sizeof(int16_t)));
    };
    wanted.userdata = this;
    // Without allowed changes SDL converts to whatever the sound card takes.
    device_ = lib_.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) return;
    mix_.resize(kBufferFrames * kOutputChannels);
    if (!small_sound_font_.empty())
      small_holds_ = SoundFontPresets(SoundFontHeaders(small_sound_font_));
    lib_.PauseAudioDevice(device_, 0);
  }

  ~Mixer() {
    // Closing the device ends its thread; the piece and the wave sound go after it.
    if (device_) lib_.CloseAudioDevice(device_);
    if (subsystem_started_) lib_.QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps per-thread data (its error text) that a thread of the program's own must free.
    if (library_loaded_) lib_.TLSCleanup();
  }

  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void PlayMusic(const std::string& path) {
    if (!device_) return;
    StopMusic();  // even when the new piece fails to load
    const std::vector<uint8_t> midi = ReadFile(path);
    if (!IsMidiFile(midi)) return;
    auto piece = std::make_unique<Piece>(
        lib_, midi, SoundFontFor(midi, sound_font_, small_sound_font_, small_holds_));
    if (!piece->Playing()) return;
    lib_.LockAudioDevice(device_);
    music_.swap(piece);
    lib_.UnlockAudioDevice(device_);
  }

  void StopMusic() {
    if (!device_) return;
    std::unique_ptr<Piece> old;  // freed once the device no longer reads it
    lib_.LockAudioDevice(device_);
    music_.swap(old);
    lib_.UnlockAudioDevice(device_);
  }

  void PlayEffect(const std::string& path) {
    if (!device_) return;
    std::vector<int16_t> sound = ReadWave(path);
    lib_.LockAudioDevice(device_);
    effect_.swap(sound);
    effect_at_ = 0;
    lib_.UnlockAudioDevice(device_);
  }

 private:
  // A wave file as 16-bit stereo samples at the device's rate; empty when it cannot be read.
  std::vector<int16_t> ReadWave(const std::string& path) {
    SDL_RWops* file = lib_.RWFromFile(path.c_str(), "rb");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // Closes the file in any case.
    if (!file || !lib_.LoadWAV_RW(file, 1, &spec, &data, &length)) return {};
    SDL_AudioCVT convert{};
    std::vector<uint8_t> bytes;
    if (lib_.BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                           kOutputChannels, kSampleRate) >= 0) {
      bytes.assign(data, data + length);
      bytes.resize(size_t{length} * static_cast<size_t>(convert.len_mult));
      convert.buf = bytes.data();
      convert.len = static_cast<int>(length);
      if (lib_.ConvertAudio(&convert) == 0)
        bytes.resize(static_cast<size_t>(convert.len_cvt));
      else
        bytes.clear();
    }
    lib_.FreeWAV(data);
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    if (!samples.empty())
      std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return samples;
  }

  // The device asks for `count` samples: the music, with the wave sound added on top.
  void Fill(int16_t* out, int count) {
    while (count > 0) {
      const int samples = std::min(count, static_cast<int>(mix_.size()));
      std::fill_n(mix_.begin(), samples, 0.0f);
      if (music_ && music_->Playing()) music_->Render(mix_.data(), samples / kOutputChannels);
      for (int i = 0; i < samples && effect_at_ < effect_.size(); ++i)
        mix_[static_cast<size_t>(i)] += float(effect_[effect_at_++]) / 32768.0f;
      for (int i = 0; i < samples; ++i) {
        const float sample = std::round(mix_[static_cast<size_t>(i)] * 32768.0f);
        out[i] = static_cast<int16_t>(std::clamp(sample, -32768.0f, 32767.0f));
      }
      out += samples;
      count -= samples;
    }
  }

  const std::string sound_font_;
  const std::string small_sound_font_;
  std::set<Instrument> small_holds_;  // the presets of the small font
  SynthLibrary lib_;
  bool library_loaded_ = false;
  bool subsystem_started_ = false;
  SDL_AudioDeviceID device_ = 0;
  // What Fill reads and writes.
  std::vector<float> mix_;
  std::unique_ptr<Piece> music_;
  std::vector<int16_t> effect_;
  size_t effect_at_ = 0;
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
