#include "midi_file.h"

#include <algorithm>
#include <tuple>

namespace make_sounds {
namespace {

constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kProgramChange = 0xC0;  // the one message here with a single data byte

// One channel message at an absolute time, before the track turns times into deltas.
struct TimedMessage {
  uint32_t time;
  uint8_t status;
  uint8_t data1;
  uint8_t data2;
};

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

void AppendChunk(std::vector<uint8_t>& out, const char (&id)[5], const std::vector<uint8_t>& body) {
  out.insert(out.end(), id, id + 4);
  AppendBigEndian(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
}

// A MIDI variable-length quantity: seven bits a byte, most significant first, the high bit set
// on every byte but the last.
void AppendVariableLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<uint8_t>(0x80 | groups[--count]));
  out.push_back(groups[0]);
}

// Program changes first, then every note's on and off, in time order. At equal times a key is
// released before the next one is struck, so repeated keys sound again.
std::vector<TimedMessage> ChannelMessages(const Tune& tune) {
  std::vector<TimedMessage> messages;
  for (const Voice& voice : tune.voices) {
    messages.push_back({0, static_cast<uint8_t>(kProgramChange | voice.channel), voice.program, 0});
  }
  for (const Voice& voice : tune.voices) {
    for (const Note& note : voice.notes) {
      messages.push_back(
          {note.start, static_cast<uint8_t>(kNoteOn | voice.channel), note.key, note.velocity});
      messages.push_back(
          {note.start + note.length, static_cast<uint8_t>(kNoteOff | voice.channel), note.key, 0});
    }
  }
  const auto order = [](const TimedMessage& m) {
    const uint8_t kind = m.status & 0xF0;
    const int rank = kind == kProgramChange ? 0 : kind == kNoteOff ? 1 : 2;
    return std::make_tuple(m.time, rank);
  };
  std::stable_sort(
      messages.begin(), messages.end(),
      [&](const TimedMessage& a, const TimedMessage& b) { return order(a) < order(b); });
  return messages;
}

std::vector<uint8_t> TrackBody(const Tune& tune) {
  std::vector<uint8_t> track;
  // Tempo meta event: FF 51 03 followed by microseconds per quarter note.
  AppendVariableLength(track, 0);
  track.insert(track.end(), {0xFF, 0x51, 0x03});
  AppendBigEndian(track, tune.micros_per_quarter, 3);

  uint32_t now = 0;
  for (const TimedMessage& m : ChannelMessages(tune)) {
    AppendVariableLength(track, m.time - now);
    now = m.time;
    track.push_back(m.status);
    track.push_back(m.data1);
    if ((m.status & 0xF0) != kProgramChange) track.push_back(m.data2);
  }
  // End of track: FF 2F 00.
  AppendVariableLength(track, 0);
  track.insert(track.end(), {0xFF, 0x2F, 0x00});
  return track;
}

}  // namespace

std::vector<uint8_t> EncodeMidiFile(const Tune& tune) {
  std::vector<uint8_t> header;
  AppendBigEndian(header, 0, 2);  // format 0: a single track
  AppendBigEndian(header, 1, 2);  // one track
  AppendBigEndian(header, tune.ticks_per_quarter, 2);

  std::vector<uint8_t> file;
  AppendChunk(file, "MThd", header);
  AppendChunk(file, "MTrk", TrackBody(tune));
  return file;
}

}  // namespace make_sounds
