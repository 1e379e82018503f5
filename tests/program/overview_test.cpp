// The teacher's overview of the results: a table of every line read from the results folder,
// sorted by any column and filtered by child, pattern, kind and days; the summary of each child
// and the chart of one child following the filter; the table saved as a results file and the
// summary printed; what was skipped or could not be read in the status bar; the folder read off
// the window's thread; nothing written into the results folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <map>
#include <thread>

#include "overview/overview_texts.h"
#include "overview/overview_window.h"
#include "overview/progress_chart.h"
#include "overview/results_table_model.h"
#include "overview/summary_model.h"
#include "pdf_text.h"
#include "platform/results_files.h"
#include "platform/translations.h"

// Texts in a failure's message as they read.
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// Builds one exercise with the account and computer every line of the week shares. The computer
// stays pc-01 even for the lines WriteWeek puts into pc-02's file, which is why every table row
// shows pc-01.
TResult R(const char* date, const char* time, const char* child, const char* pattern,
          TExerciseKind kind, int cells, int errors, int seconds, bool finished = true) {
  TResult r;
  r.Date = date;
  r.Time = time;
  r.Child = child;
  r.Account = "klasse2b";
  r.Computer = "pc-01";
  r.Pattern = pattern;
  r.Kind = kind;
  r.Cells = cells;
  // An unfinished exercise counts three cells fewer as right: Lena's unfinished Blume of 34 cells
  // gives 31, the value the table test expects.
  r.Right = finished ? cells : cells - 3;
  r.Errors = errors;
  r.Seconds = seconds;
  r.Finished = finished;
  return r;
}

// A week of a small class; every exercise has a time of its own, which names it below. The
// seconds and the cells are numbers that sort otherwise as text; "Ömer" sorts before "Zoe" in
// German, after it by bytes; "-Stern" is guarded against formulas in the file.
const std::vector<TResult> kWeek = {
    R("2026-12-14", "08:01", "Lena", "Haus", ekCopy, 25, 2, 95),
    R("2026-12-14", "08:02", "Ömer", "Blume", ekMirror, 100, 0, 120),
    R("2026-12-15", "08:03", "Anna", "Haus", ekMirror, 8, 5, 9),
    R("2026-12-15", "08:04", "Lena", "Blume", ekUpsideDown, 34, 1, 100, false),
    R("2026-12-16", "08:05", "Zoe", "Haus", ekCopy, 9, 3, 10),
    R("2026-12-17", "08:06", "Anna", "-Stern", ekContinue, 41, 0, 200),
    R("2026-12-17", "08:07", "Lena", "Haus", ekMirror, 12, 1, 60),
};

// The week in two results files, as two computers write them: the first, third, ... line in
// one, the others in the other.
void WriteWeek(const QString& folder) {
  // Even indexes go to pc-01's file and odd ones to pc-02's, so 08:01, 08:03, 08:05 and 08:07 are
  // in the first, and the status then counts two files. An ASSERT failure here returns from
  // WriteWeek alone.
  for (std::size_t i = 0; i < kWeek.size(); ++i)
    ASSERT_TRUE(AppendResultLine(
        folder,
        i % 2 == 0 ? QStringLiteral("klasse2b@pc-01.csv") : QStringLiteral("klasse2b@pc-02.csv"),
        ResultLine(kWeek[i])));
}

// Spins the event loop until the window no longer reports reading, and gives false after 20
// seconds. The folder is read off the window's thread, so a test must wait here rather than check
// at once.
bool WaitForRead(OverviewWindow& window) {
  return QTest::qWaitFor([&window] { return !window.Reading(); }, 20000);
}

// The window on a folder of the test's own, read.
struct Overview {
  // Declared before the window, so the window is destroyed first and the folder with its files is
  // removed after it.
  QTemporaryDir folder;
  std::unique_ptr<OverviewWindow> window;

  explicit Overview(const std::vector<TResult>& week = kWeek) {
    if (&week == &kWeek)
      WriteWeek(folder.path());
    else
      for (const TResult& r : week)
        AppendResultLine(folder.path(), QStringLiteral("klasse@pc.csv"), ResultLine(r));
    // Only the folder to read is given, no configured folder. EXPECT rather than ASSERT, since a
    // constructor cannot return from the test: a read that times out is reported and the test goes
    // on with what the window holds.
    window = std::make_unique<OverviewWindow>(OverviewSetup{.folder = folder.path()});
    EXPECT_TRUE(WaitForRead(*window));
  }
  // Lets a test write *o for the window, which the Overview owns.
  OverviewWindow& operator*() { return *window; }
};

// A column's texts of the shown rows, top down.
std::vector<std::string> Column(const QAbstractItemModel& model, int column) {
  // The texts under the display role, as the table shows them, so dates read 17.12.2026 and kinds
  // read as words.
  std::vector<std::string> texts;
  for (int row = 0; row < model.rowCount(); ++row)
    texts.push_back(model.index(row, column).data().toString().toStdString());
  return texts;
}

// The shown rows named by their times, in time order.
std::vector<std::string> ShownTimes(OverviewWindow& w) {
  // Sorted, so the filter tests compare the set of shown exercises whatever order the table has.
  // Each time in kWeek is unique, so a time stands for its exercise.
  std::vector<std::string> times;
  for (const TResult& r : w.Proxy().ShownResults()) times.push_back(r.Time);
  std::sort(times.begin(), times.end());
  return times;
}

void Choose(QComboBox& box, const QVariant& data) {
  // An invalid variant picks the first entry, the box's all choice. Any other value must be found
  // among the entries' data, or the assertion fails naming it and the box is left unchanged. Names
  // are looked up as byte arrays, kinds as the enum's ints.
  const int index = data.isValid() ? box.findData(data) : 0;
  ASSERT_GE(index, 0) << data.toString().toStdString();
  box.setCurrentIndex(index);
}

std::map<QString, QByteArray> FolderContents(const QString& folder) {
  // Maps file names to their bytes, hidden files included. A file that cannot be opened holds a
  // question mark, so it still takes part in the comparison. Subfolders are not listed, which is
  // why the Ablage folder is checked on its own.
  std::map<QString, QByteArray> contents;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
    QFile file(QDir(folder).filePath(name));
    contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
  }
  return contents;
}

QByteArray Bytes(const QString& path) {
  // Empty when the file cannot be opened, so a missing saved file fails the byte checks instead of
  // stopping the test.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ResultsOverview, TheTableShowsEveryLineUnderTheColumnsOfAResultsFile) {
  Overview o;
  OverviewWindow& w = *o;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ergebnisse – Malen mit Zimbalu"));
  QStringList titles;
  for (int c = 0; c < w.Proxy().columnCount(); ++c)
    titles << w.Proxy().headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(titles.join(QLatin1Char(';')),
            QStringLiteral("Datum;Uhrzeit;Kind;Konto;Rechner;Muster;Art;Felder;Richtige;Fehler;"
                           "Sekunden;Fertig"));
  // All seven lines of the two files, none lost or doubled.
  ASSERT_EQ(w.Proxy().rowCount(), 7);
  // Newest on top; the fields as read, the guard against formulas taken away.
  const QAbstractItemModel& shown = *w.Table().model();
  // The default order is newest first, so row 0 is 08:07 and row 3 is 08:04, Lena's unfinished
  // Blume.
  QStringList top, unfinished;
  for (int c = 0; c < kResultColumns; ++c) {
    top << shown.index(0, c).data().toString();
    unfinished << shown.index(3, c).data().toString();
  }
  // Kinds show as their words, Spiegeln and Stürzen, and finished shows as ja or nein.
  EXPECT_EQ(top.join(QLatin1Char(';')),
            QStringLiteral("17.12.2026;08:07;Lena;klasse2b;pc-01;Haus;Spiegeln;12;12;1;60;ja"));
  EXPECT_EQ(unfinished.join(QLatin1Char(';')),
            QStringLiteral("15.12.2026;08:04;Lena;klasse2b;pc-01;Blume;Stürzen;34;31;1;100;nein"));
  // Row 1 is 08:06, Anna's pattern, shown as -Stern without the guard sign. The saved-table test
  // finds the guard put back in the file.
  EXPECT_EQ(shown.index(1, rcPattern).data().toString(), QStringLiteral("-Stern"));
}

TEST(ResultsOverview, EveryColumnSortsNumbersAsNumbersAndNamesAlphabetically) {
  Overview o;
  OverviewWindow& w = *o;
  struct Case {
    int column;
    Qt::SortOrder order;
    std::vector<std::string> texts;  // the column top down
  };
  // Each case sorts the view and reads one column back. Sorting as text would put 100 before 60
  // and ja before nein. Here numbers go by value, unfinished comes before finished, and Ömer falls
  // between Lena and Zoe as in German order. Kinds do not sort by their words: Weitermalen comes
  // before Stürzen.
  const Case cases[] = {
      {rcSeconds, Qt::AscendingOrder, {"9", "10", "60", "95", "100", "120", "200"}},
      {rcSeconds, Qt::DescendingOrder, {"200", "120", "100", "95", "60", "10", "9"}},
      {rcCells, Qt::AscendingOrder, {"8", "9", "12", "25", "34", "41", "100"}},
      {rcRight, Qt::DescendingOrder, {"100", "41", "31", "25", "12", "9", "8"}},
      {rcErrors, Qt::AscendingOrder, {"0", "0", "1", "1", "2", "3", "5"}},
      {rcChild, Qt::AscendingOrder, {"Anna", "Anna", "Lena", "Lena", "Lena", "Ömer", "Zoe"}},
      {rcChild, Qt::DescendingOrder, {"Zoe", "Ömer", "Lena", "Lena", "Lena", "Anna", "Anna"}},
      // Signs sort before letters.
      {rcPattern, Qt::AscendingOrder, {"-Stern", "Blume", "Blume", "Haus", "Haus", "Haus", "Haus"}},
      {rcKind,
       Qt::AscendingOrder,
       {"Nachmalen", "Nachmalen", "Spiegeln", "Spiegeln", "Spiegeln", "Weitermalen", "Stürzen"}},
      {rcFinished, Qt::AscendingOrder, {"nein", "ja", "ja", "ja", "ja", "ja", "ja"}},
      {rcDate,
       Qt::AscendingOrder,
       {"14.12.2026", "14.12.2026", "15.12.2026", "15.12.2026", "16.12.2026", "17.12.2026",
        "17.12.2026"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " order " << c.order);
    // Sorting through the view reorders the model it shows, so the column read back is in the new
    // order.
    w.Table().sortByColumn(c.column, c.order);
    EXPECT_EQ(Column(*w.Table().model(), c.column), c.texts);
  }
  // A day sorts with its times.
  w.Table().sortByColumn(rcDate, Qt::DescendingOrder);
  // Descending by date also orders the times within each day, 08:07 before 08:06, so the date
  // column sorts on day and time together.
  EXPECT_EQ(
      Column(*w.Table().model(), rcTime),
      (std::vector<std::string>{"08:07", "08:06", "08:05", "08:04", "08:03", "08:02", "08:01"}));
}

TEST(ResultsOverview, EachFilterShowsItsRowsAlone) {
  Overview o;
  OverviewWindow& w = *o;
  // An invalid variant stands for each box's all choice, as Choose reads it.
  const QVariant all;
  const auto name = [](const char* text) { return QVariant(QByteArray(text)); };
  struct Case {
    const char* what;
    QVariant child, pattern, kind;
    QDate from, to;  // invalid: the first or the last day read
    std::vector<std::string> times;
  };
  // Each case sets every box and both days anew, so no choice carries over from the case before.
  // The last case shows that two filters with no exercise in common leave the table empty.
  const Case cases[] = {
      {"nothing chosen",
       all,
       all,
       all,
       {},
       {},
       {"08:01", "08:02", "08:03", "08:04", "08:05", "08:06", "08:07"}},
      {"a child", name("Lena"), all, all, {}, {}, {"08:01", "08:04", "08:07"}},
      {"a child with an umlaut", name("Ömer"), all, all, {}, {}, {"08:02"}},
      {"a pattern", all, name("Haus"), all, {}, {}, {"08:01", "08:03", "08:05", "08:07"}},
      {"a pattern guarded in its file", all, name("-Stern"), all, {}, {}, {"08:06"}},
      {"a kind", all, all, ekMirror, {}, {}, {"08:02", "08:03", "08:07"}},
      {"two days",
       all,
       all,
       all,
       QDate(2026, 12, 15),
       QDate(2026, 12, 16),
       {"08:03", "08:04", "08:05"}},
      {"from a day on", all, all, all, QDate(2026, 12, 16), {}, {"08:05", "08:06", "08:07"}},
      {"up to a day", all, all, all, {}, QDate(2026, 12, 14), {"08:01", "08:02"}},
      {"one day", all, all, all, QDate(2026, 12, 17), QDate(2026, 12, 17), {"08:06", "08:07"}},
      {"a child and a kind", name("Lena"), all, ekMirror, {}, {}, {"08:07"}},
      {"a child, a pattern and days",
       name("Lena"),
       name("Haus"),
       all,
       QDate(2026, 12, 15),
       {},
       {"08:07"}},
      {"a child who did not paint that pattern", name("Lena"), name("-Stern"), all, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(w.ChildBox(), c.child);
    Choose(w.PatternBox(), c.pattern);
    Choose(w.KindBox(), c.kind);
    // From is first put back to its earliest day. That way a To earlier than the previous case's
    // From, such as up to 14.12 after from 16.12 on, never meets a later From before From itself
    // is set.
    w.FromDate().setDate(w.FromDate().minimumDate());
    w.ToDate().setDate(c.to.isValid() ? c.to : w.ToDate().maximumDate());
    w.FromDate().setDate(c.from.isValid() ? c.from : w.FromDate().minimumDate());
    // Both the shown results and the proxy's row count must agree with the expected times.
    EXPECT_EQ(ShownTimes(w), c.times);
    EXPECT_EQ(w.Proxy().rowCount(), static_cast<int>(c.times.size()));
  }
}

TEST(ResultsOverview, TheChoicesOfferEveryNameReadInGermanOrderAndTheDaysRead) {
  Overview o;
  OverviewWindow& w = *o;
  // Children and patterns come from the lines read, each name once, after the all entry. German
  // order puts Ömer before Zoe and the sign of -Stern before letters.
  QStringList children, patterns;
  for (int i = 0; i < w.ChildBox().count(); ++i) children << w.ChildBox().itemText(i);
  for (int i = 0; i < w.PatternBox().count(); ++i) patterns << w.PatternBox().itemText(i);
  EXPECT_EQ(children.join(QLatin1Char(',')), QStringLiteral("alle Kinder,Anna,Lena,Ömer,Zoe"));
  EXPECT_EQ(patterns.join(QLatin1Char(',')), QStringLiteral("alle Muster,-Stern,Blume,Haus"));
  // Seven entries: the all entry and six kinds, more than the four kinds the week holds.
  EXPECT_EQ(w.KindBox().count(), 7);
  EXPECT_EQ(w.KindBox().itemText(4), QStringLiteral("Stürzen"));
  // The day editors start at the first and last days read, 14 and 17 December.
  EXPECT_EQ(w.FromDate().date(), QDate(2026, 12, 14));
  EXPECT_EQ(w.ToDate().date(), QDate(2026, 12, 17));
  // A first day after the last takes the last along.
  w.ToDate().setDate(QDate(2026, 12, 15));
  w.FromDate().setDate(QDate(2026, 12, 16));
  EXPECT_EQ(w.ToDate().date(), QDate(2026, 12, 16));
  EXPECT_EQ(ShownTimes(w), (std::vector<std::string>{"08:05"}));
}

TEST(ResultsOverview, TheSummaryFollowsTheFilter) {
  Overview o;
  OverviewWindow& w = *o;
  // Every summary row as its shown fields joined by semicolons.
  const auto rows = [&w] {
    std::vector<std::string> lines;
    const QAbstractItemModel& m = *w.SummaryTable().model();
    for (int row = 0; row < m.rowCount(); ++row) {
      QStringList fields;
      for (int c = 0; c < m.columnCount(); ++c) fields << m.index(row, c).data().toString();
      lines.push_back(fields.join(QLatin1Char(';')).toStdString());
    }
    return lines;
  };
  QStringList titles;
  for (int c = 0; c < kSummaryColumns; ++c)
    titles << w.SummaryTable().model()->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(titles.join(QLatin1Char(';')),
            QStringLiteral("Kind;Übungen;fertig;Sekunden (Median);Fehler je Übung;zuletzt"));
  // Worked through for Anna: 9 and 200 seconds give the median 104,5, the mean of the middle two,
  // and 5 plus 0 errors over two exercises give 2,5. Lena's unfinished 100 seconds count too: 60,
  // 95 and 100 give 95, and 4 errors over 3 exercises round to 1,3. The last column is each
  // child's latest shown day.
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"Anna;2;2;104,5;2,5;17.12.2026", "Lena;3;2;95;1,3;17.12.2026",
                                      "Ömer;1;1;120;0,0;14.12.2026", "Zoe;1;1;10;3,0;16.12.2026"}));
  // With Haus alone, Lena keeps 08:01 (95 s) and 08:07 (60 s), median 77,5 and errors (2+1)/2 =
  // 1,5. Ömer drops out.
  Choose(w.PatternBox(), QByteArray("Haus"));
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"Anna;1;1;9;5,0;15.12.2026", "Lena;2;2;77,5;1,5;17.12.2026",
                                      "Zoe;1;1;10;3,0;16.12.2026"}));
  // Up to 15.12 Lena keeps only 08:01, so her last day becomes 14.12, and Zoe's 16.12 drops out.
  w.ToDate().setDate(QDate(2026, 12, 15));
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"Anna;1;1;9;5,0;15.12.2026", "Lena;1;1;95;2,0;14.12.2026"}));
  // Sorted by a number as a number.
  Choose(w.PatternBox(), QVariant());
  w.ToDate().setDate(w.ToDate().maximumDate());
  // Descending medians 120, 104,5, 95 and 10 give Ömer, Anna, Lena, Zoe. Sorted as text, 95 would
  // come first.
  w.SummaryTable().sortByColumn(scMedianSeconds, Qt::DescendingOrder);
  EXPECT_EQ(Column(*w.SummaryTable().model(), scChild),
            (std::vector<std::string>{"Ömer", "Anna", "Lena", "Zoe"}));
}

TEST(ResultsOverview, TheChartShowsTheChosenChildOrElseTheFirst) {
  Overview o;
  OverviewWindow& w = *o;
  // The chart is on the third tab, and the window must be shown and exposed because the checks
  // below grab what it paints.
  w.Tabs().setCurrentIndex(2);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const auto times = [&w] {
    std::vector<std::string> t;
    for (const TResult& r : w.Chart().Exercises()) t.push_back(r.Time);
    return t;
  };
  // With all children chosen, the chart takes the first child in German order, Anna, with her
  // exercises in time order.
  EXPECT_EQ(w.Chart().Child(), QStringLiteral("Anna"));
  EXPECT_EQ(times(), (std::vector<std::string>{"08:03", "08:06"}));
  Choose(w.ChildBox(), QByteArray("Lena"));
  EXPECT_EQ(w.Chart().Child(), QStringLiteral("Lena"));
  EXPECT_EQ(times(), (std::vector<std::string>{"08:01", "08:04", "08:07"}));
  // The kind filter narrows the chart as it narrows the table, down to Lena's one mirror exercise.
  Choose(w.KindBox(), static_cast<int>(ekMirror));
  EXPECT_EQ(times(), (std::vector<std::string>{"08:07"}));

  // Drawn: the errors' bars and the seconds' line with its dots where there are exercises,
  // neither where there are none. Ömer made no errors; his chart has the legend's colours alone.
  const auto painted = [&w](QRgb colour) {
    // Counts the pixels of exactly one colour. Converting to RGB32 and masking the alpha byte
    // compares the colour alone.
    const QImage picture = w.Chart().grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        count += (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
  };
  Choose(w.KindBox(), QVariant());
  // Lena has three exercises with four errors among them. Ömer has one exercise and no errors, so
  // his errors colour is the legend's swatch alone, and Lena's must exceed it by more than a
  // thousand pixels of bars.
  const int lenaSeconds = painted(kSecondsColour), lenaErrors = painted(kErrorsColour);
  Choose(w.ChildBox(), QByteArray("Ömer"));
  ASSERT_EQ(w.Chart().Exercises().size(), 1u);
  const int legendErrors = painted(kErrorsColour);
  EXPECT_GT(legendErrors, 0);
  EXPECT_GT(lenaErrors, legendErrors + 1000) << "the bars of her four errors";
  EXPECT_GT(lenaSeconds, painted(kSecondsColour)) << "three dots and their line, not one dot";
  Choose(w.ChildBox(), QByteArray("Lena"));
  // On 16.12 only Zoe painted, so Lena has no exercises and neither colour appears, not even in a
  // legend.
  w.FromDate().setDate(QDate(2026, 12, 16));
  w.ToDate().setDate(QDate(2026, 12, 16));
  ASSERT_TRUE(w.Chart().Exercises().empty());
  EXPECT_EQ(painted(kSecondsColour), 0);
  EXPECT_EQ(painted(kErrorsColour), 0);
}

TEST(ResultsOverview, AScaleHoldsTheLargestValueInOneTwoOrFiveStepsOfAPowerOfTen) {
  struct Case {
    int largest;
    ChartScale scale;
  };
  // In these cases the step is the smallest 1, 2 or 5 times a power of ten with which at most five
  // steps reach the largest value, and the top is the first multiple of the step at or above it.
  // So 137 takes 50 (20 would need seven steps, up to 140) and tops at 150, and 1001 needs more
  // than five steps of 200 and takes 500. Zero still gets a scale of one.
  const Case cases[] = {{0, {1, 1}},
                        {1, {1, 1}},
                        {5, {5, 1}},
                        {6, {6, 2}},
                        {7, {8, 2}},
                        {10, {10, 2}},
                        {11, {15, 5}},
                        {137, {150, 50}},
                        {1000, {1000, 200}},
                        {1001, {1500, 500}},
                        {86400, {100000, 20000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    EXPECT_EQ(ScaleFor(c.largest), c.scale);
  }
}

TEST(ResultsOverview, TheSavedTableIsAResultsFileOfTheShownRowsInTheShownOrder) {
  Overview o;
  OverviewWindow& w = *o;
  QTemporaryDir elsewhere;
  struct Case {
    const char* what;
    QVariant child, kind;
    int column;
    Qt::SortOrder order;
    std::vector<std::size_t> rows;  // of kWeek
  };
  // Rows are kWeek indexes in the expected order. The mirror exercises by seconds are 120 (row 1),
  // 60 (row 6) and 9 (row 2), and Anna's by errors are 0 (row 5) and 5 (row 2).
  const Case cases[] = {
      {"all, the newest first", {}, {}, rcDate, Qt::DescendingOrder, {6, 5, 4, 3, 2, 1, 0}},
      {"a kind, the slowest first", {}, ekMirror, rcSeconds, Qt::DescendingOrder, {1, 6, 2}},
      {"a child, the fewest errors first",
       QByteArray("Anna"),
       {},
       rcErrors,
       Qt::AscendingOrder,
       {5, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both boxes are set in each case, with an empty variant going back to all, so the case before
    // leaves no filter behind.
    Choose(w.ChildBox(), c.child);
    Choose(w.KindBox(), c.kind);
    w.Table().sortByColumn(c.column, c.order);
    const QString path = elsewhere.filePath(QStringLiteral("Tabelle.csv"));
    // An empty string means saved; any other text is the reason it was not.
    ASSERT_EQ(w.SaveTable(path), QString());
    const QByteArray bytes = Bytes(path);
    // The file starts with the byte order mark and then the same header line a results file has.
    const std::string header = std::string(kResultsByteOrderMark) + ResultsHeaderLine();
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromStdString(header)));
    // Parsed back with the results files' own reader, every row must come out equal to its kWeek
    // line, with none skipped.
    const TResultsRead read = ParseResultsFile(std::string_view(bytes.constData(), bytes.size()));
    EXPECT_EQ(read.Skipped, 0);
    std::vector<TResult> expected;
    for (const std::size_t row : c.rows) expected.push_back(kWeek[row]);
    EXPECT_EQ(read.Results, expected);
  }
  // The pattern that would be a formula is guarded again.
  EXPECT_TRUE(Bytes(elsewhere.filePath(QStringLiteral("Tabelle.csv"))).contains(";'-Stern;"));
}

TEST(ResultsOverview, NothingIsWrittenIntoTheResultsFolder) {
  Overview o;
  OverviewWindow& w = *o;
  // The folder's files and bytes before any save, compared at the end.
  const std::map<QString, QByteArray> before = FolderContents(o.folder.path());
  // Every save into the results folder is refused with a message: the file itself, the same place
  // written with /./, the PDF, and a subfolder.
  EXPECT_NE(w.SaveTable(o.folder.filePath(QStringLiteral("Tabelle.csv"))), QString());
  // The same folder by another of its names.
  EXPECT_NE(w.SaveTable(o.folder.path() + QStringLiteral("/./Tabelle.csv")), QString());
  EXPECT_NE(w.SaveSummaryPdf(o.folder.filePath(QStringLiteral("Zusammenfassung.pdf"))), QString());
  ASSERT_TRUE(QDir(o.folder.path()).mkdir(QStringLiteral("Ablage")));
  EXPECT_NE(w.SaveTable(o.folder.filePath(QStringLiteral("Ablage/Tabelle.csv"))), QString());
  // A folder beside it whose name begins alike is another folder.
  const QString beside = o.folder.path() + QStringLiteral("-Ablage");
  // A folder beside it whose path begins with the results folder's path is allowed, so the refusal
  // goes by folder and not by a prefix of the path's text.
  ASSERT_TRUE(QDir().mkdir(beside));
  EXPECT_EQ(w.SaveTable(beside + QStringLiteral("/Tabelle.csv")), QString());
  QDir(beside).removeRecursively();
  QTemporaryDir elsewhere;
  EXPECT_EQ(w.SaveTable(elsewhere.filePath(QStringLiteral("Tabelle.csv"))), QString());
  EXPECT_EQ(w.SaveSummaryPdf(elsewhere.filePath(QStringLiteral("Zusammenfassung.pdf"))), QString());
  // After the saves elsewhere, the results folder holds exactly the same files and bytes, and the
  // subfolder made above stays empty.
  EXPECT_EQ(FolderContents(o.folder.path()), before);
  EXPECT_TRUE(QDir(o.folder.filePath(QStringLiteral("Ablage"))).isEmpty());
}

TEST(ResultsOverview, ThePrintedSummaryNamesTheFilterAndHasNoTextUnderTenPoints) {
  Overview o;
  OverviewWindow& w = *o;
  // Haus is chosen, so both the printed rows and the line naming the filter follow it.
  Choose(w.PatternBox(), QByteArray("Haus"));
  QTemporaryDir elsewhere;
  const QString pdf = elsewhere.filePath(QStringLiteral("Zusammenfassung.pdf"));
  ASSERT_EQ(w.SaveSummaryPdf(pdf), QString());
  // The PDF's extracted text must hold the title and the filter in words, with the days read.
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse – Zusammenfassung"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(
      "Kind: alle Kinder · Muster: Haus · Art: alle Arten · vom 14.12.2026 bis 17.12.2026")))
      << text.toStdString();
  for (const char* row : {"Anna", "Lena", "77,5", "Zoe"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(row))) << row;
  // Ömer painted no Haus, so he is not in the printed summary.
  EXPECT_FALSE(text.contains(QStringLiteral("Ömer"))) << "not in the filter";
  const std::vector<PdfWord> words = PdfWords(pdf);
  ASSERT_FALSE(words.empty());
  // Every extracted word must be at least ten points high.
  for (const PdfWord& word : words) EXPECT_GE(word.height, 10.0) << word.text.toStdString();
}

TEST(ResultsOverview, ALongSummaryGoesOnOverPagesWithItsHeadOnEach) {
  // Ninety children with one Haus each, all on one day; a summary this long needs more than one
  // page.
  std::vector<TResult> many;
  for (int i = 1; i <= 90; ++i)
    many.push_back(R("2026-12-17", "09:00", qPrintable(QStringLiteral("Kind %1").arg(i)), "Haus",
                     ekCopy, 20, 1, 30));
  Overview o(many);
  OverviewWindow& w = *o;
  ASSERT_EQ(w.Summary().Summaries().size(), 90u);
  QTemporaryDir elsewhere;
  const QString pdf = elsewhere.filePath(QStringLiteral("Zusammenfassung.pdf"));
  ASSERT_EQ(w.SaveSummaryPdf(pdf), QString());
  // Pages are split on form feeds. Each must repeat the column head and give its number out of the
  // total.
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  for (qsizetype p = 0; p < pages.size(); ++p) {
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Sekunden (Median)"))) << p;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages.size())));
  }
  // Every child once, in the order of their names as numbers.
  const QString all = pages.join(QString());
  qsizetype from = 0;
  for (int i = 1; i <= 90; ++i) {
    // The trailing space keeps Kind 1 from matching inside Kind 10. Each name must appear once and
    // after the one before, so Kind 2 precedes Kind 10: names with numbers sort by number, not as
    // text.
    const QString name = QStringLiteral("Kind %1 ").arg(i);
    const qsizetype at = all.indexOf(name, from);
    ASSERT_GE(at, 0) << i;
    EXPECT_EQ(all.indexOf(name, at + 1), -1) << i;
    from = at;
  }
}

TEST(ResultsOverview, LinesCutShortOrForeignAreSkippedAndCountedInTheStatusBar) {
  QTemporaryDir folder;
  WriteWeek(folder.path());
  // A computer switched off in the middle of a line, and a foreign list beside the results.
  QFile cut(folder.filePath(QStringLiteral("klasse2b@pc-02.csv")));
  ASSERT_TRUE(cut.open(QIODevice::Append));
  cut.write("2026-12-17;11:02;Mia;klasse2b;pc-02;Ha");
  cut.close();
  QFile foreign(folder.filePath(QStringLiteral("Einkauf.csv")));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.write("Milch;Brot\r\nButter;Eier\r\n");
  foreign.close();
  // Three files are counted, the foreign one among them. Its two lines and the cut one are the
  // three skipped.
  OverviewWindow w({.folder = folder.path()});
  ASSERT_TRUE(WaitForRead(w));
  EXPECT_EQ(w.StatusText(), QStringLiteral("7 Zeilen aus 3 Dateien · 3 Zeilen übersprungen"));
  // With Lena chosen, the text adds how many of the seven lines are shown: 3.
  Choose(w.ChildBox(), QByteArray("Lena"));
  EXPECT_EQ(w.StatusText(),
            QStringLiteral("7 Zeilen aus 3 Dateien, davon 3 angezeigt · 3 Zeilen übersprungen"));
}

TEST(ResultsOverview, AFileThatCannotBeReadIsNamedInTheStatusBar) {
  // The file mode below cannot stop root from reading, so the test would not see an unreadable
  // file.
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode says";
  QTemporaryDir folder;
  WriteWeek(folder.path());
  const QString locked = folder.filePath(QStringLiteral("klasse2b@pc-09.csv"));
  // A third file holding one copy of 08:01, then made write-only for its owner so it cannot be
  // read.
  ASSERT_TRUE(
      AppendResultLine(folder.path(), QStringLiteral("klasse2b@pc-09.csv"), ResultLine(kWeek[0])));
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  OverviewWindow w({.folder = folder.path()});
  ASSERT_TRUE(WaitForRead(w));
  // The unreadable file is named and not counted, so neither its line adds to the seven nor its
  // file to the two.
  EXPECT_EQ(w.StatusText(),
            QStringLiteral("7 Zeilen aus 2 Dateien · nicht lesbar: klasse2b@pc-09.csv"));
}

TEST(ResultsOverview, TheStatusBarCountsInGerman) {
  // Builds a tally of lines, files, skipped lines and unreadable file names.
  const auto tally = [](qsizetype lines, int files, int skipped, QStringList unreadable) {
    return ReadTally{lines, files, skipped, std::move(unreadable)};
  };
  struct Case {
    ReadTally read;
    qsizetype shown;
    const char* text;
  };
  // Singular forms for one, thousands grouped with a dot, and davon only when fewer lines are
  // shown than read. The no-file sentence appears only when there are neither files nor unreadable
  // ones. One unreadable file follows nicht lesbar; two follow nicht lesbar sind.
  const Case cases[] = {
      {tally(1, 1, 0, {}), 1, "1 Zeile aus 1 Datei"},
      {tally(1234, 12, 1, {}), 1234, "1.234 Zeilen aus 12 Dateien · 1 Zeile übersprungen"},
      {tally(40, 2, 0, {}), 0, "40 Zeilen aus 2 Dateien, davon 0 angezeigt"},
      {tally(0, 0, 0, {}), 0, "Keine Ergebnisdatei in diesem Ordner"},
      {tally(0, 1, 0, {}), 0, "0 Zeilen aus 1 Datei"},
      {tally(5, 1, 0, {"a.csv"}), 5, "5 Zeilen aus 1 Datei · nicht lesbar: a.csv"},
      {tally(0, 0, 0, {"a.csv", "b.csv"}), 0,
       "0 Zeilen aus 0 Dateien · nicht lesbar sind: a.csv, b.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadStatusText(c.read, c.shown), QString::fromUtf8(c.text));
}

TEST(ResultsOverview, TheFilterInWordsAndTheNumbersInGerman) {
  struct Case {
    ResultsFilter filter;
    const char* words;
  };
  // Empty fields mean all, and an empty last day gives ab with the first day alone. Days show in
  // German form.
  const Case cases[] = {
      {{}, "Kind: alle Kinder · Muster: alle Muster · Art: alle Arten · alle Tage"},
      {{"Lena", "Haus", ekTiltLeft, "2026-12-01", "2026-12-14"},
       "Kind: Lena · Muster: Haus · Art: Nach links kippen · vom 01.12.2026 bis 14.12.2026"},
      {{{}, {}, {}, "2026-12-01", ""},
       "Kind: alle Kinder · Muster: alle Muster · Art: alle Arten · ab 01.12.2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterDescription(c.filter), QString::fromUtf8(c.words));
  // Numbers use the German comma and round to the places asked. With the third argument, a whole
  // number drops its ,0 and thousands are grouped.
  EXPECT_EQ(DecimalText(1.5, 1), QStringLiteral("1,5"));
  EXPECT_EQ(DecimalText(2.0, 1), QStringLiteral("2,0"));
  EXPECT_EQ(DecimalText(2.0, 1, true), QStringLiteral("2"));
  EXPECT_EQ(DecimalText(0.3333, 1), QStringLiteral("0,3"));
  EXPECT_EQ(DecimalText(12345.5, 1, true), QStringLiteral("12.345,5"));
  EXPECT_EQ(DefaultSaveName(QDate(2026, 12, 17), QStringLiteral("csv")),
            QStringLiteral("Ergebnisse-2026-12-17.csv"));
}

TEST(ResultsOverview, TheFolderIsReadOffTheWindowsThreadAndOnlyTheLastAskedForIsShown) {
  QTemporaryDir first, second;
  WriteWeek(first.path());
  ASSERT_TRUE(AppendResultLine(second.path(), QStringLiteral("x@pc.csv"), ResultLine(kWeek[2])));
  // The first folder hangs, as a network folder may, until the test lets it go on.
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  auto readOn = std::make_shared<std::promise<std::thread::id>>();
  std::future<std::thread::id> readerThread = readOn->get_future();
  auto readOut = std::make_shared<std::promise<void>>();
  std::future<void> hangingRead = readOut->get_future();
  const QString hanging = first.path();
  // Reads every folder normally except the hanging one. For that one it reports its thread, waits
  // until released or for 30 seconds, reads, and then signals that it is done.
  const auto read = [hanging, released, readOn, readOut](const QString& folder) {
    if (folder != hanging) return ReadResultsFolder(folder);
    readOn->set_value(std::this_thread::get_id());
    released.wait_for(std::chrono::seconds(30));
    ResultsFolderRead read = ReadResultsFolder(folder);
    readOut->set_value();
    return read;
  };
  // The read function given here replaces the window's own reading of the folder.
  OverviewWindow w({.folder = hanging, .read = read});
  ASSERT_EQ(readerThread.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  // The hanging read runs on a thread other than the test's, which is also the window's.
  EXPECT_NE(readerThread.get(), std::this_thread::get_id());
  QTest::qWait(20);  // the window goes on handling its events meanwhile
  // While the read hangs, the window says it is reading and shows no rows.
  EXPECT_TRUE(w.Reading());
  EXPECT_EQ(w.StatusText(), QStringLiteral("Ergebnisse werden gelesen …"));
  EXPECT_EQ(w.Proxy().rowCount(), 0);

  // Another folder chosen meanwhile is shown; the first, when it comes, is not.
  w.ReadFolder(second.path());
  ASSERT_TRUE(WaitForRead(w));
  EXPECT_EQ(w.Proxy().rowCount(), 1);
  release->set_value();
  ASSERT_EQ(hangingRead.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  // The first folder's result is delivered now and must be dropped, so the folder, the rows and
  // the status stay the second's.
  QTest::qWait(50);  // what it read arrives, and is dropped
  EXPECT_EQ(w.Folder(), second.path());
  EXPECT_EQ(w.Proxy().rowCount(), 1);
  EXPECT_EQ(w.StatusText(), QStringLiteral("1 Zeile aus 1 Datei"));
}

TEST(ResultsOverview, NoFolderOrAMissingOneIsSaidInTheStatusBar) {
  // With no folder set nothing is read, so Reading is false at once and the status says how to
  // choose a folder.
  OverviewWindow none(OverviewSetup{});
  EXPECT_FALSE(none.Reading());
  EXPECT_EQ(none.StatusText(), QStringLiteral("Es ist kein Ergebnisordner eingestellt. Mit "
                                              "„Ordner wählen …“ lässt sich einer wählen."));
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("fehlt"));
  // A missing folder is still read off the thread. The status names it in German quotes, and the
  // table stays empty.
  OverviewWindow gone({.folder = missing});
  ASSERT_TRUE(WaitForRead(gone));
  EXPECT_EQ(gone.StatusText(), QStringLiteral("Den Ordner „") + missing +
                                   QStringLiteral("“ gibt es nicht, oder er kann nicht gelesen "
                                                  "werden."));
  EXPECT_EQ(gone.Proxy().rowCount(), 0);
}

// The overview in the program's language: with the pseudo-translation every label, action, tab,
// column and choice the window shows comes in brackets (the names read from the files aside);
// in English it counts in English.
TEST(ResultsOverview, EveryTextOfTheWindowComesThroughTheTranslation) {
  QTemporaryDir folder;
  WriteWeek(folder.path());
  QStringList untranslated;
  {
    // Lives for the block only, together with the window built under it, so the English
    // translation below stands alone.
    const ProgramTranslations pseudo(QStringLiteral("pseudo"),
                                     QStringLiteral(ZIMBALU_BUILD_DIR "/tests/pseudo"));
    // Without the pseudo file loaded, the bracket check would prove nothing.
    ASSERT_TRUE(pseudo.ProgramTranslated());
    OverviewWindow w({.folder = folder.path()});
    ASSERT_TRUE(WaitForRead(w));
    QStringList texts = {w.windowTitle(), w.StatusText()};
    for (const QLabel* label : w.findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts << label->text();
    for (const QAction* action : w.findChildren<QAction*>())
      if (!action->text().isEmpty()) texts << action->text();
    const QTabWidget& tabs = *w.findChild<QTabWidget*>();
    for (int t = 0; t < tabs.count(); ++t) texts << tabs.tabText(t);
    for (const QTableView* table : w.findChildren<QTableView*>())
      for (int c = 0; c < table->model()->columnCount(); ++c)
        texts << table->model()->headerData(c, Qt::Horizontal).toString();
    // The first entry of each choice is its "all"; the kinds are all the program's words.
    for (const QComboBox* box : w.findChildren<QComboBox*>()) texts << box->itemText(0);
    for (int k = 1; k < w.KindBox().count(); ++k) texts << w.KindBox().itemText(k);
    for (const QString& text : texts)
      if (!text.startsWith(u'[')) untranslated << text;
    // More than thirty texts, so the search did reach the window's widgets.
    EXPECT_GT(texts.size(), 30);
  }
  EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(untranslated.join(u'\n'));

  const ProgramTranslations english(QStringLiteral("en"),
                                    QStringLiteral(ZIMBALU_BUILD_DIR "/Sprachen"));
  OverviewWindow w({.folder = folder.path()});
  ASSERT_TRUE(WaitForRead(w));
  // In English the status counts in English, numbers group with commas and take a decimal point,
  // and dates read day/month/year.
  EXPECT_EQ(w.StatusText(), QStringLiteral("7 lines from 2 files"));
  EXPECT_EQ(DecimalText(12345.5, 1, true), QStringLiteral("12,345.5"));
  EXPECT_EQ(ShownDate("2026-12-17"), QStringLiteral("17/12/2026"));
}
