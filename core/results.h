#pragma once
// What each child did, as the school keeps it: one line for each exercise in a results file of
// its own for every account and computer, CSV as German spreadsheets read it (";" between the
// fields, UTF-8 with a byte-order mark), appended whole and read back by the teacher's overview.
// Nothing here depends on the language the program speaks: the header and the kinds' words are
// stored as they stand here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exercise_kind.h"

// One exercise's result, a line of a results file.
struct TResult {
  std::string Date;      // "2026-12-17"
  std::string Time;      // "09:41"
  std::string Child;     // "Kind": the name chosen from the class list, or the account's name
  std::string Account;   // "Konto": the login name
  std::string Computer;  // "Rechner": the computer's host name
  std::string Pattern;   // "Muster": the pattern file's name without folder and extension
  TExerciseKind Kind = ekCopy;  // "Art"
  int Cells = 0;                // "Felder": the cells the exercise asked to be painted
  int Right = 0;                // "Richtige"
  int Errors = 0;               // "Fehler"
  int Seconds = 0;              // "Sekunden"
  bool Finished = false;        // "Fertig": "ja" or "nein"
  friend bool operator==(const TResult&, const TResult&) = default;
};

// The byte-order mark a results file begins with, so that a spreadsheet takes it for UTF-8.
inline constexpr std::string_view kResultsByteOrderMark = "\xEF\xBB\xBF";

// The header line, with its line end: "Datum;Uhrzeit;Kind;Konto;Rechner;Muster;Art;Felder;
// Richtige;Fehler;Sekunden;Fertig".
std::string ResultsHeaderLine();

// The word a kind is stored as: "Nachmalen", "Spiegeln", "Weitermalen", "Stürzen",
// "Nach rechts kippen", "Nach links kippen"; and back, nullopt for a word that is none of them.
std::string StoredKindWord(TExerciseKind kind);
std::optional<TExerciseKind> KindOfStoredWord(std::string_view word);

// One result as a whole line, ending with "\r\n". A field holding ";", a double quote or a line
// break is quoted, its quotes doubled. A text field that a spreadsheet would take for a formula
// (beginning with "=", "+", "-", "@", a tab or a carriage return) is written with a leading "'".
std::string ResultLine(const TResult& result);

// A line of a results file, without its line end, read back: nullopt for a line that is not a
// whole result of ours (the header, a line cut short by a power cut, a foreign line). The "'"
// that guards a field against being taken for a formula is taken away again.
std::optional<TResult> ParseResultLine(std::string_view line);

// A whole results file read back: its results in order, and how many lines were skipped (neither
// the header nor a result, a last line without its end among them). An empty line is no line.
struct TResultsRead {
  std::vector<TResult> Results;
  int Skipped = 0;
};
TResultsRead ParseResultsFile(std::string_view bytes);

// The file's contents without the results dated up to `lastDate` ("2026-07-31") inclusive; the
// byte-order mark, the header and every other line stay as they were, byte for byte. `removed`
// is told how many lines went.
std::string WithoutResultsUpTo(std::string_view bytes, std::string_view lastDate, int& removed);

// The results file of an account on a computer: "<Konto>@<Rechner>.csv". A character that could
// lead the name elsewhere or that a file system refuses (a separator, a control character, a
// leading dot, "@", or one that a school's Windows share refuses) becomes "_", so the name is
// always a plain file name in the results folder.
std::string ResultsFileName(std::string_view account, std::string_view computer);

// Whether a date is written as the results write it: "YYYY-MM-DD", a real day.
bool IsResultDate(std::string_view date);

// The overview's summary of one child: how many exercises, how many finished, the median of
// their seconds, the errors per exercise, the last day.
struct TChildSummary {
  std::string Child;
  int Exercises = 0;
  int Finished = 0;
  double MedianSeconds = 0;
  double ErrorsPerExercise = 0;
  std::string LastDate;
  friend bool operator==(const TChildSummary&, const TChildSummary&) = default;
};
// One summary for each child of the results, ordered by the child's name.
std::vector<TChildSummary> SummariesByChild(const std::vector<TResult>& results);
