#pragma once
// A small writer of standard MIDI files: a tune given as notes on a beat grid becomes the bytes
// of a format-0 file with one track.
#include <cstdint>
#include <vector>

namespace make_sounds {

struct Note {
  uint32_t start = 0;   // ticks from the beginning of the tune
  uint32_t length = 0;  // ticks the key is held
  uint8_t key = 60;     // MIDI key number, 60 = middle C
  uint8_t velocity = 100;
};

// One instrument on its own channel.
struct Voice {
  uint8_t channel = 0;  // 0..15; 9 is the drum channel in General MIDI
  uint8_t program = 0;  // General-MIDI program, counted from 0
  std::vector<Note> notes;
};

struct Tune {
  uint16_t ticks_per_quarter = 480;
  uint32_t micros_per_quarter = 500000;  // 120 beats a minute
  std::vector<Voice> voices;
};

// The bytes of a format-0 standard MIDI file that plays the tune once.
std::vector<uint8_t> EncodeMidiFile(const Tune& tune);

}  // namespace make_sounds
