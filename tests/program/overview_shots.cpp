// Not a test: renders the results overview on a class's two weeks of results (six children,
// three patterns, three computers) into PNG files, the table, the summary and one child's
// course, beside them the course of a whole school year, and the printed summary into a PDF,
// for looking at them.
//
//     overview_shots [--sprache CODE] [FOLDER]      (default /tmp/overview-shots)
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <random>

#include "overview/overview_window.h"
#include "overview/progress_chart.h"
#include "platform/results_files.h"
#include "platform/translations.h"

namespace {

struct Child {
  const char* name;
  double speed;  // how quickly the child paints: 1 is the class's middle
  double care;   // how few errors: 1 is the middle
};

// A class's results from 30 November to 11 December 2026, the school days alone: each child
// paints one to three patterns a day, faster and with fewer errors as the days go by.
void WriteClass(const QString& folder) {
  const Child children[] = {{"Lena", 0.8, 1.4}, {"Jonas", 1.2, 0.7}, {"Mia", 1.0, 1.0},
                            {"Ömer", 0.9, 1.1}, {"Ben", 1.5, 0.6},   {"Sophie", 1.1, 1.3}};
  struct Pattern {
    const char* name;
    TExerciseKind kind;
    int cells;
  };
  const Pattern patterns[] = {
      {"Haus", ekMirror, 34}, {"Blume", ekUpsideDown, 41}, {"Gartenzaun", ekContinue, 28}};
  std::mt19937 random(17);
  const QDate first(2026, 11, 30);
  for (int dayIndex = 0; dayIndex < 14; ++dayIndex) {
    const QDate day = first.addDays(dayIndex);
    if (day.dayOfWeek() > 5) continue;
    for (std::size_t c = 0; c < std::size(children); ++c) {
      const Child& child = children[c];
      const int exercises = 1 + static_cast<int>(random() % 3);
      const QString computer = QStringLiteral("pc-%1").arg(1 + c % 3, 2, 10, QLatin1Char('0'));
      for (int e = 0; e < exercises; ++e) {
        const Pattern& p = patterns[random() % std::size(patterns)];
        const double practice = 1.0 - 0.04 * dayIndex;
        TResult r;
        r.Date = day.toString(Qt::ISODate).toStdString();
        r.Time = QStringLiteral("%1:%2")
                     .arg(8 + static_cast<int>(c / 2) + e, 2, 10, QLatin1Char('0'))
                     .arg(static_cast<int>(random() % 60), 2, 10, QLatin1Char('0'))
                     .toStdString();
        r.Child = child.name;
        r.Account = "klasse2b";
        r.Computer = computer.toStdString();
        r.Pattern = p.name;
        r.Kind = p.kind;
        r.Cells = p.cells;
        r.Finished = random() % 9 != 0;
        r.Right = r.Finished ? p.cells : p.cells / 2 + static_cast<int>(random() % (p.cells / 2));
        r.Errors = static_cast<int>(std::max(0.0, (random() % 7) * practice / child.care));
        r.Seconds = static_cast<int>(p.cells * 3.2 * child.speed * practice +
                                     static_cast<double>(random() % 30));
        AppendResultLine(folder, QStringLiteral("klasse2b@%1.csv").arg(computer), ResultLine(r));
      }
    }
  }
  // One computer was switched off in the middle of a line, and someone saved a foreign list.
  QFile cut(QDir(folder).filePath(QStringLiteral("klasse2b@pc-02.csv")));
  if (cut.open(QIODevice::Append)) cut.write("2026-12-11;11:02;Mia;klasse2b;pc-02;Ha");
  QFile foreign(QDir(folder).filePath(QStringLiteral("Einkaufsliste.csv")));
  if (foreign.open(QIODevice::WriteOnly)) foreign.write("Milch;Brot\r\nButter;Eier\r\n");
}

bool Save(QWidget& widget, const QString& path) {
  const bool saved = widget.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // In the language named, from the build's translations; German, the source, without one.
  const bool language = argc > 2 && std::strcmp(argv[1], "--sprache") == 0;
  const ProgramTranslations translations(
      language ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("de"),
      QStringLiteral(ZIMBALU_BUILD_DIR "/Sprachen"));
  const int first = language ? 3 : 1;
  const QString out =
      argc > first ? QString::fromLocal8Bit(argv[first]) : QStringLiteral("/tmp/overview-shots");
  QDir().mkpath(out);
  QTemporaryDir results(QDir::tempPath() + QStringLiteral("/ergebnisse-XXXXXX"));
  WriteClass(results.path());

  OverviewWindow window({.folder = results.path(), .configuredFolder = results.path()});
  window.resize(1000, 700);
  window.show();
  if (!QTest::qWaitFor([&window] { return !window.Reading(); }, 30000)) {
    std::fputs("The results were not read.\n", stderr);
    return 1;
  }
  bool saved = true;
  window.Tabs().setCurrentIndex(0);
  saved &= Save(window, out + QStringLiteral("/overview-table.png"));
  window.Tabs().setCurrentIndex(1);
  saved &= Save(window, out + QStringLiteral("/overview-summary.png"));
  window.ChildBox().setCurrentIndex(window.ChildBox().findText(QStringLiteral("Lena")));
  window.Tabs().setCurrentIndex(2);
  saved &= Save(window, out + QStringLiteral("/overview-chart.png"));
  window.ChildBox().setCurrentIndex(0);

  // A child's whole school year, 180 exercises: the chart alone, where its dots and days must
  // make room for each other.
  std::vector<TResult> year;
  for (int i = 0; i < 180; ++i) {
    TResult r;
    r.Date = QDate(2026, 9, 1).addDays(i + i / 5 * 2).toString(Qt::ISODate).toStdString();
    r.Time = "09:00";
    r.Child = "Lena";
    r.Seconds = 150 - i / 2 + (i * 37) % 40;
    r.Errors = std::max(0, 6 - i / 30 + (i * 13) % 3 - 1);
    r.Finished = i % 13 != 0;
    year.push_back(r);
  }
  ProgressChart chart;
  chart.resize(960, 520);
  chart.SetExercises(QStringLiteral("Lena"), year);
  saved &= Save(chart, out + QStringLiteral("/overview-chart-year.png"));

  const QString problem = window.SaveSummaryPdf(out + QStringLiteral("/overview-summary.pdf"));
  if (!problem.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(problem));
  return saved && problem.isEmpty() ? 0 : 1;
}
