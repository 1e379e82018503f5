// The yearly clean-up of the results folder from the command line: the day and the folder it
// is given refused in German with exit code 2 when they cannot serve, the lines up to that day
// removed and what was removed told, a file that cannot be changed named with exit code 1; and
// the program runs it with no display.
#include "overview/results_cleanup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/results_files.h"

namespace {

// Only the day and the child vary between records; every other field is fixed, so which lines the
// clean-up removes can depend only on their dates.
TResult On(const char* date, const char* child) {
  TResult r;
  r.Date = date;
  r.Time = "10:15";
  r.Child = child;
  r.Account = "klasse4a";
  r.Computer = "pc-03";
  r.Pattern = "Haus";
  r.Kind = ekCopy;
  r.Cells = 20;
  r.Right = 20;
  r.Seconds = 80;
  r.Finished = true;
  return r;
}

// What the clean-up said and how it ended.
struct Said {
  int code = -1;
  std::string out, err;
};

// Runs the clean-up in this process, collecting what it writes to standard output and standard
// error in memory streams instead of the terminal.
Said CleanUp(const QStringList& options, const QString& configured) {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0, errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  Said run;
  // The options follow a first argument holding the program's name, matching the shape of a real
  // argument list.
  run.code = CleanUpResults(QStringList{QStringLiteral("zimbalu")} + options, configured, out, err);
  // open_memstream only guarantees that the buffer pointer and size are current after a flush or
  // close, so both streams are closed before their text is read.
  std::fclose(out);
  std::fclose(err);
  run.out.assign(outText, outSize);
  run.err.assign(errText, errSize);
  // The buffers from open_memstream belong to the caller and are released with free.
  std::free(outText);
  std::free(errText);
  return run;
}

// A results folder of two children's files over the end of a school year.
struct SchoolYear {
  QTemporaryDir dir;
  QString Folder() const { return dir.path(); }
  // Three files: one with three lines on both sides of the day most tests use, one with two, and
  // one whose single line lies after every day used here. A failed append is recorded but does not
  // stop the fixture.
  SchoolYear() {
    for (const char* date : {"2026-06-30", "2026-07-31", "2026-08-01"})
      EXPECT_TRUE(AppendResultLine(Folder(), QStringLiteral("lena@pc-03.csv"),
                                   ResultLine(On(date, "Lena"))));
    for (const char* date : {"2026-07-02", "2026-09-14"})
      EXPECT_TRUE(
          AppendResultLine(Folder(), QStringLiteral("tim@pc-03.csv"), ResultLine(On(date, "Tim"))));
    EXPECT_TRUE(AppendResultLine(Folder(), QStringLiteral("neu@pc-03.csv"),
                                 ResultLine(On("2026-09-15", "Mia"))));
  }
  // Returns the dates of the file's parsed lines in file order. A file that cannot be opened
  // yields a lone "?", so a comparison fails visibly instead of matching an empty list.
  std::vector<std::string> DatesIn(const char* name) const {
    QFile file(dir.filePath(QString::fromUtf8(name)));
    if (!file.open(QIODevice::ReadOnly)) return {"?"};
    const QByteArray bytes = file.readAll();
    std::vector<std::string> dates;
    for (const TResult& r :
         ParseResultsFile({bytes.constData(), std::size_t(bytes.size())}).Results)
      dates.push_back(r.Date);
    return dates;
  }
};

std::string Utf8(const QString& text) {
  return text.toStdString();
}

}  // namespace

// Each refusal must exit with code 2, write nothing to standard output, and begin its error with
// the expected German text. Only that prefix is compared, so any further text after it does not
// matter.
TEST(ResultsCleanUp, ADayOrAFolderThatCannotServeIsRefusedWithCodeTwo) {
  SchoolYear year;
  const QString missing = year.dir.filePath(QStringLiteral("fehlt"));
  struct Case {
    const char* what;
    QStringList options;
    QString configured;
    std::string says;  // the start of the error
  };
  const Case cases[] = {
      {"no day",
       {"--ergebnisse-loeschen-bis"},
       year.Folder(),
       "Bitte den letzten Tag angeben, dessen Ergebnisse gelöscht werden sollen, zum Beispiel:\n"
       "  zimbalu --ergebnisse-loeschen-bis 2026-07-31\n"},
      {"an option in place of the day",
       {"--ergebnisse-loeschen-bis", "--ordner", "/tmp"},
       year.Folder(),
       "Bitte den letzten Tag angeben"},
      {"a German date",
       {"--ergebnisse-loeschen-bis", "31.07.2026"},
       year.Folder(),
       "„31.07.2026“ ist kein gültiges Datum. Bitte als Jahr-Monat-Tag angeben, zum Beispiel "
       "2026-07-31.\n"},
      {"a day that is none",
       {"--ergebnisse-loeschen-bis", "2026-02-29"},
       year.Folder(),
       "„2026-02-29“ ist kein gültiges Datum."},
      {"no folder configured",
       {"--ergebnisse-loeschen-bis", "2026-07-31"},
       QString(),
       "Es ist kein Ergebnisordner eingestellt. Er steht in zimbalu.conf unter [Ergebnisse] als "
       "Ordner=…, oder er wird mit --ordner ORDNER angegeben.\n"},
      {"no folder after --ordner",
       {"--ergebnisse-loeschen-bis", "2026-07-31", "--ordner"},
       year.Folder(),
       "Nach --ordner fehlt der Ordner"},
      {"a folder that is not there",
       {"--ergebnisse-loeschen-bis", "2026-07-31"},
       missing,
       "Den Ergebnisordner „" + Utf8(missing) +
           "“ gibt es nicht, oder er kann nicht gelesen werden.\n"},
  };
  for (const Case& c : cases) {
    // Labels every failure with the case's description, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    const Said run = CleanUp(c.options, c.configured);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, c.says.size()), c.says);
  }
  // Checked after all the refused runs, the three-line file is still whole: a refusal happens
  // before any file is touched.
  EXPECT_EQ(year.DatesIn("lena@pc-03.csv"),
            (std::vector<std::string>{"2026-06-30", "2026-07-31", "2026-08-01"}))
      << "nothing was removed";
}

TEST(ResultsCleanUp, TheLinesUpToTheDayGoAndWhatWentIsTold) {
  SchoolYear year;
  // Worked through: the three-line file loses its two lines on or before the day and the two-line
  // file loses one, which gives 3 lines from 2 files. The third file is untouched and therefore
  // not listed. The day is echoed back in day.month.year order.
  const Said run = CleanUp({"--ergebnisse-loeschen-bis", "2026-07-31"}, year.Folder());
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "Gelöscht: 3 Zeilen bis einschließlich 31.07.2026 aus 2 Dateien im Ordner „" +
                         Utf8(year.Folder()) + "“:\n  lena@pc-03.csv\n  tim@pc-03.csv\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(year.DatesIn("lena@pc-03.csv"), (std::vector<std::string>{"2026-08-01"}));
  EXPECT_EQ(year.DatesIn("tim@pc-03.csv"), (std::vector<std::string>{"2026-09-14"}));
  EXPECT_EQ(year.DatesIn("neu@pc-03.csv"), (std::vector<std::string>{"2026-09-15"}));

  // Once more: nothing is left to remove.
  const Said again = CleanUp({"--ergebnisse-loeschen-bis", "2026-07-31"}, year.Folder());
  // Running again on the same folder is not an error: the code stays 0, and only the message
  // changes to say nothing was left.
  EXPECT_EQ(again.code, 0);
  EXPECT_EQ(again.out, "Im Ordner „" + Utf8(year.Folder()) +
                           "“ gab es bis einschließlich 31.07.2026 keine Ergebnisse zu löschen.\n");
}

TEST(ResultsCleanUp, TheFolderNamedOnTheCommandLineComesBeforeTheConfiguredOne) {
  SchoolYear configured, named;
  // Both folders are filled identically, so only the folder actually cleaned shows a change. With
  // the earliest day of the first file, exactly one line goes from one file.
  const Said run = CleanUp({"--ordner", named.Folder(), "--ergebnisse-loeschen-bis", "2026-06-30"},
                           configured.Folder());
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "Gelöscht: 1 Zeile bis einschließlich 30.06.2026 aus 1 Datei im Ordner „" +
                         Utf8(named.Folder()) + "“:\n  lena@pc-03.csv\n");
  EXPECT_EQ(named.DatesIn("lena@pc-03.csv"),
            (std::vector<std::string>{"2026-07-31", "2026-08-01"}));
  EXPECT_EQ(configured.DatesIn("lena@pc-03.csv"),
            (std::vector<std::string>{"2026-06-30", "2026-07-31", "2026-08-01"}));
}

// A results file that no one may change: for root, whom the file system lets write anywhere,
// the file is made immutable, which holds for root too; for everyone else it is made read-only.
class Unchangeable {
 public:
  // Root ignores permission bits, so a read-only mode would not stop it from writing. For root the
  // immutable attribute is set through the file-system flag ioctls instead; for anyone else, mode
  // 0444 is enough.
  explicit Unchangeable(const QString& path) : path_(QFile::encodeName(path)) {
    if (geteuid() != 0) {
      made_ = ::chmod(path_.constData(), 0444) == 0;
      return;
    }
    const int fd = ::open(path_.constData(), O_RDONLY);
    int flags = 0;
    // The comma operator sets the immutable bit and writes the flags back only after reading them
    // succeeded; the && chain stops at the first failing call.
    made_ = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
            (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0) ::close(fd);
    // Only the immutable attribute needs undoing: a read-only file in a writable directory can
    // still be deleted when the temporary directory is removed.
    immutable_ = made_;
  }
  // Clears the immutable bit so the temporary directory can delete the file. Any other bits read
  // back are kept unchanged.
  ~Unchangeable() {
    if (!immutable_) return;
    const int fd = ::open(path_.constData(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }
  bool Made() const { return made_; }

 private:
  QByteArray path_;
  bool made_ = false;
  bool immutable_ = false;
};

TEST(ResultsCleanUp, AFileThatCannotBeChangedIsNamedAndTheOthersAreCleanedUp) {
  SchoolYear year;
  // Declared after the fixture, so it is destroyed first, and the file is unlocked before the
  // temporary directory removes it.
  const Unchangeable locked(year.dir.filePath(QStringLiteral("tim@pc-03.csv")));
  // Setting the attribute can fail on file systems without it, or for lack of privilege, so the
  // test is skipped rather than failed.
  if (!locked.Made()) GTEST_SKIP() << "this file system cannot make a file immutable for root";
  const Said run = CleanUp({"--ergebnisse-loeschen-bis", "2026-07-31"}, year.Folder());
  // One unchangeable file makes the run end with code 1, yet the other file is still cleaned. The
  // locked file keeps both of its lines, including the one before the day.
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "Gelöscht: 2 Zeilen bis einschließlich 31.07.2026 aus 1 Datei im Ordner „" +
                         Utf8(year.Folder()) + "“:\n  lena@pc-03.csv\n");
  EXPECT_EQ(run.err,
            "Nicht geändert werden konnte 1 Datei (fehlt die Berechtigung, sie zu lesen und zu "
            "schreiben?):\n  tim@pc-03.csv\n");
  EXPECT_EQ(year.DatesIn("tim@pc-03.csv"), (std::vector<std::string>{"2026-07-02", "2026-09-14"}));
  EXPECT_EQ(year.DatesIn("lena@pc-03.csv"), (std::vector<std::string>{"2026-08-01"}));
}

// Runs the built program as a child process with every display variable removed, so the clean-up
// must work without a graphical session. It finds its folder only through a configuration file in
// a temporary XDG config home.
TEST(ResultsCleanUp, TheProgramRunsItWithoutADisplayOnTheConfiguredFolder) {
  SchoolYear year;
  QTemporaryDir config;
  ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("zimbalu"))));
  QFile conf(config.filePath(QStringLiteral("zimbalu/zimbalu.conf")));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[Ergebnisse]\nOrdner=" + QFile::encodeName(year.Folder()) + "\n");
  conf.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  // The system configuration search path points at a folder that does not exist, so no
  // configuration installed on the machine can supply a results folder.
  env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.filePath(QStringLiteral("keine")));
  const auto run = [&env](const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZIMBALU_BUILD_DIR "/zimbalu"), arguments);
    EXPECT_TRUE(program.waitForFinished(60000));
    // Standard output and standard error are joined, so the checks below see the message whichever
    // stream it went to.
    return std::pair(program.exitCode(), QString::fromUtf8(program.readAllStandardOutput() +
                                                           program.readAllStandardError()));
  };
  const auto [code, said] =
      run({QStringLiteral("--ergebnisse-loeschen-bis"), QStringLiteral("2026-07-31")});
  EXPECT_EQ(code, 0) << said.toStdString();
  EXPECT_TRUE(said.startsWith(QStringLiteral("Gelöscht: 3 Zeilen"))) << said.toStdString();
  EXPECT_EQ(year.DatesIn("lena@pc-03.csv"), (std::vector<std::string>{"2026-08-01"}));
  const auto [badCode, badSaid] =
      run({QStringLiteral("--ergebnisse-loeschen-bis"), QStringLiteral("morgen")});
  EXPECT_EQ(badCode, 2);
  EXPECT_TRUE(badSaid.contains(QStringLiteral("ist kein gültiges Datum"))) << badSaid.toStdString();
}
