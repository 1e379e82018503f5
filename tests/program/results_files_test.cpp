// The results files on disk: a line appended whole to a file made with its mark, header and
// mode; many writers at once, each to its own file, while the teacher's overview reads; the
// yearly clean-up that keeps a file's owner and mode; the writer's thread that keeps the order.
#include "platform/results_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <mutex>

#include "core/results.h"
#include "platform/background_writer.h"

namespace {

TResult Line(const std::string& child, int right, const std::string& date = "2026-12-17") {
  TResult r;
  r.Date = date;
  r.Time = "10:15";
  r.Child = child;
  r.Account = child;
  r.Computer = "pc";
  r.Pattern = "Haus";
  r.Kind = ekCopy;
  r.Cells = 30;
  r.Right = right;
  return r;
}

mode_t ModeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

}  // namespace

TEST(ResultsFiles, ALineGoesWholeToTheEndOfAFileMadeWithItsMarkHeaderAndMode) {
  QTemporaryDir dir;
  ASSERT_TRUE(AppendResultLine(dir.path(), QStringLiteral("a@pc.csv"), ResultLine(Line("a", 1))));
  ASSERT_TRUE(AppendResultLine(dir.path(), QStringLiteral("a@pc.csv"), ResultLine(Line("a", 2))));
  QFile file(dir.filePath(QStringLiteral("a@pc.csv")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), std::string(kResultsByteOrderMark) + ResultsHeaderLine() +
                                              ResultLine(Line("a", 1)) + ResultLine(Line("a", 2)));
  EXPECT_EQ(ModeOf(file.fileName()), 0640u);
  // A folder that is not there takes nothing, and says so.
  EXPECT_FALSE(AppendResultLine(dir.filePath(QStringLiteral("fehlt")), QStringLiteral("a@pc.csv"),
                                ResultLine(Line("a", 1))));
}

// Two computers' programs append at once, each to its own file, while the overview reads the
// folder again and again: every line it reads is whole, a line being written at most is skipped,
// and in the end none is lost.
TEST(ResultsFiles, TwoWritersAtOnceWhileAReaderReadsLoseNothing) {
  QTemporaryDir dir;
  constexpr int kLines = 1000;
  QProcess first, second;
  for (QProcess* writer : {&first, &second})
    writer->start(QStringLiteral(ZIMBALU_RESULTS_APPEND),
                  {dir.path(), writer == &first ? QStringLiteral("eins") : QStringLiteral("zwei"),
                   QString::number(kLines)});
  ASSERT_TRUE(first.waitForStarted() && second.waitForStarted());
  int reads = 0;
  while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
    const ResultsFolderRead read = ReadResultsFolder(dir.path());
    ++reads;
    ASSERT_LE(read.skipped, read.files) << "more than a last line cut short in a file";
    std::map<std::string, int> next;
    for (const TResult& r : read.results) {
      ASSERT_EQ(r.Right, next[r.Account]++) << "a line lost or out of order in " << r.Account;
      ASSERT_EQ(r.Pattern, "Gie\xC3\x9F kanne; gro\xC3\x9F");
    }
    first.waitForFinished(1);
    second.waitForFinished(1);
  }
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(second.exitCode(), 0);
  const ResultsFolderRead read = ReadResultsFolder(dir.path());
  EXPECT_EQ(read.files, 2);
  EXPECT_EQ(read.skipped, 0);
  EXPECT_EQ(read.results.size(), 2u * kLines);
  EXPECT_GT(reads, 1);
}

TEST(ResultsFiles, TheCleanUpRemovesPastLinesAndKeepsEachFilesModeAndTheRest) {
  QTemporaryDir dir;
  for (const char* child : {"a", "b"}) {
    const QString file = QString::fromStdString(ResultsFileName(child, "pc"));
    AppendResultLine(dir.path(), file, ResultLine(Line(child, 1, "2026-07-31")));
    AppendResultLine(dir.path(), file, ResultLine(Line(child, 2, "2026-09-01")));
  }
  // A line cut short stays for its reader to skip, and a file with nothing to remove is left.
  QFile cut(dir.filePath(QStringLiteral("a@pc.csv")));
  ASSERT_TRUE(cut.open(QIODevice::Append));
  cut.write("2026-07-01;09:");
  cut.close();
  AppendResultLine(dir.path(), QStringLiteral("c@pc.csv"), ResultLine(Line("c", 3, "2026-10-01")));
  const ResultsCleanUp done = RemoveResultsUpTo(dir.path(), "2026-07-31");
  EXPECT_EQ(done.removed, 2);
  EXPECT_EQ(done.changed, (QStringList{QStringLiteral("a@pc.csv"), QStringLiteral("b@pc.csv")}));
  EXPECT_TRUE(done.notChanged.isEmpty());
  const ResultsFolderRead read = ReadResultsFolder(dir.path());
  ASSERT_EQ(read.results.size(), 3u);
  for (const TResult& r : read.results) EXPECT_GT(r.Date, "2026-07-31");
  EXPECT_EQ(read.skipped, 1);
  for (const char* name : {"a@pc.csv", "b@pc.csv", "c@pc.csv"})
    EXPECT_EQ(ModeOf(dir.filePath(QString::fromUtf8(name))), 0640u) << name;
}

TEST(ResultsFiles, TheWriterKeepsTheOrderAndCountsWhatItCouldNotWrite) {
  std::mutex mutex;
  std::vector<std::string> written;
  BackgroundWriter writer([&](const std::string& line) {
    std::lock_guard lock(mutex);
    if (line == "kaputt") return false;
    written.push_back(line);
    return true;
  });
  for (const char* line : {"eins", "zwei", "kaputt", "drei"}) writer.Write(line);
  ASSERT_TRUE(writer.Flush(std::chrono::seconds(10)));
  std::lock_guard lock(mutex);
  EXPECT_EQ(written, (std::vector<std::string>{"eins", "zwei", "drei"}));
  EXPECT_EQ(writer.Failures(), 1);
}
