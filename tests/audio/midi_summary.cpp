/*
 * Parses a Standard MIDI File into a summary for the tests. After the header, each MTrk chunk gets
 * its own Reader bounded to that chunk, and ReadTrack counts notes, program changes and tempo
 * events into the summary. The tempo map and the held keys by channel and key are shared across
 * all tracks, so a tempo from any track applies to all. Seconds turns the latest track end into
 * time through that tempo map. Any read error is caught and marks the summary as not well formed.
 */
#include "midi_summary.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Reads big-endian numbers and variable-length quantities; throws at the end of the data.
class Reader {
 public:
  Reader(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
      : bytes_(bytes), at_(begin), end_(end) {}

  bool AtEnd() const { return at_ == end_; }
  size_t Position() const { return at_; }

  uint8_t Byte() {
    // Thrown errors reach the catch in SummarizeMidi.
    if (at_ >= end_) throw std::out_of_range("past the end");
    return bytes_[at_++];
  }
  uint8_t DataByte() {
    const uint8_t value = Byte();
    if (value >= 0x80) throw std::invalid_argument("data byte with the high bit set");
    return value;
  }
  uint32_t BigEndian(int count) {
    uint32_t value = 0;
    // Most significant byte first: 00 00 06 gives 6.
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // Seven bits a byte, a set high bit meaning another follows: 81 00 gives 128, 7F gives 127.
  uint32_t VariableLength() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t byte = Byte();
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
    throw std::invalid_argument("variable-length quantity longer than four bytes");
  }
  std::string Id() {
    std::string id;
    for (int i = 0; i < 4; ++i) id += static_cast<char>(Byte());
    return id;
  }
  void Skip(uint32_t count) {
    // Compared against what is left, so at_ never passes end_ and at_ + count cannot wrap.
    if (count > end_ - at_) throw std::out_of_range("past the end");
    at_ += count;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
  size_t end_;
};

// Walks one track's events (with running status), counting into the summary, collecting the
// tempo changes by tick and the keys held; returns the tick of the track's end.
uint32_t ReadTrack(Reader& track, MidiSummary& summary, std::map<uint32_t, uint32_t>& tempi,
                   std::map<std::pair<int, int>, int>& held) {
  uint32_t tick = 0;
  uint8_t status = 0;
  while (true) {
    // Each event starts with its delta time, added to the track's running tick.
    tick += track.VariableLength();
    const uint8_t first = track.Byte();
    if (first == 0xFF) {
      const uint8_t type = track.Byte();
      const uint32_t length = track.VariableLength();
      if (type == 0x2F) {
        // End of track must have no data and be the last bytes of the chunk.
        if (length != 0 || !track.AtEnd()) throw std::invalid_argument("misplaced end of track");
        return tick;
      }
      if (type == 0x51) {
        if (length != 3) throw std::invalid_argument("tempo event of wrong length");
        // A second tempo at the same tick replaces the first, though both are counted.
        tempi[tick] = track.BigEndian(3);
        ++summary.tempo_changes;
      } else {
        track.Skip(length);
      }
      continue;
    }
    // System exclusive events carry their own length and are skipped whole.
    if (first == 0xF0 || first == 0xF7) {
      track.Skip(track.VariableLength());
      continue;
    }
    uint8_t data1;
    // A status byte is remembered; a data byte in its place reuses the last status (running
    // status).
    if (first >= 0x80) {
      status = first;
      data1 = track.DataByte();
    } else {
      if (status == 0) throw std::invalid_argument("running status without a status");
      data1 = first;
    }
    const int kind = status & 0xF0;
    const int channel = status & 0x0F;
    // Program change and channel pressure have one data byte; every other channel message has two.
    if (kind == 0xC0 || kind == 0xD0) {
      if (kind == 0xC0) ++summary.program_changes;
      continue;
    }
    const uint8_t data2 = track.DataByte();
    // A note on with velocity 0 counts as a release.
    if (kind == 0x90 && data2 > 0) {
      ++summary.notes;
      ++held[{channel, data1}];
    } else if (kind == 0x80 || kind == 0x90) {
      // Map entries start at zero, so releasing a key never pressed also throws.
      if (--held[{channel, data1}] < 0) throw std::invalid_argument("key released twice");
    }
  }
}

double Seconds(uint32_t end_tick, uint16_t division, const std::map<uint32_t, uint32_t>& tempi) {
  double seconds = 0;
  uint32_t tick = 0;
  // Holds until the first tempo event.
  uint32_t micros_per_quarter = 500000;  // the standard's default tempo
  for (const auto& [at, tempo] : tempi) {
    // Tempo changes at or after the end do not affect the length.
    if (at >= end_tick) break;
    // With division 480 and tempo 500000, 960 ticks give 960 * 500000 / 480 / 1e6 = 1 second.
    seconds += double(at - tick) * micros_per_quarter / division / 1e6;
    tick = at;
    micros_per_quarter = tempo;
  }
  return seconds + double(end_tick - tick) * micros_per_quarter / division / 1e6;
}

}  // namespace

MidiSummary SummarizeMidi(const std::vector<uint8_t>& file) {
  MidiSummary summary;
  try {
    Reader reader(file, 0, file.size());
    // The header chunk must have length 6.
    if (reader.Id() != "MThd" || reader.BigEndian(4) != 6) return summary;
    summary.format = static_cast<int>(reader.BigEndian(2));
    summary.tracks = static_cast<int>(reader.BigEndian(2));
    const auto division = static_cast<uint16_t>(reader.BigEndian(2));
    // Zero would divide by zero in Seconds; a set high bit is SMPTE timing.
    if (division == 0 || division >= 0x8000) return summary;  // SMPTE timing is not expected

    std::map<uint32_t, uint32_t> tempi;
    std::map<std::pair<int, int>, int> held;
    uint32_t end_tick = 0;
    for (int i = 0; i < summary.tracks; ++i) {
      if (reader.Id() != "MTrk") return summary;
      const uint32_t length = reader.BigEndian(4);
      const size_t begin = reader.Position();
      // The outer reader skips the whole chunk first, so a length past the file throws before the
      // track is read.
      reader.Skip(length);
      Reader track(file, begin, begin + length);
      end_tick = std::max(end_tick, ReadTrack(track, summary, tempi, held));
    }
    // Bytes left after the declared tracks make the file not well formed.
    summary.well_formed = reader.AtEnd();
    summary.all_released =
        std::all_of(held.begin(), held.end(), [](const auto& key) { return key.second == 0; });
    summary.seconds = Seconds(end_tick, division, tempi);
  } catch (const std::exception&) {
    // Counts read before the error stay in the summary.
    summary.well_formed = false;
  }
  return summary;
}
