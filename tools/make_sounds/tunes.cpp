#include "tunes.h"

#include <initializer_list>

namespace make_sounds {
namespace {

// Key numbers of the pitches the tunes use (middle C is C4 = 60).
enum Pitch : uint8_t {
  kC2 = 36,
  kG2 = 43,
  kB2 = 47,
  kC3 = 48,
  kE3 = 52,
  kF3 = 53,
  kG3 = 55,
  kA3 = 57,
  kE4 = 64,
  kG4 = 67,
  kC5 = 72,
  kD5 = 74,
  kE5 = 76,
  kF5 = 77,
  kG5 = 79,
  kA5 = 81,
  kB5 = 83,
  kC6 = 84,
  kD6 = 86,
  kE6 = 88,
};

// General-MIDI programs, counted from 0.
constexpr uint8_t kMarimba = 12;
constexpr uint8_t kTrumpet = 56;
constexpr uint8_t kTrombone = 57;
constexpr uint8_t kAcousticBass = 32;
constexpr uint8_t kBrassSection = 61;

constexpr uint32_t kQuarter = 480;
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kTriplet = kQuarter / 3;

struct Step {
  uint8_t key;
  uint32_t length;
};

// Plays the steps one after another from `start`; returns the time after the last one.
uint32_t AddLine(Voice& voice, uint32_t start, std::initializer_list<Step> steps,
                 uint8_t velocity) {
  for (const Step& step : steps) {
    voice.notes.push_back({start, step.length, step.key, velocity});
    start += step.length;
  }
  return start;
}

void AddChord(Voice& voice, uint32_t start, uint32_t length, std::initializer_list<uint8_t> keys,
              uint8_t velocity) {
  for (uint8_t key : keys) voice.notes.push_back({start, length, key, velocity});
}

}  // namespace

Tune StartTune() {
  Voice melody{.channel = 0, .program = kMarimba, .notes = {}};
  Voice bass{.channel = 1, .program = kAcousticBass, .notes = {}};

  // Three bars of 4/4 in C major (I, IV-V, I-V) that come home to a ringing C-major chord.
  const uint32_t home = AddLine(melody, 0,
                                {{kC5, kEighth}, {kE5, kEighth}, {kG5, kEighth}, {kC6, kEighth},
                                 {kB5, kEighth}, {kC6, kEighth}, {kG5, kQuarter},
                                 {kA5, kEighth}, {kG5, kEighth}, {kF5, kEighth}, {kA5, kEighth},
                                 {kG5, kEighth}, {kF5, kEighth}, {kD5, kQuarter},
                                 {kE5, kEighth}, {kG5, kEighth}, {kC6, kEighth}, {kE6, kEighth},
                                 {kD6, kEighth}, {kB5, kEighth}, {kG5, kEighth}, {kB5, kEighth}},
                                100);
  const uint32_t ring = kQuarter + kEighth;
  AddChord(melody, home, ring, {kE5, kG5, kC6}, 96);

  AddLine(bass, 0,
          {{kC3, kQuarter}, {kE3, kQuarter}, {kG3, kQuarter}, {kE3, kQuarter},
           {kF3, kQuarter}, {kA3, kQuarter}, {kG3, kQuarter}, {kB2, kQuarter},
           {kC3, kQuarter}, {kE3, kQuarter}, {kG2, kQuarter}, {kB2, kQuarter}},
          84);
  AddChord(bass, home, ring, {kC2, kC3}, 84);

  // 150 beats a minute: 13.5 beats last 5.4 seconds.
  return Tune{.ticks_per_quarter = kQuarter, .micros_per_quarter = 400000, .voices = {melody, bass}};
}

Tune SuccessFanfare() {
  Voice trumpet{.channel = 0, .program = kTrumpet, .notes = {}};
  Voice brass{.channel = 1, .program = kBrassSection, .notes = {}};
  Voice trombone{.channel = 2, .program = kTrombone, .notes = {}};

  // A triplet run up the C-major triad, a short call, then the long final chord on beat four.
  const uint32_t final_beat =
      AddLine(trumpet, 0,
              {{kG4, kTriplet}, {kC5, kTriplet}, {kE5, kTriplet}, {kG5, kQuarter}, {kE5, kEighth},
               {kG5, kEighth}},
              108);
  const uint32_t hold = 4 * kQuarter;
  AddLine(trumpet, final_beat, {{kC6, hold}}, 112);

  AddChord(brass, kQuarter, kQuarter, {kE4, kG4}, 80);
  AddChord(brass, 2 * kQuarter, kQuarter, {kG4, kC5}, 84);
  AddChord(brass, final_beat, hold, {kE4, kG4, kC5}, 90);

  AddLine(trombone, 0,
          {{kC3, kQuarter}, {kG3, kQuarter}, {kC3, kEighth}, {kG2, kEighth}, {kC3, hold}}, 88);

  // 120 beats a minute: 7 beats last 3.5 seconds.
  return Tune{.ticks_per_quarter = kQuarter,
              .micros_per_quarter = 500000,
              .voices = {trumpet, brass, trombone}};
}

}  // namespace make_sounds
