/*
 * Writes and reads the lines of a results file. ResultLine joins the fields, with text guarded and
 * quoted by TextField. ParseResultLine splits a line with SplitFields, removes the guards with
 * Unguarded and checks every field, and refuses the whole line if any field fails.
 * ParseResultsFile and WithoutResultsUpTo run ParseResultLine over each line of a file, and the
 * latter copies every kept line's bytes unchanged. SummariesByChild groups parsed results by
 * child.
 */
#include "core/results.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace {

// This order fixes both the header and the field order of every line, and ParseResultLine requires
// exactly these 12 fields.
constexpr std::array<std::string_view, 12> kColumns = {"Datum",    "Uhrzeit", "Kind",     "Konto",
                                                       "Rechner",  "Muster",  "Art",      "Felder",
                                                       "Richtige", "Fehler",  "Sekunden", "Fertig"};

// Indexed by kind - 1; stored, so never translated.
constexpr std::array<std::string_view, 6> kKindWords = {"Nachmalen",          "Spiegeln",
                                                        "Weitermalen",        "St\xC3\xBCrzen",
                                                        "Nach rechts kippen", "Nach links kippen"};

bool TakenForAFormula(std::string_view text) {
  return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                           text[0] == '\t' || text[0] == '\r');
}

// A text field as written: guarded against formulas, quoted where it must be.
std::string TextField(std::string_view text) {
  // The guard is added before quoting, so it ends up inside the quotes. Example: "=A;B" is written
  // as "'=A;B" wrapped in double quotes.
  std::string field = TakenForAFormula(text) ? "'" + std::string(text) : std::string(text);
  if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char ch : field) {
    // Each quote is doubled: a"b becomes "a""b" in the file.
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + '"';
}

// The fields of one line; nullopt when a quote is left open.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
  // Splitting starts with one empty field, so an empty line gives one field and "a;" gives two.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted) {
      if (ch != '"') {
        fields.back() += ch;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ';') {
      fields.emplace_back();
    } else {
      fields.back() += ch;
    }
  }
  if (quoted) return std::nullopt;
  return fields;
}

// A field read back: the guard against formulas taken away.
std::string Unguarded(const std::string& field) {
  // The "'" is removed only when the rest would be taken for a formula, which is the only case in
  // which TextField adds it, so a name written as "'Anna" keeps its apostrophe.
  if (field.size() >= 2 && field[0] == '\'' && TakenForAFormula(std::string_view(field).substr(1)))
    return field.substr(1);
  return field;
}

std::optional<int> Count(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars refuses a sign or spaces in front and reports an error on overflow; trailing
  // characters and negative values are refused here.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

bool IsTime(std::string_view t) {
  const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  return t.size() == 5 && digit(t[0]) && digit(t[1]) && t[2] == ':' && digit(t[3]) && digit(t[4]) &&
         (t[0] - '0') * 10 + (t[1] - '0') < 24 && t[3] < '6';
}

// The lines of a file, each without its end, and whether the last one had its end.
struct Lines {
  std::vector<std::string_view> lines;
  // This stays true for empty input, where there is no line at all.
  bool lastEnded = true;
};

Lines SplitLines(std::string_view bytes) {
  Lines out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      out.lines.push_back(bytes.substr(start));
      out.lastEnded = false;
      break;
    }
    std::string_view line = bytes.substr(start, end - start);
    // One "\r" is removed, so a line ending in CRLF compares equal to one ending in LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.lines.push_back(line);
    start = end + 1;
  }
  return out;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  // The mark is removed only at the very start of the file.
  if (bytes.substr(0, kResultsByteOrderMark.size()) == kResultsByteOrderMark)
    bytes.remove_prefix(kResultsByteOrderMark.size());
  return bytes;
}

}  // namespace

std::string ResultsHeaderLine() {
  std::string line;
  for (const std::string_view column : kColumns) {
    if (!line.empty()) line += ';';
    line += column;
  }
  return line + "\r\n";
}

std::string StoredKindWord(TExerciseKind kind) {
  // A kind outside 1..6 is stored as the nearest word: 0 as "Nachmalen", 9 as "Nach links kippen".
  return std::string(kKindWords[static_cast<std::size_t>(std::clamp<int>(kind, 1, 6) - 1)]);
}

std::optional<TExerciseKind> KindOfStoredWord(std::string_view word) {
  for (std::size_t i = 0; i < kKindWords.size(); ++i)
    if (kKindWords[i] == word) return static_cast<TExerciseKind>(i + 1);
  return std::nullopt;
}

std::string ResultLine(const TResult& r) {
  const std::string fields[] = {
      TextField(r.Date),        TextField(r.Time),         TextField(r.Child),
      TextField(r.Account),     TextField(r.Computer),     TextField(r.Pattern),
      StoredKindWord(r.Kind),   std::to_string(r.Cells),   std::to_string(r.Right),
      std::to_string(r.Errors), std::to_string(r.Seconds), r.Finished ? "ja" : "nein"};
  std::string line;
  for (const std::string& field : fields) {
    // Comparing the field's address with the array's start puts no separator before the first
    // field.
    if (&field != fields) line += ';';
    line += field;
  }
  return line + "\r\n";
}

std::optional<TResult> ParseResultLine(std::string_view line) {
  const std::optional<std::vector<std::string>> fields = SplitFields(line);
  if (!fields || fields->size() != kColumns.size()) return std::nullopt;
  const std::vector<std::string>& f = *fields;
  TResult r;
  // Date and Time are not unguarded; the strict checks below would refuse a guarded value anyway.
  r.Date = f[0];
  r.Time = f[1];
  r.Child = Unguarded(f[2]);
  r.Account = Unguarded(f[3]);
  r.Computer = Unguarded(f[4]);
  r.Pattern = Unguarded(f[5]);
  const std::optional<TExerciseKind> kind = KindOfStoredWord(f[6]);
  const std::optional<int> cells = Count(f[7]), right = Count(f[8]), errors = Count(f[9]),
                           seconds = Count(f[10]);
  if (!IsResultDate(r.Date) || !IsTime(r.Time) || !kind || !cells || !right || !errors ||
      !seconds || (f[11] != "ja" && f[11] != "nein"))
    return std::nullopt;
  r.Kind = *kind;
  r.Cells = *cells;
  r.Right = *right;
  r.Errors = *errors;
  r.Seconds = *seconds;
  r.Finished = f[11] == "ja";
  return r;
}

TResultsRead ParseResultsFile(std::string_view bytes) {
  TResultsRead read;
  const Lines split = SplitLines(WithoutByteOrderMark(bytes));
  const std::string header = ResultsHeaderLine();
  // The header is compared without its "\r\n", because the split lines have lost their ends.
  const std::string_view headerLine = std::string_view(header).substr(0, header.size() - 2);
  for (std::size_t i = 0; i < split.lines.size(); ++i) {
    const std::string_view line = split.lines[i];
    if (line.empty()) continue;
    // A last line without its "\n" counts as skipped even if it would parse, and even if it is the
    // header.
    const bool cutShort = i + 1 == split.lines.size() && !split.lastEnded;
    // A header line is passed over wherever it appears, and it is not counted as skipped.
    if (!cutShort && line == headerLine) continue;
    const std::optional<TResult> result = cutShort ? std::nullopt : ParseResultLine(line);
    if (result)
      read.Results.push_back(*result);
    else
      ++read.Skipped;
  }
  return read;
}

std::string WithoutResultsUpTo(std::string_view bytes, std::string_view lastDate, int& removed) {
  removed = 0;
  std::string kept;
  kept.reserve(bytes.size());
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // end points past the "\n", so `whole` keeps the line end and is copied byte for byte.
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    std::string_view whole = bytes.substr(start, end - start);
    start = end;
    std::string_view line = whole;
    // A mark at the start of any line is copied out even if that line is removed, so the file's
    // leading mark survives the removal of its first line.
    if (line.substr(0, kResultsByteOrderMark.size()) == kResultsByteOrderMark) {
      kept += kResultsByteOrderMark;
      line.remove_prefix(kResultsByteOrderMark.size());
      whole.remove_prefix(kResultsByteOrderMark.size());
    }
    // Only whole lines of results count: a line cut short stays for its reader to skip.
    if (!line.empty() && line.back() == '\n') {
      line.remove_suffix(1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const std::optional<TResult> result = ParseResultLine(line);
      // Comparing the strings follows date order, because only dates of the form YYYY-MM-DD pass
      // ParseResultLine.
      if (result && result->Date <= lastDate) {
        ++removed;
        continue;
      }
    }
    kept += whole;
  }
  return kept;
}

std::string ResultsFileName(std::string_view account, std::string_view computer) {
  const auto plain = [](std::string_view part) {
    // An empty part becomes "_", which also guarantees that name[0] exists below.
    std::string name(part.empty() ? std::string_view("_") : part);
    for (char& ch : name)
      if (std::string_view("/\\@:*?\"<>|").find(ch) != std::string_view::npos ||
          static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
        ch = '_';
    // A leading dot would make a hidden file or a relative step such as "..", so it is replaced.
    if (name[0] == '.') name[0] = '_';
    return name;
  };
  return plain(account) + "@" + plain(computer) + ".csv";
}

bool IsResultDate(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  const std::optional<int> year = Count(date.substr(0, 4)), month = Count(date.substr(5, 2)),
                           day = Count(date.substr(8, 2));
  // Count refuses signs, so "2024--1-05" and the like fail here.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return false;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // This is the Gregorian rule: 2000 is a leap year, 1900 is not.
  const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
  // Example: "2024-02-29" passes, and "2023-02-29" fails with 29 > 28.
  return *day <= kDays[*month - 1] + (*month == 2 && leap ? 1 : 0);
}

std::vector<TChildSummary> SummariesByChild(const std::vector<TResult>& results) {
  // std::map orders the children by the bytes of their names, which gives the summaries their
  // order.
  std::map<std::string, std::vector<const TResult*>> byChild;
  // These pointers point into `results`, which outlives them, since they are dropped when this
  // call returns.
  for (const TResult& r : results) byChild[r.Child].push_back(&r);
  std::vector<TChildSummary> summaries;
  for (const auto& [child, own] : byChild) {
    TChildSummary s;
    s.Child = child;
    s.Exercises = static_cast<int>(own.size());
    std::vector<int> seconds;
    int errors = 0;
    for (const TResult* r : own) {
      s.Finished += r->Finished;
      seconds.push_back(r->Seconds);
      errors += r->Errors;
      // LastDate starts empty, so the first date always wins; the string maximum is the latest ISO
      // date.
      s.LastDate = std::max(s.LastDate, r->Date);
    }
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    // Every child has at least one result, so n >= 1. Example: the seconds 30, 50, 90, 120 give
    // (50 + 90) / 2 = 70; an odd count takes the middle value.
    s.MedianSeconds = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2.0;
    // Exercises is at least 1, so this division is never by zero.
    s.ErrorsPerExercise = static_cast<double>(errors) / s.Exercises;
    summaries.push_back(s);
  }
  return summaries;
}
