// The results overview on a school year of a whole school: 300 results files (an account on a
// computer each) of 333 lines, 99,900 lines in all. Reading the folder, making the table's model
// and the first sort, as the window does before it shows anything; the whole window from its
// start to the read shown; and one filter chosen on that year.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include "bench/bench_application.h"
#include "overview/overview_window.h"
#include "overview/results_table_model.h"
#include "platform/results_files.h"

namespace {

constexpr int kFiles = 300;
constexpr int kLinesPerFile = 333;

// The school's results folder, written once for all benchmarks: 30 classes of 25 children, each
// class on 10 computers, a school year of days.
class SchoolYear {
 public:
  SchoolYear() {
    const char* const patterns[] = {"Haus",   "Blume",      "Gartenzaun", "Schmetterling",
                                    "Rakete", "Tannenbaum", "Segelboot",  "Leuchtturm"};
    for (int file = 0; file < kFiles; ++file) {
      const int schoolClass = file / 10;
      std::string bytes(kResultsByteOrderMark);
      bytes += ResultsHeaderLine();
      for (int line = 0; line < kLinesPerFile; ++line) {
        const int n = file * kLinesPerFile + line;
        TResult r;
        const int day = line * 200 / kLinesPerFile;  // school days from September on
        r.Date = QDate(2026, 9, 1).addDays(day + day / 5 * 2).toString(Qt::ISODate).toStdString();
        r.Time = QStringLiteral("%1:%2")
                     .arg(8 + line % 5, 2, 10, QLatin1Char('0'))
                     .arg((n * 7) % 60, 2, 10, QLatin1Char('0'))
                     .toStdString();
        r.Child = "Kind " + std::to_string(schoolClass * 25 + (n * 13) % 25);
        r.Account = "klasse" + std::to_string(schoolClass);
        r.Computer = "pc-" + std::to_string(file % 10);
        r.Pattern = patterns[n % 8];
        r.Kind = static_cast<TExerciseKind>(1 + n % 6);
        r.Cells = 20 + n % 60;
        r.Right = r.Cells;
        r.Errors = (n * 31) % 9;
        r.Seconds = 40 + (n * 17) % 400;
        r.Finished = n % 11 != 0;
        bytes += ResultLine(r);
      }
      QFile out(
          dir_.filePath(QStringLiteral("klasse%1@pc-%2.csv").arg(schoolClass).arg(file % 10)));
      if (!out.open(QIODevice::WriteOnly) ||
          out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
              static_cast<qint64>(bytes.size()))
        ok_ = false;
    }
  }
  QString Folder() const { return dir_.path(); }
  bool Ok() const { return ok_ && dir_.isValid(); }

 private:
  QTemporaryDir dir_;
  bool ok_ = true;
};

// Handles the window's events until the folder is read, at most a minute; each event is handled
// as it comes, with no sleep between.
bool WaitForRead(const OverviewWindow& window) {
  const QDeadlineTimer deadline(60000);
  while (window.Reading() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
  return !window.Reading();
}

const SchoolYear& Year() {
  static const SchoolYear year;
  return year;
}

// What the window does before it shows anything: the folder read, the model made, the rows
// sorted newest first.
void BM_OverviewReadsModelsAndSortsASchoolYear(benchmark::State& state) {
  EnsureApplication();
  if (!Year().Ok()) return state.SkipWithError("the results folder could not be written");
  std::size_t lines = 0;
  for (auto _ : state) {
    ResultsFolderRead read = ReadResultsFolder(Year().Folder());
    lines = read.results.size();
    ResultsTableModel model;
    model.SetResults(std::move(read.results));
    ResultsProxy proxy(&model);
    proxy.sort(rcDate, Qt::DescendingOrder);
    benchmark::DoNotOptimize(proxy.rowCount());
  }
  if (lines != std::size_t{kFiles} * kLinesPerFile) state.SkipWithError("not every line was read");
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_OverviewReadsModelsAndSortsASchoolYear)->Unit(benchmark::kMillisecond);

// The teacher's wait: the window made, the folder read off its thread, the table, the choices,
// the summary and the chart shown.
void BM_OverviewWindowShowsASchoolYear(benchmark::State& state) {
  EnsureApplication();
  if (!Year().Ok()) return state.SkipWithError("the results folder could not be written");
  int rows = 0;
  for (auto _ : state) {
    OverviewWindow window({.folder = Year().Folder()});
    if (!WaitForRead(window)) return state.SkipWithError("the folder was not read");
    rows = window.Proxy().rowCount();
  }
  if (rows != kFiles * kLinesPerFile) state.SkipWithError("not every line is shown");
}
BENCHMARK(BM_OverviewWindowShowsASchoolYear)->Unit(benchmark::kMillisecond);

// One child chosen and chosen away again: the table filtered, the summary and the chart made
// anew from the year's lines, twice.
void BM_OverviewFiltersAChild(benchmark::State& state) {
  EnsureApplication();
  if (!Year().Ok()) return state.SkipWithError("the results folder could not be written");
  OverviewWindow window({.folder = Year().Folder()});
  if (!WaitForRead(window)) return state.SkipWithError("the folder was not read");
  QComboBox& child = window.ChildBox();
  for (auto _ : state) {
    child.setCurrentIndex(1);
    child.setCurrentIndex(0);
  }
  if (window.Proxy().rowCount() != kFiles * kLinesPerFile)
    state.SkipWithError("not every line is shown again");
}
BENCHMARK(BM_OverviewFiltersAChild)->Unit(benchmark::kMillisecond);

}  // namespace
