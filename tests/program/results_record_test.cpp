// What each child did, where the school records results: each way an exercise ends leaves
// exactly one line in the account's results file, none without a press; the file begins with
// its mark and header; a results folder that hangs costs the child nothing; a folder that
// cannot serve is named at start; a class list asks who paints.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/shape_handlers.h"
#include "core/results.h"
#include "exercise_checks.h"
#include "harness.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

// A small house: six red and five blue cells to paint.
TPatternRecord Haus() {
  return PatternFromArt({"..r..", ".rrr.", "bbbbb", "r...r", "....."}, ekCopy,
                        {{'r', kRed}, {'b', kBlue}});
}

HarnessOptions WithResults() {
  HarnessOptions options;
  options.resultsFolder = QStringLiteral("{tmp}/ergebnisse");
  return options;
}

TForm1& StartWithResults(ProgramHarness& h) {
  QDir().mkpath(h.ResultsFolder());
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  TForm1& f = h.Start();
  f.Timer1.onTick = nullptr;
  OpenPattern(h, QStringLiteral("Haus.mcp"));
  return f;
}

QString ResultsPath(ProgramHarness& h) {
  return h.ResultsFolder() + QStringLiteral("/lena@pc-07.csv");
}

// The results written so far, once the writer has written what it was given.
std::vector<TResult> Written(ProgramHarness& h) {
  if (h.Form().Results) h.Form().Results->Flush(std::chrono::seconds(10));
  const QByteArray bytes = FileBytes(ResultsPath(h));
  return ParseResultsFile(std::string_view(bytes.constData(), bytes.size())).Results;
}

void PaintCell(ProgramHarness& h, int c, int r) {
  h.ClickTemplateCell(c, r);
  h.ClickPaintCell(c, r);
}

void PaintAll(ProgramHarness& h) {
  const AppState& s = h.State();
  for (int r = 0; r < s.Geo.RowCount; ++r)
    for (int c = 0; c < s.Geo.ColCount; ++c)
      if (s.SolutionGrid[CellIndex(c, r)] != EmptyColor && !SheetReady(s.Exercise))
        PaintCell(h, c, r);
}

}  // namespace

TEST(ResultsRecord, EachWayAnExerciseEndsLeavesExactlyOneLine) {
  struct Case {
    const char* name;
    std::function<void(ProgramHarness&)> road;
    std::vector<std::pair<bool, int>> lines;  // finished, right
  };
  const Case cases[] = {
      {"finished", [](ProgramHarness& h) { PaintAll(h); }, {{true, 11}}},
      {"finished, then Noch einmal and not pressed again",
       [](ProgramHarness& h) {
         PaintAll(h);
         h.Click(h.Form().sh_Delete);
         h.End();
       },
       {{true, 11}}},
      {"cancelled after two cells",
       [](ProgramHarness& h) {
         PaintCell(h, 2, 0);
         PaintCell(h, 1, 1);
         h.Click(h.Form().sh_Delete);
       },
       {{false, 2}}},
      {"cancelled, then another pattern",
       [](ProgramHarness& h) {
         PaintCell(h, 2, 0);
         h.Click(h.Form().sh_Delete);
         OpenPattern(h, QStringLiteral("Haus.mcp"));
         h.End();
       },
       {{false, 1}}},
      {"running when the program ends",
       [](ProgramHarness& h) {
         PaintCell(h, 2, 0);
         h.End();
       },
       {{false, 1}}},
      {"a kind changed while painting goes on as one exercise",
       [](ProgramHarness& h) {
         PaintCell(h, 2, 0);
         h.Click(h.Form().sh_AArt);
         h.End();
       },
       {{false, 1}}},
      {"a cancelled painting painted on to its end: a second line, finished",
       [](ProgramHarness& h) {
         PaintCell(h, 2, 0);
         h.Click(h.Form().sh_Delete);
         PaintAll(h);
       },
       {{false, 1}, {true, 11}}},
      {"never pressed, cancelled", [](ProgramHarness& h) { h.Click(h.Form().sh_Delete); }, {}},
      {"never pressed, the program ends", [](ProgramHarness& h) { h.End(); }, {}},
      {"only a colour taken, the program ends",
       [](ProgramHarness& h) {
         h.ClickTemplateCell(2, 0);
         h.End();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h(WithResults());
    StartWithResults(h);
    c.road(h);
    const std::vector<TResult> written = Written(h);
    ASSERT_EQ(written.size(), c.lines.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
      EXPECT_EQ(written[i].Finished, c.lines[i].first);
      EXPECT_EQ(written[i].Right, c.lines[i].second);
    }
  }
}

TEST(ResultsRecord, TheFileBeginsWithItsMarkAndHeaderAndALineNamesWhoPaintedWhat) {
  ProgramHarness h(WithResults());
  // An account whose new files nobody else may read: the results file is the teachers' still.
  const mode_t umaskBefore = ::umask(077);
  TForm1& f = StartWithResults(h);
  h.ClickTemplateCell(2, 0);
  h.ClickPaintCell(0, 0);  // refused: the template is empty there
  Timer1Timer(f);
  Timer1Timer(f);
  PaintAll(h);
  ASSERT_EQ(f.s.AppMode, msDone);
  ASSERT_EQ(Written(h).size(), 1u);
  ::umask(umaskBefore);
  const QByteArray bytes = FileBytes(ResultsPath(h));
  const QByteArray head =
      QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(ResultsHeaderLine());
  ASSERT_TRUE(bytes.startsWith(head));
  const QString line = QString::fromUtf8(bytes.mid(head.size()));
  const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  EXPECT_TRUE(line.startsWith(today + QLatin1Char(';'))) << line.toStdString();
  EXPECT_TRUE(
      line.endsWith(QStringLiteral(";Lena Sommer;lena;pc-07;Haus;Nachmalen;11;11;1;2;ja\r\n")))
      << line.toStdString();
  // Only the owner writes it and the folder's group reads it, whatever the umask.
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(ResultsPath(h)).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The folder on the school's server stops answering while the child paints: her presses, the
// finished painting and the next exercise come at once; the line goes when the folder answers.
TEST(ResultsRecord, AResultsFolderThatHangsCostsTheChildNothing) {
  std::mutex mutex;
  std::condition_variable answered;
  bool folderAnswers = false;
  std::atomic<int> writes = 0;
  HarnessOptions options = WithResults();
  options.appendResult = [&](const QString& folder, const QString& file, const std::string& line) {
    std::unique_lock lock(mutex);
    answered.wait(lock, [&] { return folderAnswers; });
    ++writes;
    return AppendResultLine(folder, file, line);
  };
  ProgramHarness h(options);
  TForm1& f = StartWithResults(h);
  PaintAll(h);
  EXPECT_EQ(f.s.AppMode, msDone);
  h.Click(f.sh_Delete);
  PaintCell(h, 2, 0);
  h.Click(f.sh_Delete);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_EQ(writes, 0) << "the folder has not answered yet";
  EXPECT_FALSE(f.Results->Flush(std::chrono::milliseconds(50)));
  {
    std::lock_guard lock(mutex);
    folderAnswers = true;
  }
  answered.notify_all();
  const std::vector<TResult> written = Written(h);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_TRUE(written[0].Finished);
  EXPECT_FALSE(written[1].Finished);
}

TEST(ResultsRecord, AFolderThatCannotServeIsNamedAtStartAndNothingIsRecorded) {
  struct Case {
    const char* name;
    QString folder;
    const char* why;
  };
  const Case cases[] = {
      {"missing", QStringLiteral("{tmp}/fehlt"), "gibt es nicht."},
      {"not absolute", QStringLiteral("ergebnisse"),
       "ist kein vollständiger Pfad (er muss mit / beginnen)."},
      {"a file", QStringLiteral("{tmp}/datei"), "ist kein Ordner."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions options;
    options.resultsFolder = c.folder;
    ProgramHarness h(options);
    QFile(h.TempPath() + QStringLiteral("/datei")).open(QIODevice::WriteOnly);
    h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
    TForm1& f = h.Start();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text,
              QString::fromUtf8("Der Ordner für die Ergebnisse\r\r     ") + h.ResultsFolder() +
                  QStringLiteral("\r\r") + QString::fromUtf8(c.why) +
                  QString::fromUtf8("\r\rDie Ergebnisse werden nicht aufgeschrieben."));
    EXPECT_FALSE(f.Results);
    // The program goes on as before.
    OpenPattern(h, QStringLiteral("Haus.mcp"));
    PaintAll(h);
    EXPECT_EQ(f.s.AppMode, msDone);
  }
  // Without a folder named nothing is asked and nothing recorded.
  ProgramHarness plain;
  EXPECT_FALSE(plain.Start().Results);
  EXPECT_TRUE(plain.dialogs.messages.empty());
}

TEST(ResultsRecord, AClassListAsksWhoPaintsAndTheNameChosenIsRecorded) {
  ProgramHarness h(WithResults());
  QDir().mkpath(h.ResultsFolder());
  {
    QFile list(h.ResultsFolder() + QStringLiteral("/Namen.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("\xEF\xBB\xBF  Ali \r\nB\xC3\xA4rbel\r\n\r\nAli\n=Chris\n");
  }
  h.dialogs.nameAnswers.push_back(2);
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  TForm1& f = h.Start();
  ASSERT_EQ(h.dialogs.nameQuestions.size(), 1u);
  EXPECT_EQ(h.dialogs.nameQuestions[0].first, QStringLiteral("Wer malt heute?"));
  EXPECT_EQ(
      h.dialogs.nameQuestions[0].second,
      (QStringList{QStringLiteral("Ali"), QString::fromUtf8("Bärbel"), QStringLiteral("=Chris")}));
  f.Timer1.onTick = nullptr;
  OpenPattern(h, QStringLiteral("Haus.mcp"));
  PaintCell(h, 2, 0);
  h.End();
  const std::vector<TResult> written = Written(h);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].Child, "=Chris");
  EXPECT_EQ(written[0].Account, "lena");
  // A name a spreadsheet would take for a formula is guarded in the file.
  EXPECT_TRUE(FileBytes(ResultsPath(h)).contains(";'=Chris;lena;"));
}
