#pragma once
// Reads a standard MIDI file event by event and sums up what a listener would get from it.
#include <cstdint>
#include <vector>

struct MidiSummary {
  bool well_formed = false;  // header, chunks and events parse; every track ends with end-of-track
  int format = -1;
  int tracks = 0;
  int program_changes = 0;
  int tempo_changes = 0;
  int notes = 0;              // note-ons with a velocity above zero
  bool all_released = false;  // every struck key is released again
  double seconds = 0;         // when the last track ends, following the tempo changes
};

MidiSummary SummarizeMidi(const std::vector<uint8_t>& file);
