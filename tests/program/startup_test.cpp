// Start-up: the folders, the start values, the refusals and the start screen; the guard
// against a second running copy.
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/solution.h"
#include "harness.h"
#include "platform/single_instance.h"

TEST(Startup, StartValuesAndStartScreen) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const AppState& s = f.s;
  EXPECT_EQ(s.AppMode, msStart);
  EXPECT_EQ(s.PaintColor, MakeColor(255, 0, 64));
  EXPECT_EQ(s.ExerciseKind, ekCopy);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_EQ(s.Exercise.RightCount + s.Exercise.ErrorCount + s.Exercise.ElapsedSeconds, 0);
  EXPECT_EQ(s.PatternFolder, h.ProgramFolder() + "Reihen/");
  EXPECT_EQ(s.PicturesFolder, h.ProgramFolder() + "Bilder/");
  EXPECT_TRUE(h.dialogs.messages.empty());
  ASSERT_EQ(h.audio.calls.size(), 1u);
  EXPECT_EQ(h.audio.calls[0].second, s.PicturesFolder + "start.mid");
  EXPECT_TRUE(f.sh_Open.Visible());
  EXPECT_FALSE(f.sh_Delete.Visible());
}

// The window's focus and activation come right after the first picture; they change nothing that
// is drawn, so they repaint nothing (the whole screen, at 4K, would be 33 MB copied again).
TEST(Startup, TheWindowGainingAndLosingTheFocusRepaintsNothing) {
  ProgramHarness h;
  TForm1& f = h.Start();
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  f.Form.installEventFilter(&counter);
  f.Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form));
  f.Form.clearFocus();
  QCoreApplication::processEvents();
  f.Form.setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.Form.hasFocus());
  EXPECT_EQ(counter.paints, 0);
}

TEST(Startup, PatternGridsFlagsAndFoldersStartCleared) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const AppState& s = f.s;
  TPatternRecord empty;
  ClearPattern(empty);
  EXPECT_EQ(s.Pattern, empty) << "every cell EmptyColor, every other field 0";
  for (int i = 0; i < GridCellCount; ++i)
    ASSERT_EQ(s.Exercise.PaintGrid[i], EmptyColor) << "cell " << i;
  EXPECT_EQ(s.Geo.ColCount, 11);
  EXPECT_EQ(s.Geo.RowCount, 11);
  EXPECT_FALSE(s.DragPainting || SheetReady(s.Exercise) || s.SolutionShown ||
               (s.RefusalShown != Refusal::None));
  EXPECT_FALSE(s.UnsavedChanges);
  EXPECT_FALSE(f.EndRequested());
  EXPECT_EQ(h.quitRequests, 0);
  EXPECT_EQ(f.FileListBox1.Folder(), s.PatternFolder);
  EXPECT_EQ(f.OpenDialog1.initialDir, s.PatternFolder);
  EXPECT_EQ(f.SaveDialog1.initialDir, s.PatternFolder);
  // The folder check leaves an existing pattern folder as the current directory.
  EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
            QFileInfo(s.PatternFolder).canonicalFilePath());
  EXPECT_EQ(f.ScreenBuffer.Width(), 800);
  EXPECT_EQ(f.ScreenBuffer.Height(), 600);
}

namespace {

QString MissingFolderQuestion(const QString& folder) {
  return QStringLiteral("Verzeichnis ") + folder +
         QStringLiteral("\r\rnoch nicht vorhanden. Lege es neu an!");
}

void ExpectMissingFolderQuestion(const RecordedMessage& m, const QString& folder) {
  EXPECT_EQ(m.kind, MsgKind::Information);
  EXPECT_EQ(m.text, MissingFolderQuestion(folder));
  EXPECT_EQ(m.buttons, (std::vector<MsgButton>{MsgButton::Ok, MsgButton::Abort, MsgButton::Help}));
  EXPECT_EQ(m.helpContext, 909);
}

}  // namespace

TEST(Startup, MissingPatternFolderIsCreatedOnlyWhenTheUserSaysOk) {
  struct Case {
    const char* name;
    MsgButton answer;
    bool goesOn;
  };
  const Case cases[] = {
      {"OK creates it", MsgButton::Ok, true},
      {"Abort ends the program", MsgButton::Abort, false},
      {"Help is no OK either", MsgButton::Help, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h({.createPatternFolder = false});
    h.dialogs.answers = {c.answer};
    TForm1& f = h.Start();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    ExpectMissingFolderQuestion(h.dialogs.messages[0], h.PatternFolder());
    EXPECT_EQ(QFileInfo(h.PatternFolder()).isDir(), c.goesOn);
    EXPECT_EQ(f.EndRequested(), !c.goesOn);
    EXPECT_EQ(h.quitRequests, c.goesOn ? 0 : 1);
    // The question comes over the start screen, which shows while the folders are looked at.
    EXPECT_TRUE(f.Form.isVisible());
    if (c.goesOn) {
      EXPECT_EQ(f.s.AppMode, msStart);
      EXPECT_TRUE(f.FileListBox1.Items().isEmpty());
      EXPECT_TRUE(f.sh_Open.Visible()) << "the start screen is shown";
    }
  }
}

TEST(Startup, PatternFolderThatCannotBeCreatedGivesTheWarningAndTheEnd) {
  ProgramHarness h({.createPatternFolder = false});
  // A plain file of that name: it cannot become the current directory, and no folder can be
  // made in its place, whoever runs the test.
  const QString blocker = h.ProgramFolder() + QStringLiteral("Reihen");
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_FALSE(QDir::setCurrent(h.PatternFolder()));
  ASSERT_FALSE(QDir().mkpath(h.PatternFolder()));
  h.dialogs.answers = {MsgButton::Ok};
  TForm1& f = h.Start();
  ASSERT_EQ(h.dialogs.messages.size(), 2u);
  ExpectMissingFolderQuestion(h.dialogs.messages[0], h.PatternFolder());
  const RecordedMessage& warning = h.dialogs.messages[1];
  EXPECT_EQ(warning.kind, MsgKind::Warning);
  EXPECT_EQ(warning.text, QStringLiteral("Fehler beim Erzeugen von \r\r     ") + h.PatternFolder() +
                              QString::fromUtf8("\r\rEventuell Rechte im Netz prüfen."));
  EXPECT_EQ(warning.buttons, (std::vector<MsgButton>{MsgButton::Ok, MsgButton::Help}));
  EXPECT_EQ(warning.helpContext, 900);
  EXPECT_TRUE(f.EndRequested());
  EXPECT_EQ(h.quitRequests, 1);
  EXPECT_TRUE(QFileInfo(blocker).isFile());
}

TEST(Startup, OnlyTheScreenWidthIsChecked) {
  struct Case {
    int width, height;
    bool refused;
  };
  const Case cases[] = {{799, 600, true},
                        {799, 1080, true},
                        {800, 480, false},
                        {800, 600, false},
                        {1024, 768, false}};
  const QString message = QString::fromUtf8(
      "Zimbalu will eine Bildschirmauflösung\rvon 800 x 600 Punkten oder höher!\r\r"
      "Programm wird abgebrochen!");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    ProgramHarness h({.width = c.width, .height = c.height});
    TForm1& f = h.Start();
    EXPECT_EQ(f.EndRequested(), c.refused);
    EXPECT_EQ(h.quitRequests, c.refused ? 1 : 0);
    if (c.refused) {
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Plain);
      EXPECT_EQ(h.dialogs.messages[0].text, message);
      EXPECT_EQ(h.dialogs.messages[0].buttons, std::vector<MsgButton>{MsgButton::Ok});
    } else {
      EXPECT_TRUE(h.dialogs.messages.empty());
      EXPECT_TRUE(f.Form.isVisible());
    }
    // The start-up runs to its end either way: the last step sizes the buffer.
    EXPECT_EQ(f.ScreenBuffer.Width(), c.width);
    EXPECT_EQ(f.ScreenBuffer.Height(), c.height);
    EXPECT_EQ(f.s.PatternFolder, h.PatternFolder());
  }
}

TEST(Startup, AProgramFolderOfAnyLengthAndWithUmlautsWorks) {
  const QString deep = QString::fromUtf8(
      "Schulrechner der Grundschule am Mühlenbach/Programme für die Klassen Eins bis Vier/"
      "Malen und Zeichnen/Übungen mit Mustern, Größen & Farben");
  for (const bool withPatternFolder : {true, false}) {
    SCOPED_TRACE(withPatternFolder ? "pattern folder present" : "pattern folder created");
    ProgramHarness h({.createPatternFolder = withPatternFolder, .programSubfolder = deep});
    TForm1& f = h.Start();
    ASSERT_GT(f.s.PatternFolder.size(), 120);
    EXPECT_EQ(f.s.ProgramFolder, h.ProgramFolder());
    EXPECT_EQ(f.s.PatternFolder, h.ProgramFolder() + QStringLiteral("Reihen/"));
    EXPECT_EQ(f.s.PicturesFolder, h.ProgramFolder() + QStringLiteral("Bilder/"));
    if (withPatternFolder) {
      EXPECT_TRUE(h.dialogs.messages.empty());
    } else {
      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      ExpectMissingFolderQuestion(h.dialogs.messages[0], h.PatternFolder());
      EXPECT_TRUE(QFileInfo(h.PatternFolder()).isDir());
    }
    EXPECT_FALSE(f.EndRequested());
    EXPECT_TRUE(f.Form.isVisible());
    ASSERT_EQ(h.audio.calls.size(), 1u);
    EXPECT_EQ(h.audio.calls[0].second, h.ProgramFolder() + QStringLiteral("Bilder/start.mid"));
  }
}

TEST(Startup, AMissingOrUnreadablePictureIsNamedAndEndsTheProgram) {
  struct Case {
    const char* file;
    bool spoil;  // false: removed; true: replaced by bytes that are no picture
  };
  const Case cases[] = {
      {"back2.bmp", false},   {"back2.bmp", true},   {"ic_open.bmp", false},
      {"msgscrn.bmp", false}, {"zimbalu.bmp", true}, {"ic_pipette.bmp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << (c.spoil ? " spoilt" : " removed"));
    ProgramHarness h({.copyPictures = true});
    const QString path = h.ProgramFolder() + QStringLiteral("Bilder/") + QString::fromUtf8(c.file);
    ASSERT_TRUE(QFile::remove(path));
    if (c.spoil) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("BM this is no picture");
    }
    TForm1& f = h.Start();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    const RecordedMessage& m = h.dialogs.messages[0];
    EXPECT_TRUE(m.text.contains(path)) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("Programm wird abgebrochen")))
        << m.text.toStdString();
    EXPECT_EQ(m.buttons, std::vector<MsgButton>{MsgButton::Ok});
    EXPECT_TRUE(f.EndRequested());
    EXPECT_EQ(h.quitRequests, 1);
    EXPECT_FALSE(f.Form.isVisible());
  }
}

TEST(Startup, EveryPictureOfTheBuildLoads) {
  ProgramHarness h({.copyPictures = true});
  TForm1& f = h.Start();
  EXPECT_TRUE(h.dialogs.messages.empty());
  for (std::size_t i = 0; i < f.Pictures.size(); ++i)
    EXPECT_FALSE(f.Pictures[i].isNull()) << "picture " << i;
}

// The guard is tried on a folder of the test's own, so a running copy of the program does not
// disturb the test.
TEST(SingleInstance, ASecondCopyIsRefusedWhileTheFirstRuns) {
  QTemporaryDir dir;
  auto first = std::make_unique<SingleInstance>(dir.path());
  ASSERT_TRUE(first->Acquire());
  EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QString::fromUtf8("´Zimbalu.lock"))));
  SingleInstance second(dir.path());
  EXPECT_FALSE(second.Acquire());
  EXPECT_FALSE(second.Acquire()) << "asking again changes nothing";
  first.reset();
  SingleInstance third(dir.path());
  EXPECT_TRUE(third.Acquire()) << "the name is free once the first has ended";
}

TEST(SingleInstance, TheLockOfACopyThatDiedIsTakenOver) {
  QTemporaryDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A copy that dies without letting go of its lock.
    SingleInstance guard(dir.path());
    _exit(guard.Acquire() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the dying copy held the guard";
  ASSERT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QString::fromUtf8("´Zimbalu.lock"))));
  SingleInstance next(dir.path());
  EXPECT_TRUE(next.Acquire());
}

// Only a running copy refuses the start. A lock that cannot be made for another reason (its
// folder missing and not to be made, or not writable) lets the program run without the guard.
TEST(SingleInstance, ALockThatCannotBeMadeLetsTheProgramRunWithoutTheGuard) {
  QTemporaryDir dir;
  QFile plain(dir.filePath("datei"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  QStringList folders = {dir.filePath("datei/ordner"), dir.filePath("fehlt/ganz")};
  const QString readOnly = dir.filePath("nur-lesen");
  ASSERT_TRUE(QDir().mkdir(readOnly));
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
  // The superuser may write anywhere; only an ordinary user meets a folder it cannot write.
  if (geteuid() != 0) folders << readOnly;
  for (const QString& folder : folders) {
    SCOPED_TRACE(folder.toStdString());
    SingleInstance guard(folder);
    EXPECT_TRUE(guard.Acquire());
  }
}

// With no runtime folder to be had, the lock lies in the user's cache folder, wherever the
// program is started from, and still refuses a second copy.
TEST(SingleInstance, WithoutARuntimeFolderTheLockLiesInTheUsersCacheFolder) {
  QTemporaryDir dir;
  const QString current = dir.filePath("anderswo");
  const QString cache = dir.filePath("cache");
  ASSERT_TRUE(QDir().mkdir(current));
  QFile plain(dir.filePath("kein-ordner"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString before = QDir::currentPath();
  const QByteArray saved[] = {qgetenv("XDG_RUNTIME_DIR"), qgetenv("TMPDIR"),
                              qgetenv("XDG_CACHE_HOME")};
  const bool had[] = {qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"),
                      qEnvironmentVariableIsSet("TMPDIR"),
                      qEnvironmentVariableIsSet("XDG_CACHE_HOME")};
  ASSERT_TRUE(QDir::setCurrent(current));
  // No runtime folder is set, and the temporary folder where Qt would make one is a file.
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(dir.filePath("kein-ordner")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
  bool inCache = false, refused = false;
  QStringList inCurrent;
  {
    SingleInstance first;
    EXPECT_TRUE(first.Acquire());
    inCache = QFileInfo::exists(cache + QString::fromUtf8("/´Zimbalu.lock"));
    inCurrent = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    SingleInstance second;
    refused = !second.Acquire();
  }
  QDir::setCurrent(before);
  const char* names[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"};
  for (int i = 0; i < 3; ++i)
    if (had[i])
      qputenv(names[i], saved[i]);
    else
      qunsetenv(names[i]);
  EXPECT_TRUE(inCache);
  EXPECT_TRUE(inCurrent.isEmpty()) << inCurrent.join(' ').toStdString();
  EXPECT_TRUE(refused) << "a second copy is refused there too";
}
