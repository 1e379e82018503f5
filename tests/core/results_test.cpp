// The results files as a spreadsheet and the overview read them: the header, a line for each
// result with its fields quoted and guarded where they must be, read back as written; a line cut
// short or foreign skipped and counted; lines removed by date; the file's name; the summaries.
#include "core/results.h"

#include <gtest/gtest.h>

namespace {

TResult Sample() {
  TResult r;
  r.Date = "2026-12-17";
  r.Time = "09:41";
  r.Child = "Lena";
  r.Account = "klasse2b";
  r.Computer = "pc-07";
  r.Pattern = "Haus";
  r.Kind = ekMirror;
  r.Cells = 34;
  r.Right = 34;
  r.Errors = 2;
  r.Seconds = 125;
  r.Finished = true;
  return r;
}

TEST(Results, TheHeaderAndALineAreWhatASpreadsheetWithGermanSettingsReads) {
  EXPECT_EQ(ResultsHeaderLine(),
            "Datum;Uhrzeit;Kind;Konto;Rechner;Muster;Art;Felder;Richtige;Fehler;Sekunden;"
            "Fertig\r\n");
  EXPECT_EQ(ResultLine(Sample()),
            "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;ja\r\n");
  TResult cancelled = Sample();
  cancelled.Kind = ekUpsideDown;
  cancelled.Finished = false;
  EXPECT_EQ(ResultLine(cancelled),
            "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;St\xC3\xBCrzen;34;34;2;125;nein\r\n");
}

TEST(Results, TextFieldsAreQuotedAndGuardedWhereTheyMustBeAndReadBackAsWritten) {
  struct Case {
    const char* name;
    std::string pattern;
    std::string written;  // the Muster field as it stands in the line
  };
  const Case cases[] = {
      {"plain", "Gartenzaun", "Gartenzaun"},
      {"a blank and umlauts", "Gie\xC3\x9F kanne", "Gie\xC3\x9F kanne"},
      {"the separator", "Haus;Baum", "\"Haus;Baum\""},
      {"a quote", "Das \"Haus\"", "\"Das \"\"Haus\"\"\""},
      {"a formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"a plus", "+1", "'+1"},
      {"a minus", "-Baum", "'-Baum"},
      {"an at", "@Baum", "'@Baum"},
      {"a leading tab", "\tBaum", "'\tBaum"},
      {"a quote mark at the start is no guard", "'Baum", "'Baum"},
      {"a line break", "Haus\nBaum", "\"Haus\nBaum\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TResult r = Sample();
    r.Pattern = c.pattern;
    const std::string line = ResultLine(r);
    EXPECT_EQ(line,
              "2026-12-17;09:41;Lena;klasse2b;pc-07;" + c.written + ";Spiegeln;34;34;2;125;ja\r\n");
    const std::optional<TResult> back = ParseResultLine(line.substr(0, line.size() - 2));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
  }
  // The class list's names are guarded as the patterns' are.
  TResult named = Sample();
  named.Child = "=1+1";
  EXPECT_EQ(ResultLine(named).substr(17, 7), "'=1+1;k");
}

TEST(Results, OnlyAWholeLineOfOursIsAResult) {
  const std::string good = "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;ja";
  EXPECT_TRUE(ParseResultLine(good));
  const char* const bad[] = {
      "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125",       // cut short
      "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;ja;x",  // one too many
      "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Malen;34;34;2;125;ja",       // no kind of ours
      "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;-2;125;ja",   // a negative count
      "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;vielleicht",
      "2026-02-30;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;ja",    // no such day
      "2026-12-17;24:00;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;ja",    // no such time
      "2026-12-17;09:41;\"Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;ja",  // a quote left open
      "Datum;Uhrzeit;Kind;Konto;Rechner;Muster;Art;Felder;Richtige;Fehler;Sekunden;Fertig",
      "",
  };
  for (const char* line : bad) EXPECT_FALSE(ParseResultLine(line)) << line;
}

TEST(Results, AFileIsReadWithItsMarkAndHeaderAndALineCutShortIsSkippedAndCounted) {
  TResult second = Sample();
  second.Child = "Emil";
  second.Finished = false;
  const std::string whole = std::string(kResultsByteOrderMark) + ResultsHeaderLine() +
                            ResultLine(Sample()) + ResultLine(second);
  const TResultsRead read = ParseResultsFile(whole);
  EXPECT_EQ(read.Results, (std::vector<TResult>{Sample(), second}));
  EXPECT_EQ(read.Skipped, 0);
  // The power went in the middle of the last write: that line is skipped, the others stay.
  const std::string cut = whole + ResultLine(Sample()).substr(0, 30);
  EXPECT_EQ(ParseResultsFile(cut).Results.size(), 2u);
  EXPECT_EQ(ParseResultsFile(cut).Skipped, 1);
  // A whole line without its end would read as a result; without its end it may have lost the
  // end of its last field, so it counts as cut short too.
  const std::string lastUnended = whole + ResultLine(Sample()).substr(0, 66);
  EXPECT_EQ(ParseResultsFile(lastUnended).Skipped, 1);
  // A foreign line among them, and lines ended the Unix way.
  const TResultsRead mixed =
      ParseResultsFile(ResultsHeaderLine() + "irgendwas\n" +
                       "2026-12-17;09:41;Lena;klasse2b;pc-07;Haus;Spiegeln;34;34;2;125;ja\n\n");
  EXPECT_EQ(mixed.Results, std::vector<TResult>{Sample()});
  EXPECT_EQ(mixed.Skipped, 1);
  EXPECT_EQ(ParseResultsFile("").Results.size(), 0u);
}

TEST(Results, LinesUpToADateAreRemovedAndEverythingElseStaysByteForByte) {
  TResult summer = Sample(), autumn = Sample();
  summer.Date = "2026-07-31";
  autumn.Date = "2026-08-01";
  const std::string head = std::string(kResultsByteOrderMark) + ResultsHeaderLine();
  const std::string file =
      head + ResultLine(summer) + "irgendwas\r\n" + ResultLine(autumn) + "2026-07-01;09:4";
  int removed = -1;
  EXPECT_EQ(WithoutResultsUpTo(file, "2026-07-31", removed),
            head + "irgendwas\r\n" + ResultLine(autumn) + "2026-07-01;09:4");
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(WithoutResultsUpTo(file, "2026-12-31", removed),
            head + "irgendwas\r\n" + "2026-07-01;09:4");
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(WithoutResultsUpTo(file, "2025-12-31", removed), file);
  EXPECT_EQ(removed, 0);
}

TEST(Results, TheFileNameIsAlwaysAPlainNameInTheFolder) {
  struct Case {
    const char* account;
    const char* computer;
    const char* name;
  };
  const Case cases[] = {
      {"lena", "pc-07", "lena@pc-07.csv"},
      {"../../etc/passwd", "pc", "_._.._etc_passwd@pc.csv"},
      {".profil", "pc", "_profil@pc.csv"},
      {"a@b", "c:d", "a_b@c_d.csv"},
      {"", "", "_@_.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultsFileName(c.account, c.computer), c.name);
}

TEST(Results, EachChildIsSummedUpWithTheMedianOfItsSeconds) {
  const auto result = [](const char* child, const char* date, int seconds, int errors,
                         bool finished) {
    TResult r = Sample();
    r.Child = child;
    r.Date = date;
    r.Seconds = seconds;
    r.Errors = errors;
    r.Finished = finished;
    return r;
  };
  const std::vector<TResult> results = {
      result("Lena", "2026-12-15", 100, 1, true), result("Emil", "2026-12-16", 40, 4, false),
      result("Lena", "2026-12-17", 300, 0, true), result("Lena", "2026-12-01", 50, 2, false),
      result("Emil", "2026-12-14", 60, 0, true)};
  const std::vector<TChildSummary> summaries = SummariesByChild(results);
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0], (TChildSummary{"Emil", 2, 1, 50.0, 2.0, "2026-12-16"}));
  EXPECT_EQ(summaries[1], (TChildSummary{"Lena", 3, 2, 100.0, 1.0, "2026-12-17"}));
  EXPECT_TRUE(SummariesByChild({}).empty());
}

}  // namespace
