#include "tunes.h"

#include <initializer_list>
#include <span>

namespace make_sounds {
namespace {

// Key numbers of the pitches the tunes use (middle C is C4 = 60).
// clang-format off
enum Pitch : uint8_t {
  kC2 = 36, kG2 = 43, kB2 = 47,
  kC3 = 48, kE3 = 52, kF3 = 53, kG3 = 55, kA3 = 57,
  kE4 = 64, kG4 = 67,
  kC5 = 72, kD5 = 74, kE5 = 76, kF5 = 77, kG5 = 79, kA5 = 81, kB5 = 83,
  kC6 = 84, kD6 = 86, kE6 = 88,
};
// clang-format on

// General-MIDI programs, counted from 0.
constexpr uint8_t kMarimba = 12;
constexpr uint8_t kAcousticBass = 32;
constexpr uint8_t kTrumpet = 56;
constexpr uint8_t kTrombone = 57;
constexpr uint8_t kBrassSection = 61;

constexpr uint32_t kQuarter = 480;
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kTriplet = kQuarter / 3;

struct Step {
  uint8_t key;
  uint32_t length;
};

// Plays the steps one after another from `start`; returns the time after the last one.
uint32_t AddLine(Voice& voice, uint32_t start, std::span<const Step> steps, uint8_t velocity) {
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
  // Three bars of 4/4 in C major (I, IV-V, I-V; the melody half a bar a line, the bass a bar a
  // line) that come home to a ringing C-major chord on the fourth bar's first beat.
  // clang-format off
  constexpr Step kMelody[] = {
      {kC5, kEighth}, {kE5, kEighth}, {kG5, kEighth}, {kC6, kEighth},
      {kB5, kEighth}, {kC6, kEighth}, {kG5, kQuarter},
      {kA5, kEighth}, {kG5, kEighth}, {kF5, kEighth}, {kA5, kEighth},
      {kG5, kEighth}, {kF5, kEighth}, {kD5, kQuarter},
      {kE5, kEighth}, {kG5, kEighth}, {kC6, kEighth}, {kE6, kEighth},
      {kD6, kEighth}, {kB5, kEighth}, {kG5, kEighth}, {kB5, kEighth},
  };
  constexpr Step kWalkingBass[] = {
      {kC3, kQuarter}, {kE3, kQuarter}, {kG3, kQuarter}, {kE3, kQuarter},
      {kF3, kQuarter}, {kA3, kQuarter}, {kG3, kQuarter}, {kB2, kQuarter},
      {kC3, kQuarter}, {kE3, kQuarter}, {kG2, kQuarter}, {kB2, kQuarter},
  };
  // clang-format on
  constexpr uint32_t kRing = kQuarter + kEighth;

  Voice melody{.channel = 0, .program = kMarimba, .notes = {}};
  Voice bass{.channel = 1, .program = kAcousticBass, .notes = {}};
  const uint32_t home = AddLine(melody, 0, kMelody, 100);
  AddChord(melody, home, kRing, {kE5, kG5, kC6}, 96);
  AddLine(bass, 0, kWalkingBass, 84);
  AddChord(bass, home, kRing, {kC2, kC3}, 84);

  // 150 beats a minute: 13.5 beats last 5.4 seconds.
  return Tune{
      .ticks_per_quarter = kQuarter, .micros_per_quarter = 400000, .voices = {melody, bass}};
}

Tune SuccessFanfare() {
  // A triplet run up the C-major triad and a short call; the final chord comes on beat four.
  constexpr Step kCall[] = {{kG4, kTriplet}, {kC5, kTriplet}, {kE5, kTriplet},
                            {kG5, kQuarter}, {kE5, kEighth},  {kG5, kEighth}};
  constexpr Step kBassLine[] = {{kC3, kQuarter}, {kG3, kQuarter}, {kC3, kEighth}, {kG2, kEighth}};
  constexpr uint32_t kHold = 4 * kQuarter;

  Voice trumpet{.channel = 0, .program = kTrumpet, .notes = {}};
  Voice brass{.channel = 1, .program = kBrassSection, .notes = {}};
  Voice trombone{.channel = 2, .program = kTrombone, .notes = {}};
  const uint32_t final_beat = AddLine(trumpet, 0, kCall, 108);
  AddChord(trumpet, final_beat, kHold, {kC6}, 112);
  AddChord(brass, kQuarter, kQuarter, {kE4, kG4}, 80);
  AddChord(brass, 2 * kQuarter, kQuarter, {kG4, kC5}, 84);
  AddChord(brass, final_beat, kHold, {kE4, kG4, kC5}, 90);
  AddLine(trombone, 0, kBassLine, 88);
  AddChord(trombone, final_beat, kHold, {kC3}, 88);

  // 120 beats a minute: 7 beats last 3.5 seconds.
  return Tune{.ticks_per_quarter = kQuarter,
              .micros_per_quarter = 500000,
              .voices = {trumpet, brass, trombone}};
}

}  // namespace make_sounds
