// Writes the program's music and wave sound into the folder named on the command line:
// "start.mid", "geschafft.mid", "wrong.wav", "beep.wav" and "tick.wav".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "beep_sound.h"
#include "midi_file.h"
#include "tick_sound.h"
#include "tunes.h"
#include "wave_file.h"
#include "wrong_sound.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <output folder>\n");
    return 2;
  }
  using namespace make_sounds;
  constexpr uint32_t kSampleRate = 44100;
  const std::filesystem::path folder = argv[1];
  std::error_code error;  // a folder that cannot be made shows as a failed write below
  std::filesystem::create_directories(folder, error);

  const bool ok =
      WriteFile(folder / "start.mid", EncodeMidiFile(StartTune())) &&
      WriteFile(folder / "geschafft.mid", EncodeMidiFile(SuccessFanfare())) &&
      WriteFile(folder / "wrong.wav", EncodeWaveFile(WrongSound(kSampleRate), kSampleRate)) &&
      WriteFile(folder / "beep.wav", EncodeWaveFile(BeepSound(kSampleRate), kSampleRate)) &&
      WriteFile(folder / "tick.wav", EncodeWaveFile(TickSound(kSampleRate), kSampleRate));
  return ok ? 0 : 1;
}
