/*
 * Parses one pattern source, read line by line, into a PatternSource. Lines before the "grid" line
 * are settings that ReadSetting collects into a Header. Every later line that is neither blank nor
 * a comment is a grid row. Once the input ends, the header and rows are checked together, legend
 * letters become cell colours, and the record's size, repeat width and kind are set. Each fault
 * throws through Fail with the number of the line it concerns.
 */
#include "tools/make_patterns/pattern_source.h"

#include <array>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/exercise_kind.h"
#include "core/solution.h"

namespace {

// Bounds on the number of grid rows. MaxSide also caps the repeat setting.
constexpr int MinSide = 5;
constexpr int MaxSide = 20;
constexpr char EmptyLetter = '.';

struct KindWord {
  std::string_view word;
  TExerciseKind kind;
};
// KindOfWord scans this table for an exact, case-sensitive match, so "Copy" is an unknown kind.
constexpr std::array<KindWord, 6> KindWords = {{{"copy", ekCopy},
                                                {"mirror", ekMirror},
                                                {"continue", ekContinue},
                                                {"upsidedown", ekUpsideDown},
                                                {"tiltright", ekTiltRight},
                                                {"tiltleft", ekTiltLeft}}};

// Being [[noreturn]] lets KindOfWord and ReadNumber end in Fail without a return statement.
[[noreturn]] void Fail(int line, const std::string& message) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + message);
}

TExerciseKind KindOfWord(const std::string& word, int line) {
  for (const KindWord& entry : KindWords) {
    if (entry.word == word) return entry.kind;
  }
  Fail(line, "unknown kind '" + word + "'");
}

// Takes the next whitespace-separated field. A missing field, a non-number or a value outside
// [low, high] fails; for example, 256 as red fails against 0..255.
int ReadNumber(std::istringstream& fields, int low, int high, int line, const char* what) {
  int value = 0;
  if (!(fields >> value) || value < low || value > high) {
    Fail(line, std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                   std::to_string(high));
  }
  return value;
}

TColor ReadColor(std::istringstream& fields, int line) {
  const int red = ReadNumber(fields, 0, 255, line, "red");
  const int green = ReadNumber(fields, 0, 255, line, "green");
  const int blue = ReadNumber(fields, 0, 255, line, "blue");
  const TColor color = MakeColor(red, green, blue);
  // The test goes through ColorsMatch rather than equality, so a colour that matches black or the
  // empty colour is refused as well.
  if (ColorsMatch(0, color) || ColorsMatch(EmptyColor, color)) {
    Fail(line, "black and the empty colour cannot be painted");
  }
  return color;
}

// The settings above the grid.
struct Header {
  std::string name;
  TExerciseKind kind = ekCopy;
  // Kept apart from kind because the default ekCopy cannot show whether a "kind" line was given.
  bool kindSeen = false;
  // Zero means no repeat line; ParsePatternSource later requires a positive value exactly for
  // continue patterns.
  int repeat = 0;
  std::map<char, TColor> legend;
};

void ReadSetting(const std::string& text, int line, Header& header) {
  std::istringstream fields(text);
  std::string key;
  fields >> key;
  if (key == "name") {
    // std::ws drops the spaces after the key, and the rest of the line, inner spaces included,
    // becomes the name. A later name line replaces an earlier one.
    std::getline(fields >> std::ws, header.name);
    if (header.name.empty() || header.name.find('/') != std::string::npos) {
      Fail(line, "the name must be a plain file name");
    }
  } else if (key == "kind") {
    std::string word;
    fields >> word;
    header.kind = KindOfWord(word, line);
    header.kindSeen = true;
  } else if (key == "repeat") {
    header.repeat = ReadNumber(fields, 1, MaxSide, line, "repeat");
  } else if (key == "color") {
    std::string letter;
    fields >> letter;
    // Lines starting with '#' never reach this point, so '#' can serve as a letter. '.' and reused
    // letters are refused.
    if (letter.size() != 1 || letter[0] == EmptyLetter || header.legend.count(letter[0]) > 0) {
      Fail(line, "a colour needs a new letter of its own");
    }
    const TColor color = ReadColor(fields, line);
    // Each new colour is compared only with the colours defined before it, so the later of two
    // close colours gets the error.
    for (const auto& [other, otherColor] : header.legend) {
      if (ColorsMatch(otherColor, color)) Fail(line, std::string("too close to ") + other);
    }
    header.legend[letter[0]] = color;
  } else {
    Fail(line, "unknown setting '" + key + "'");
  }
}

}  // namespace

PatternSource ParsePatternSource(std::istream& in) {
  Header header;
  std::vector<std::string> rows;
  bool inGrid = false;
  int line = 0;
  int gridLine = 0;
  // The counter includes comment and blank lines, so reported numbers match the file's own lines.
  for (std::string text; std::getline(in, text);) {
    ++line;
    // Strips the carriage return of CRLF files so that "grid" and the row widths compare
    // correctly.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Comments are skipped inside the grid too, so a row cannot begin with '#'.
    if (!text.empty() && text[0] == '#') continue;
    if (inGrid) {
      // Blank lines inside the grid are dropped and do not count as rows.
      if (!text.empty()) rows.push_back(text);
    } else if (text == "grid") {
      inGrid = true;
      gridLine = line;
    } else if (!text.empty()) {
      ReadSetting(text, line, header);
    }
  }

  // These faults are reported at the last line read, since they only show once the input has
  // ended.
  if (header.name.empty() || !header.kindSeen || !inGrid) Fail(line, "name, kind or grid missing");
  // The two sides must agree. A continue pattern needs repeat > 0, and any other kind must have
  // left repeat at 0.
  if ((header.kind == ekContinue) != (header.repeat > 0)) {
    Fail(line, "a repeat width belongs to continue patterns, and they need one");
  }
  const int side = static_cast<int>(rows.size());
  // The row count sets the side, and each row's length must then equal it.
  if (side < MinSide || side > MaxSide) Fail(gridLine, "the grid needs 5 to 20 rows");

  PatternSource source;
  source.name = header.name;
  TPatternRecord& record = source.record;
  ClearPattern(record);
  for (int r = 0; r < side; ++r) {
    const std::string& row = rows[r];
    // For example, with 6 rows, every row must be exactly 6 characters long.
    if (static_cast<int>(row.size()) != side) {
      Fail(gridLine + 1 + r, "the grid must be square");
    }
    for (int c = 0; c < side; ++c) {
      if (row[c] == EmptyLetter) continue;
      const auto entry = header.legend.find(row[c]);
      if (entry == header.legend.end()) {
        Fail(gridLine + 1 + r, std::string("letter ") + row[c] + " is not in the legend");
      }
      record.Cells[CellIndex(c, r)] = entry->second;
    }
  }
  const auto m = static_cast<std::uint8_t>(side);
  // ContinueWidth gives the stored width, which the header describes as 2m - (m mod 2). For m = 5
  // that is 9 columns, with the motif in columns 0 to 4.
  record.Columns = header.kind == ekContinue ? ContinueWidth(m) : m;
  record.Rows = m;
  // Integer halving of the stored width: with 9 columns, repeat may be at most 4. Other kinds
  // carry repeat 0, so they always pass.
  if (header.repeat > record.Columns / 2) {
    Fail(line, "the repeat width is wider than half the grid");
  }
  record.RepeatWidth = static_cast<std::uint8_t>(header.repeat);
  record.Kind = header.kind;
  record.CheckPainting = 1;
  return source;
}
