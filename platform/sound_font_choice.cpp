/*
 * Reads MIDI files for the instruments their notes sound and sound fonts for the presets they
 * hold, so that SoundFontFor picks the small font only when it holds every instrument a piece
 * plays. Bytes reads within a bounded range of a vector, and every parser checks Has before it
 * reads, giving up on a truncated or malformed file. SoundFontHeaders reads a font file without
 * its sample data, and SoundFontPresets then parses those bytes.
 */
#include "platform/sound_font_choice.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace {

// Channel 10, counted from zero, plays drums; its notes are kept under bank 128, the bank of a
// sound font's percussion presets.
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;

class Bytes {
 public:
  Bytes(const std::vector<uint8_t>& data, size_t from, size_t to)
      : data_(data), pos_(from), end_(std::min(to, data.size())) {}
  // pos_ may start past end_, because end_ is clamped to the data, so the test compares before it
  // subtracts and never wraps.
  bool Has(size_t n) const { return pos_ <= end_ && n <= end_ - pos_; }
  size_t Pos() const { return pos_; }
  // Peek and U8 check nothing; callers call Has first.
  uint8_t Peek() const { return data_[pos_]; }
  uint8_t U8() { return data_[pos_++]; }
  uint32_t BigEndian32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | U8();
    return v;
  }
  uint32_t LittleEndian(int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t{U8()} << (8 * i);
    return v;
  }
  bool Is(const char* id) const { return Has(4) && std::memcmp(&data_[pos_], id, 4) == 0; }
  // A variable-length quantity of at most four bytes; false when it runs past the end.
  bool Vlq(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Has(1)) return false;
      const uint8_t b = U8();
      // Seven bits per byte, highest first: 0x81 0x00 gives 1, then 1 << 7 | 0 = 128, and the
      // clear high bit of 0x00 ends it.
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    // A fourth byte whose high bit is still set makes the quantity too long.
    return false;
  }
  bool Skip(size_t n) {
    if (!Has(n)) return false;
    pos_ += n;
    return true;
  }

 private:
  const std::vector<uint8_t>& data_;
  size_t pos_;
  size_t end_;
};

// The events of one track; false on a malformed track.
bool ReadTrack(Bytes track, std::set<Instrument>& used) {
  // The program and bank last selected on each of the 16 channels; both are 0 until an event sets
  // them.
  std::array<int, 16> program{};
  std::array<int, 16> bank{};
  // Running status: when a data byte stands where a status byte would, the previous event's status
  // holds.
  uint8_t status = 0;
  while (track.Has(1)) {
    uint32_t delta = 0;
    if (!track.Vlq(delta) || !track.Has(1)) return false;
    if (track.Peek() & 0x80) status = track.U8();
    if (status == 0xFF) {  // meta event: type, length, data
      uint32_t length = 0;
      if (!track.Skip(1) || !track.Vlq(length) || !track.Skip(length)) return false;
      // Meta and system-exclusive events cancel running status, so a data byte right after one
      // fails the check below.
      status = 0;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {  // system exclusive: length, data
      uint32_t length = 0;
      if (!track.Vlq(length) || !track.Skip(length)) return false;
      status = 0;
      continue;
    }
    if (status < 0x80 || status > 0xEF) return false;
    const int kind = status & 0xF0;
    const int channel = status & 0x0F;
    // Program change and channel pressure carry one data byte, every other channel message two.
    const size_t data_bytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (!track.Has(data_bytes)) return false;
    const uint8_t first = track.U8();
    const uint8_t second = data_bytes == 2 ? track.U8() : 0;
    if (kind == 0xC0) program[channel] = first;
    // Controller 0 is bank select; its value becomes the channel's bank.
    if (kind == 0xB0 && first == 0) bank[channel] = second;  // bank select
    // A note-on with velocity 0 is a note-off and counts no instrument.
    if (kind == 0x90 && second > 0)
      used.emplace(channel == kDrumChannel ? kDrumBank : bank[channel], program[channel]);
  }
  return true;
}

}  // namespace

std::optional<std::set<Instrument>> MidiInstruments(const std::vector<uint8_t>& bytes) {
  Bytes file(bytes, 0, bytes.size());
  if (!file.Is("MThd")) return std::nullopt;
  std::set<Instrument> used;
  // Chunks are walked by their 8-byte headers; only MTrk chunks are parsed, and chunks of other
  // kinds are skipped.
  while (file.Has(8)) {
    const bool is_track = file.Is("MTrk");
    file.Skip(4);
    const uint32_t length = file.BigEndian32();
    // A chunk running past the end, or any malformed track, makes the whole file unreadable, and
    // SoundFontFor then takes the full font.
    if (!file.Has(length)) return std::nullopt;
    if (is_track && !ReadTrack(Bytes(bytes, file.Pos(), file.Pos() + length), used))
      return std::nullopt;
    file.Skip(length);
  }
  return used;
}

std::set<Instrument> SoundFontPresets(const std::vector<uint8_t>& bytes) {
  // RIFF sfbk, then LIST chunks; the presets are the records of "phdr" in LIST "pdta", each
  // 38 bytes: name (20), program, bank, ...; the last closes the table.
  constexpr size_t kPresetRecord = 38;
  Bytes file(bytes, 0, bytes.size());
  if (!file.Is("RIFF") || !file.Skip(8) || !file.Is("sfbk") || !file.Skip(4)) return {};
  while (file.Has(12)) {
    const bool list = file.Is("LIST");
    file.Skip(4);
    const uint32_t size = file.LittleEndian(4);
    // RIFF sizes are little-endian, unlike the big-endian lengths of MIDI.
    if (!file.Has(size)) return {};
    Bytes body(bytes, file.Pos(), file.Pos() + size);
    if (list && body.Is("pdta")) {
      body.Skip(4);
      while (body.Has(8)) {
        const bool presets = body.Is("phdr");
        body.Skip(4);
        const uint32_t n = body.LittleEndian(4);
        if (!body.Has(n)) return {};
        if (presets) {
          std::set<Instrument> found;
          // The last record closes the table, so there is one preset fewer than records: n = 114
          // gives 3 records and presets at i = 0 and 1.
          for (size_t i = 0; i + 1 < n / kPresetRecord; ++i) {
            // Each record is read from byte 20, past its name: program, then bank.
            Bytes record(bytes, body.Pos() + i * kPresetRecord + 20,
                         body.Pos() + (i + 1) * kPresetRecord);
            const auto program = static_cast<int>(record.LittleEndian(2));
            const auto bank = static_cast<int>(record.LittleEndian(2));
            found.emplace(bank, program);
          }
          return found;
        }
        // Chunks are padded to an even size.
        body.Skip(n + n % 2);
      }
    }
    file.Skip(size + size % 2);
  }
  // Without a phdr table no presets are found, so the small font is chosen only for a piece that
  // sounds no note.
  return {};
}

std::vector<uint8_t> SoundFontHeaders(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  auto read = [&in](std::vector<uint8_t>& to, size_t n) {
    const size_t at = to.size();
    to.resize(at + n);
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(to.data() + at), static_cast<std::streamsize>(n)));
  };
  std::vector<uint8_t> kept;
  // kept begins with the 12-byte RIFF header, whose size field still counts the samples passed
  // over.
  if (!read(kept, 12) || std::memcmp(kept.data(), "RIFF", 4) != 0) return {};
  in.seekg(0, std::ios::end);
  const auto length = static_cast<uint64_t>(in.tellg());
  in.seekg(12);
  // Chunk by chunk; LIST "sdta" holds the samples and is passed over.
  std::vector<uint8_t> head;
  // Each pass reads a chunk's id and size and four more bytes, a LIST's type; at the file's end
  // the read fails and the loop stops.
  while (head.clear(), read(head, 12)) {
    const uint32_t size = Bytes(head, 4, 8).LittleEndian(4);
    // size includes those four bytes, so it is at least 4; tellg() - 4 is where the chunk's data
    // begin, and the chunk may not end past the file.
    if (size < 4 || static_cast<uint64_t>(in.tellg()) - 4 + size > length) return {};
    if (std::memcmp(head.data(), "LIST", 4) == 0 && std::memcmp(head.data() + 8, "sdta", 4) == 0) {
      // The rest of sdta and its pad byte are passed over unread.
      in.seekg(size - 4 + size % 2, std::ios::cur);
      continue;
    }
    kept.insert(kept.end(), head.begin(), head.end());
    // Only the pad byte of the last chunk can be missing here, and that is tolerated at the end of
    // the file.
    if (!read(kept, size - 4 + size % 2) && !in.eof()) return {};
  }
  return kept;
}

const std::string& SoundFontFor(const std::vector<uint8_t>& midi, const std::string& full,
                                const std::string& small, const std::set<Instrument>& small_holds) {
  const std::optional<std::set<Instrument>> needed = MidiInstruments(midi);
  // An unreadable piece, or no small font at all, means the full font.
  if (!needed || small.empty()) return full;
  // Both sets are ordered alike, as std::includes needs; the small font wins only when it holds
  // every bank and program the piece sounds.
  const bool held =
      std::includes(small_holds.begin(), small_holds.end(), needed->begin(), needed->end());
  return held ? small : full;
}
