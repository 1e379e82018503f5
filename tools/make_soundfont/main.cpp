// Cuts a General-MIDI sound font down to the instruments that the given MIDI files sound, and
// writes the result. The piano and the drum kit that FluidSynth gives every channel at first are
// left out unless a piece plays them: their samples would take more than half of the font, and a
// channel without an instrument is silent, which the channels a piece leaves alone are anyway.
// The audio layer plays any piece that needs another instrument with the whole font.
//   make_soundfont <source.sf2> <output.sf2> <piece.mid>...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/sound_font_choice.h"
#include "sound_font.h"

namespace {

std::vector<uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_soundfont <source.sf2> <output.sf2> <piece.mid>...\n");
    return 2;
  }
  std::set<Instrument> keep;
  for (int i = 3; i < argc; ++i) {
    const auto sounding = MidiInstruments(ReadFile(argv[i]));
    if (!sounding) {
      std::fprintf(stderr, "make_soundfont: cannot read the MIDI file %s\n", argv[i]);
      return 1;
    }
    keep.insert(sounding->begin(), sounding->end());
  }
  const auto font = make_soundfont::ParseSoundFont(ReadFile(argv[1]));
  if (!font) {
    std::fprintf(stderr, "make_soundfont: cannot read the sound font %s\n", argv[1]);
    return 1;
  }
  const std::string comment = "The instruments of the tunes of Malen mit Zimbalu, cut from " +
                              std::filesystem::path(argv[1]).filename().string() +
                              " without any change.";
  const make_soundfont::SoundFont cut = make_soundfont::KeepPresets(*font, keep, comment);
  if (cut.presets.size() != keep.size() + 1) {
    std::fprintf(stderr, "make_soundfont: %s lacks some of the instruments\n", argv[1]);
    return 1;
  }
  const std::vector<uint8_t> bytes = make_soundfont::EncodeSoundFont(cut);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_soundfont: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
