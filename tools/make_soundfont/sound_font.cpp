/*
 * Reads a SoundFont 2 file, a RIFF "sfbk" form, into the tables of SoundFont, cuts it down to
 * chosen presets, and writes it back. ParseSoundFont fills the tables with Reader and accepts them
 * only if Consistent finds that every index lands inside the table below it. KeepPresets then
 * copies the chosen presets, the instruments they use and the samples those use, renumbering each
 * index in order of first use. EncodeSoundFont writes the tables through Writer. Each record table
 * ends with a closing record that marks where the last real record's zones end, and every stage
 * keeps or rebuilds that record.
 */
#include "sound_font.h"

#include <algorithm>
#include <map>

namespace make_soundfont {

namespace {

// Generator operations that point into the next table down.
constexpr uint16_t kInstrument = 41;
// The generator that names an instrument's sample. KeepPresets renumbers its amount along with
// kInstrument's.
constexpr uint16_t kSampleId = 53;
// Sample types: mono, and the kinds that name a partner through their link.
constexpr uint16_t kMonoSample = 1;
// A bit flag, tested with &, so any ROM sample type has no link to renumber.
constexpr uint16_t kRomSamples = 0x8000;
// The standard asks for at least 46 zero samples after each sample.
constexpr size_t kSamplePadding = 46;

// Reads little-endian values from a fixed buffer. The read methods do no bounds check, so callers
// ask Has first.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // Written as a subtraction from the remaining size rather than pos_ + n, so a huge n cannot
  // overflow past the check.
  bool Has(size_t n) const { return n <= size_ - pos_; }
  uint8_t U8() { return data_[pos_++]; }
  uint16_t U16() {
    // Little-endian: the first byte is the low one.
    const uint16_t v = static_cast<uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return v;
  }
  uint32_t U32() {
    const uint32_t low = U16();
    return low | uint32_t{U16()} << 16;
  }
  std::string Id() { return Text(4); }
  // A fixed-size text field, cut at its first zero byte.
  std::string Text(size_t n) {
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    // A field with no zero byte keeps all n characters, because find then returns npos.
    return s.substr(0, s.find('\0'));
  }
  std::vector<uint8_t> Bytes(size_t n) {
    std::vector<uint8_t> v(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return v;
  }
  const uint8_t* Here() const { return data_ + pos_; }
  void Skip(size_t n) { pos_ += n; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class Writer {
 public:
  void U8(uint8_t v) { out.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void Text(const std::string& s, size_t n) {
    // Pads short text with zeros up to n and truncates longer text, so each field keeps its fixed
    // width.
    for (size_t i = 0; i < n; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
  }
  void Bytes(const std::vector<uint8_t>& v) { out.insert(out.end(), v.begin(), v.end()); }
  // A chunk whose body the function writes; its size is filled in afterwards, padded to even.
  template <typename Body>
  void Chunk(const std::string& id, Body body) {
    // Writes the id and a zero size placeholder, runs the body, then patches the size in
    // little-endian. The pad byte after an odd body is not counted in the size. For example, a
    // 5-byte body is stored with size 5 followed by one zero byte.
    Text(id, 4);
    const size_t size_at = out.size();
    U32(0);
    body();
    const auto size = static_cast<uint32_t>(out.size() - size_at - 4);
    for (int i = 0; i < 4; ++i) out[size_at + static_cast<size_t>(i)] = uint8_t(size >> (8 * i));
    if (size % 2) U8(0);
  }
  std::vector<uint8_t> out;
};

// Reads a table of fixed-size records; false when the chunk is not a whole number of them.
template <typename Record, typename ReadOne>
bool ReadTable(Reader body, size_t chunk_size, size_t record_size, std::vector<Record>& table,
               ReadOne read_one) {
  // Takes the body by value, so reading records leaves the caller's list position alone. An empty
  // chunk is refused along with a ragged one.
  if (chunk_size % record_size != 0 || chunk_size == 0) return false;
  for (size_t i = 0; i < chunk_size / record_size; ++i) table.push_back(read_one(body));
  return true;
}

bool ReadPdta(Reader& list, size_t size, SoundFont& font) {
  bool ok = true;
  // Starts at 4 because the "pdta" id has already been read.
  size_t done = 4;
  // Each subchunk header takes 8 bytes. Ids other than the nine tables below are skipped unread.
  while (ok && done + 8 <= size) {
    const std::string id = list.Id();
    const uint32_t n = list.U32();
    if (!list.Has(n)) return false;
    const Reader body(list.Here(), n);
    auto zone = [](Reader& r) { return Zone{r.U16(), r.U16()}; };
    auto generator = [](Reader& r) { return Generator{r.U16(), r.U16()}; };
    auto modulator = [](Reader& r) { return r.Bytes(10); };
    if (id == "phdr") {
      // Record sizes are 38 for phdr, 22 for inst and 46 for shdr, and 4 or 10 for the bag,
      // generator and modulator tables.
      ok = ReadTable(body, n, 38, font.presets, [](Reader& r) {
        PresetHeader p;
        p.name = r.Text(20);
        p.program = r.U16();
        p.bank = r.U16();
        p.bag = r.U16();
        p.library = r.U32();
        p.genre = r.U32();
        p.morphology = r.U32();
        return p;
      });
    } else if (id == "pbag") {
      ok = ReadTable(body, n, 4, font.preset_zones, zone);
    } else if (id == "pmod") {
      ok = ReadTable(body, n, 10, font.preset_modulators, modulator);
    } else if (id == "pgen") {
      ok = ReadTable(body, n, 4, font.preset_generators, generator);
    } else if (id == "inst") {
      ok = ReadTable(body, n, 22, font.instruments, [](Reader& r) {
        Instrument i;
        i.name = r.Text(20);
        i.bag = r.U16();
        return i;
      });
    } else if (id == "ibag") {
      ok = ReadTable(body, n, 4, font.instrument_zones, zone);
    } else if (id == "imod") {
      ok = ReadTable(body, n, 10, font.instrument_modulators, modulator);
    } else if (id == "igen") {
      ok = ReadTable(body, n, 4, font.instrument_generators, generator);
    } else if (id == "shdr") {
      ok = ReadTable(body, n, 46, font.sample_headers, [](Reader& r) {
        SampleHeader s;
        s.name = r.Text(20);
        s.start = r.U32();
        s.end = r.U32();
        s.loop_start = r.U32();
        s.loop_end = r.U32();
        s.rate = r.U32();
        s.pitch = r.U8();
        s.correction = static_cast<int8_t>(r.U8());
        s.link = r.U16();
        s.type = r.U16();
        return s;
      });
    }
    // Skips the body plus its pad byte; done tracks the same distance, to stop at the end of the
    // list.
    list.Skip(n + n % 2);
    done += 8 + n + n % 2;
  }
  return ok;
}

// Every index of a table points inside the table below it.
bool Consistent(const SoundFont& f) {
  // At least two presets, instruments and sample headers are needed, since the last of each is the
  // closing record.
  if (f.presets.size() < 2 || f.instruments.size() < 2 || f.sample_headers.size() < 2 ||
      f.preset_zones.empty() || f.instrument_zones.empty() || f.preset_generators.empty() ||
      f.instrument_generators.empty())
    return false;
  // Bag indexes must not decrease. Each record's zones run from its bag to the next record's bag.
  for (size_t i = 0; i + 1 < f.presets.size(); ++i)
    if (f.presets[i].bag > f.presets[i + 1].bag) return false;
  // Strict, because CopyZones reads zones[z + 1] as the end of zone z.
  if (f.presets.back().bag >= f.preset_zones.size()) return false;
  for (size_t i = 0; i + 1 < f.instruments.size(); ++i)
    if (f.instruments[i].bag > f.instruments[i + 1].bag) return false;
  if (f.instruments.back().bag >= f.instrument_zones.size()) return false;
  auto zones_fit = [](const std::vector<Zone>& zones, size_t generators, size_t modulators) {
    for (size_t i = 0; i + 1 < zones.size(); ++i)
      if (zones[i].generator > zones[i + 1].generator ||
          zones[i].modulator > zones[i + 1].modulator)
        return false;
    // A zone's generators end at the next zone's index, so the last zone needs a generator at its
    // index. Modulators may number exactly the last index.
    return zones.back().generator < generators && zones.back().modulator <= modulators;
  };
  if (!zones_fit(f.preset_zones, f.preset_generators.size(), f.preset_modulators.size()) ||
      !zones_fit(f.instrument_zones, f.instrument_generators.size(),
                 f.instrument_modulators.size()))
    return false;
  for (const Generator& g : f.preset_generators)
    if (g.operation == kInstrument && g.amount + 1u >= f.instruments.size()) return false;
  for (const Generator& g : f.instrument_generators)
    if (g.operation == kSampleId && g.amount + 1u >= f.sample_headers.size()) return false;
  for (size_t i = 0; i + 1 < f.sample_headers.size(); ++i) {
    const SampleHeader& s = f.sample_headers[i];
    // The closing sample header is left out of this check.
    if (s.start > s.end || s.end > f.samples.size()) return false;
  }
  return true;
}

}  // namespace

std::optional<SoundFont> ParseSoundFont(const std::vector<uint8_t>& bytes) {
  Reader file(bytes.data(), bytes.size());
  // Requires the 12-byte RIFF header: the "RIFF" id, the size and the form type.
  if (!file.Has(12) || file.Id() != "RIFF") return std::nullopt;
  const uint32_t riff_size = file.U32();
  if (file.Id() != "sfbk" || !file.Has(riff_size - 4)) return std::nullopt;
  SoundFont font;
  bool have_pdta = false;
  while (file.Has(12)) {
    // Top-level chunks after the form type must all be LIST; anything else fails the whole parse.
    if (file.Id() != "LIST") return std::nullopt;
    const uint32_t size = file.U32();
    if (size < 4 || !file.Has(size)) return std::nullopt;
    Reader list(file.Here(), size);
    const std::string kind = list.Id();
    if (kind == "INFO") {
      for (size_t done = 4; done + 8 <= size;) {
        std::string id = list.Id();
        const uint32_t n = list.U32();
        if (!list.Has(n)) return std::nullopt;
        font.info.emplace_back(std::move(id), list.Bytes(n));
        list.Skip(n % 2);
        done += 8 + n + n % 2;
      }
    } else if (kind == "sdta") {
      for (size_t done = 4; done + 8 <= size;) {
        const std::string id = list.Id();
        const uint32_t n = list.U32();
        if (!list.Has(n)) return std::nullopt;
        // A font with 24-bit sample data is refused, since only the 16-bit smpl samples are kept
        // and written back.
        if (id == "sm24") return std::nullopt;
        if (id == "smpl") {
          // Samples are 16-bit, so n bytes hold n / 2 of them.
          font.samples.resize(n / 2);
          for (int16_t& s : font.samples) s = static_cast<int16_t>(list.U16());
          list.Skip(n % 2);
        } else {
          list.Skip(n + n % 2);
        }
        done += 8 + n + n % 2;
      }
    } else if (kind == "pdta") {
      // ReadPdta leaves the tables unchecked. Consistent below checks them only after every list
      // has been read.
      if (!ReadPdta(list, size, font)) return std::nullopt;
      have_pdta = true;
    }
    // LIST kinds other than INFO, sdta and pdta are skipped whole, together with their pad byte.
    file.Skip(size + size % 2);
  }
  if (!have_pdta || !Consistent(font)) return std::nullopt;
  return font;
}

std::vector<uint8_t> EncodeSoundFont(const SoundFont& font) {
  Writer w;
  auto zones = [&w](const std::vector<Zone>& table) {
    for (const Zone& z : table) {
      w.U16(z.generator);
      w.U16(z.modulator);
    }
  };
  auto generators = [&w](const std::vector<Generator>& table) {
    for (const Generator& g : table) {
      w.U16(g.operation);
      w.U16(g.amount);
    }
  };
  auto modulators = [&w](const std::vector<Modulator>& table) {
    for (const Modulator& m : table) w.Bytes(m);
  };
  // Writes INFO, sdta and pdta in that order. Inside pdta the nine tables follow the order in
  // which ReadPdta names them. Every size comes from Chunk, so nothing here counts bytes.
  w.Chunk("RIFF", [&] {
    w.Text("sfbk", 4);
    w.Chunk("LIST", [&] {
      w.Text("INFO", 4);
      for (const auto& chunk : font.info) w.Chunk(chunk.first, [&] { w.Bytes(chunk.second); });
    });
    w.Chunk("LIST", [&] {
      w.Text("sdta", 4);
      w.Chunk("smpl", [&] {
        // Writes each signed sample's bit pattern as an unsigned little-endian 16-bit value, the
        // reverse of the cast in ParseSoundFont.
        for (int16_t s : font.samples) w.U16(static_cast<uint16_t>(s));
      });
    });
    w.Chunk("LIST", [&] {
      w.Text("pdta", 4);
      w.Chunk("phdr", [&] {
        for (const PresetHeader& p : font.presets) {
          w.Text(p.name, 20);
          w.U16(p.program);
          w.U16(p.bank);
          w.U16(p.bag);
          w.U32(p.library);
          w.U32(p.genre);
          w.U32(p.morphology);
        }
      });
      w.Chunk("pbag", [&] { zones(font.preset_zones); });
      w.Chunk("pmod", [&] { modulators(font.preset_modulators); });
      w.Chunk("pgen", [&] { generators(font.preset_generators); });
      w.Chunk("inst", [&] {
        for (const Instrument& i : font.instruments) {
          w.Text(i.name, 20);
          w.U16(i.bag);
        }
      });
      w.Chunk("ibag", [&] { zones(font.instrument_zones); });
      w.Chunk("imod", [&] { modulators(font.instrument_modulators); });
      w.Chunk("igen", [&] { generators(font.instrument_generators); });
      w.Chunk("shdr", [&] {
        for (const SampleHeader& s : font.sample_headers) {
          w.Text(s.name, 20);
          w.U32(s.start);
          w.U32(s.end);
          w.U32(s.loop_start);
          w.U32(s.loop_end);
          w.U32(s.rate);
          w.U8(s.pitch);
          w.U8(static_cast<uint8_t>(s.correction));
          w.U16(s.link);
          w.U16(s.type);
        }
      });
    });
  });
  // The returned bytes begin with the RIFF header, whose size Chunk has already patched.
  return w.out;
}

namespace {

// Old index → new index, numbered in the order of first use.
class Renumbering {
 public:
  // Gives an old index its new number, adding it on first use. For example, Use(7) gives 0, Use(3)
  // gives 1 and Use(7) again gives 0, leaving Order as [7, 3].
  uint16_t Use(uint16_t old) {
    const auto [it, added] = map_.emplace(old, static_cast<uint16_t>(order_.size()));
    if (added) order_.push_back(old);
    return it->second;
  }
  const std::vector<uint16_t>& Order() const { return order_; }

 private:
  std::map<uint16_t, uint16_t> map_;
  std::vector<uint16_t> order_;
};

// Copies the zones [first, last) of a table with their generators and modulators, passing the
// generator `pointer` through `renumber`.
template <typename Renumber>
void CopyZones(const std::vector<Zone>& zones, const std::vector<Generator>& generators,
               const std::vector<Modulator>& modulators, size_t first, size_t last,
               uint16_t pointer, Renumber renumber, std::vector<Zone>& new_zones,
               std::vector<Generator>& new_generators, std::vector<Modulator>& new_modulators) {
  for (size_t z = first; z < last; ++z) {
    // The new zone starts where the copied generators and modulators currently end, so zone
    // indexes stay increasing across every call.
    new_zones.push_back({static_cast<uint16_t>(new_generators.size()),
                         static_cast<uint16_t>(new_modulators.size())});
    for (size_t g = zones[z].generator; g < zones[z + 1].generator; ++g) {
      Generator gen = generators[g];
      // Only the generator that points into the next table down is renumbered; every other
      // generator is copied as it stands.
      if (gen.operation == pointer) gen.amount = renumber(gen.amount);
      new_generators.push_back(gen);
    }
    for (size_t m = zones[z].modulator; m < zones[z + 1].modulator; ++m)
      new_modulators.push_back(modulators[m]);
  }
}

// The closing records of a zone table and its generators and modulators.
void CloseZones(std::vector<Zone>& zones, std::vector<Generator>& generators,
                std::vector<Modulator>& modulators) {
  // The closing zone points at the closing generator and modulator that are appended next. That
  // lets the last real zone find its end through zones[z + 1].
  zones.push_back(
      {static_cast<uint16_t>(generators.size()), static_cast<uint16_t>(modulators.size())});
  generators.push_back({0, 0});
  // A modulator record of 10 zero bytes, matching the record size ReadPdta expects.
  modulators.push_back(Modulator(10, 0));
}

}  // namespace

SoundFont KeepPresets(const SoundFont& font, const std::set<std::pair<int, int>>& keep,
                      const std::string& comment) {
  SoundFont cut;
  cut.info = font.info;
  // Any existing comment chunk is replaced by the one built below.
  std::erase_if(cut.info, [](const auto& chunk) { return chunk.first == "ICMT"; });
  std::vector<uint8_t> text(comment.begin(), comment.end());
  text.push_back(0);
  // The zero terminator is included, and the text is padded to an even length. A 10-character
  // comment becomes 12 bytes.
  if (text.size() % 2) text.push_back(0);
  cut.info.emplace_back("ICMT", text);

  Renumbering instruments;
  for (size_t p = 0; p + 1 < font.presets.size(); ++p) {
    const PresetHeader& preset = font.presets[p];
    // Presets are chosen by their (bank, program) pair. The closing record at the end is never
    // tested.
    if (!keep.contains({preset.bank, preset.program})) continue;
    PresetHeader header = preset;
    header.bag = static_cast<uint16_t>(cut.preset_zones.size());
    cut.presets.push_back(header);
    CopyZones(
        font.preset_zones, font.preset_generators, font.preset_modulators, preset.bag,
        font.presets[p + 1].bag, kInstrument, [&](uint16_t i) { return instruments.Use(i); },
        cut.preset_zones, cut.preset_generators, cut.preset_modulators);
  }
  // The copied closing preset gets a bag at the end of the new zones, so the last kept preset's
  // zones end there.
  cut.presets.push_back(font.presets.back());
  cut.presets.back().bag = static_cast<uint16_t>(cut.preset_zones.size());
  CloseZones(cut.preset_zones, cut.preset_generators, cut.preset_modulators);

  Renumbering samples;
  // Instruments come out in order of first use, which matches the numbers Use gave the preset
  // generators.
  for (uint16_t i : instruments.Order()) {
    Instrument instrument = font.instruments[i];
    const size_t first = instrument.bag;
    instrument.bag = static_cast<uint16_t>(cut.instrument_zones.size());
    cut.instruments.push_back(instrument);
    CopyZones(
        font.instrument_zones, font.instrument_generators, font.instrument_modulators, first,
        font.instruments[i + 1u].bag, kSampleId, [&](uint16_t s) { return samples.Use(s); },
        cut.instrument_zones, cut.instrument_generators, cut.instrument_modulators);
  }
  cut.instruments.push_back(font.instruments.back());
  cut.instruments.back().bag = static_cast<uint16_t>(cut.instrument_zones.size());
  CloseZones(cut.instrument_zones, cut.instrument_generators, cut.instrument_modulators);

  // A stereo half brings its partner; the list grows while it is walked.
  for (size_t n = 0; n < samples.Order().size(); ++n) {
    const SampleHeader& s = font.sample_headers[samples.Order()[n]];
    if (s.type != kMonoSample && !(s.type & kRomSamples) &&
        s.link + 1u < font.sample_headers.size())
      samples.Use(s.link);
  }
  for (uint16_t i : samples.Order()) {
    SampleHeader header = font.sample_headers[i];
    const auto start = static_cast<uint32_t>(cut.samples.size());
    // Copies the range [start, end) of the sample data, followed by 46 zeros.
    cut.samples.insert(cut.samples.end(), font.samples.begin() + header.start,
                       font.samples.begin() + header.end);
    cut.samples.insert(cut.samples.end(), kSamplePadding, 0);
    // Loop points are shifted by the same offset. For example, start 1000, end 1500 and loop 1100
    // to 1400 placed at 0 become end 500 and loop 100 to 400, and the next sample starts at 546.
    header.loop_start = header.loop_start - header.start + start;
    header.loop_end = header.loop_end - header.start + start;
    header.end = header.end - header.start + start;
    header.start = start;
    if (header.type != kMonoSample && !(header.type & kRomSamples))
      header.link = samples.Use(header.link);
    cut.sample_headers.push_back(header);
  }
  // The closing sample header ends the table, so the kept preset count is checked against
  // keep.size() + 1.
  cut.sample_headers.push_back(font.sample_headers.back());
  return cut;
}

}  // namespace make_soundfont
