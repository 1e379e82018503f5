// The class pattern folder that a school names in its configuration: the pattern folder of
// everyone who can read it, refused with a message when it cannot serve; a save refused where
// the user may only read; and a user whose home cannot be written, who paints with the patterns
// that came with the program.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "designer_checks.h"
#include "exercise_checks.h"
#include "pattern/pattern_folder.h"
#include "pattern/pattern_storage.h"
#include "platform/school_settings.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

TPatternRecord Sample(int kind) {
  return PatternFromArt({"RR...", ".BB..", "R.B..", ".....", "....."}, kind,
                        {{'R', MakeColor(200, 0, 0)}, {'B', MakeColor(0, 0, 200)}});
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder with its bytes, to see that nothing in it changed.
std::map<QString, QByteArray> FolderContents(const QString& folder) {
  std::map<QString, QByteArray> contents;
  for (const QString& name :
       QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
    contents[name] = FileBytes(folder + name);
  return contents;
}

// A class folder with two patterns of the teacher's, made before the program starts.
QString MakeClassFolder(ProgramHarness& h) {
  const QString folder = h.TempPath() + QStringLiteral("/schule/klasse3/");
  EXPECT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(SavePatternFile(folder + "Stern.mcp", Sample(ekCopy)));
  EXPECT_TRUE(SavePatternFile(folder + "Turm.m18", Sample(ekUpsideDown)));
  return folder;
}

const QStringList kClassPatterns = {QStringLiteral("Stern.mcp"), QStringLiteral("Turm.m18")};

// Draws a cell in the designer and saves the design through the save dialog as `name` in
// `folder`.
void DrawAndSave(ProgramHarness& h, const QString& folder, const QString& name) {
  TForm1& f = EnterTheDesigner(h);
  DrawSomething(h);
  ASSERT_TRUE(f.s.UnsavedChanges);
  h.dialogs.saveAnswers.push_back(folder + name);
  h.Click(f.sh_ESave);
}

const char* const kOnlyThoseAllowed = "dürfen nur die speichern, die dazu berechtigt sind";

}  // namespace

TEST(ClassFolder, AFolderThatCanBeReadIsThePatternFolderForEverything) {
  HarnessOptions options{.programFolderWritable = false};
  options.classFolder = QStringLiteral("{tmp}/schule/klasse3");
  ProgramHarness h(options);
  const QString folder = MakeClassFolder(h);
  h.AddPattern("Haus.mcp", Sample(ekCopy));  // the installed starter set
  TForm1& f = h.Start();
  EXPECT_TRUE(h.dialogs.messages.empty()) << "no question about a folder of the user's own";
  EXPECT_EQ(f.s.PatternFolder, folder);
  EXPECT_EQ(f.OpenDialog1.initialDir, folder);
  EXPECT_EQ(f.SaveDialog1.initialDir, folder);
  EXPECT_FALSE(QFileInfo::exists(h.UserDataFolder())) << "nothing is made for the user";
  EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
            QFileInfo(folder).canonicalFilePath());

  h.Click(f.sh_Open);
  EXPECT_EQ(f.FileListBox1.Items(), kClassPatterns);
  h.SelectInChooser("Turm.m18");
  EXPECT_EQ(f.s.Pattern, Sample(ekUpsideDown));
  h.Click(f.sh_EFertig);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);

  // The teacher, who may write there, saves a new pattern into it.
  h.Click(f.sh_Delete);
  DrawAndSave(h, folder, "Neu");
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_FALSE(f.s.UnsavedChanges);
  ASSERT_TRUE(ReadPatternFile(folder + "Neu.m18").has_value());
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"Neu.m18", "Stern.mcp", "Turm.m18"}));
}

// Teachers share a class folder their group may write: a pattern one of them saves there is the
// group's to change, even where the umask would keep it the teacher's own. In a folder only its
// owner writes, the file keeps what the umask made of it.
TEST(ClassFolder, APatternSavedInAFolderTheGroupWritesIsTheGroupsToChange) {
  struct Case {
    const char* name;
    QFile::Permissions folder;
    bool groupWrites;
  };
  const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const QFile::Permissions groupReads = QFile::ReadGroup | QFile::ExeGroup;
  const Case cases[] = {
      {"the teachers' group writes the folder", owner | groupReads | QFile::WriteGroup, true},
      {"only its owner writes it", owner | groupReads, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions options{.programFolderWritable = false};
    options.classFolder = QStringLiteral("{tmp}/schule/klasse3");
    ProgramHarness h(options);
    const QString folder = MakeClassFolder(h);
    ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
    const mode_t before = ::umask(022);
    h.Start();
    DrawAndSave(h, folder, "Neu");
    ::umask(before);
    ASSERT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(QFile::permissions(folder + "Neu.mcp").testFlag(QFile::WriteGroup), c.groupWrites);
    QFile::setPermissions(folder, owner | groupReads | QFile::WriteGroup);
  }
}

TEST(ClassFolder, AFolderThatCannotServeIsNamedOnceAndTheUsualFolderIsUsed) {
  struct Case {
    const char* name;
    const char* configured;
    const char* why;
  };
  const Case cases[] = {
      {"not absolute", "schule/klasse3", "ist kein vollständiger Pfad (er muss mit / beginnen)."},
      {"missing", "{tmp}/schule/fehlt", "gibt es nicht."},
      {"a file", "{tmp}/schule/datei", "ist kein Ordner."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarnessOptions options;
    options.classFolder = QString::fromUtf8(c.configured);
    ProgramHarness h(options);
    ASSERT_TRUE(QDir().mkpath(h.TempPath() + "/schule/klasse3"));
    {
      QFile file(h.TempPath() + "/schule/datei");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    h.AddPattern("Haus.mcp", Sample(ekCopy));
    const auto schoolBefore = FolderContents(h.TempPath() + "/schule/");
    TForm1& f = h.Start();
    EXPECT_FALSE(f.EndRequested());
    EXPECT_EQ(f.s.PatternFolder, h.PatternFolder());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    const RecordedMessage& m = h.dialogs.messages[0];
    EXPECT_EQ(m.kind, MsgKind::Warning);
    EXPECT_EQ(m.buttons, (std::vector<MsgButton>{MsgButton::Ok, MsgButton::Help}));
    EXPECT_EQ(m.text, QString::fromUtf8("Der Klassenordner für die Muster\r\r     ") +
                          h.ClassFolder() + "\r\r" + QString::fromUtf8(c.why) +
                          QString::fromUtf8("\r\rZimbalu nimmt stattdessen den Ordner\r\r     ") +
                          h.PatternFolder());
    h.Click(f.sh_Open);
    EXPECT_EQ(f.FileListBox1.Items(), QStringList{"Haus.mcp"});
    EXPECT_EQ(FolderContents(h.TempPath() + "/schule/"), schoolBefore)
        << "nothing is made or written where the configuration points";
  }
}

// The file system answers root's question about reading with yes: only an ordinary user sees a
// folder she may not read (the package test starts the installed program as one).
TEST(ClassFolder, AFolderThatMayNotBeReadCannotServe) {
  if (geteuid() == 0) GTEST_SKIP() << "root may read every folder";
  QTemporaryDir dir;
  const QString locked = dir.path() + QStringLiteral("/klasse");
  ASSERT_TRUE(QDir().mkdir(locked));
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::WriteOwner));
  EXPECT_EQ(CheckClassFolder(locked, LookAtFolder(locked)), ClassFolderFault::Unreadable);
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(CheckClassFolder(locked, LookAtFolder(locked)), ClassFolderFault::None);
}

TEST(ClassFolder, APupilOpensEverythingButHerSaveIsRefusedAndHerDesignKept) {
  HarnessOptions options{.programFolderWritable = false};
  options.classFolder = QStringLiteral("{tmp}/schule/klasse3/");
  options.classFolderWritable = false;
  ProgramHarness h(options);
  MakeClassFolder(h);
  h.AddPattern("Haus.mcp", Sample(ekCopy));
  const QString folder = h.ClassFolder();
  TForm1& f = h.Start();
  ASSERT_EQ(f.s.PatternFolder, folder);
  const auto before = FolderContents(folder);

  OpenPattern(h, "Stern.mcp");
  EXPECT_EQ(f.s.Pattern, Sample(ekCopy));
  h.Click(f.sh_Delete);

  const QString refusal =
      QString::fromUtf8("Das Muster wurde nicht gespeichert.\r\rIn den Klassenordner\r\r     ") +
      folder + "\r\r" + QString::fromUtf8(kOnlyThoseAllowed) +
      QString::fromUtf8("\r(zum Beispiel die Lehrerinnen und Lehrer).");
  // Saved through the dialog, over a name that exists and under a new one.
  for (const char* name : {"Stern", "Mein"}) {
    SCOPED_TRACE(name);
    h.dialogs.messages.clear();
    if (f.s.AppMode != msDesign) EnterTheDesigner(h);
    DrawSomething(h);
    const TPatternRecord design = f.s.Pattern;
    h.dialogs.saveAnswers.push_back(folder + name);
    h.Click(f.sh_ESave);
    ASSERT_EQ(h.dialogs.messages.size(), 1u) << "no overwrite question before the refusal";
    EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(h.dialogs.messages[0].text, refusal);
    EXPECT_EQ(f.s.AppMode, msDesign);
    EXPECT_TRUE(f.s.UnsavedChanges);
    EXPECT_EQ(f.s.Pattern, design);
    EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), kDrawnRed) << "the drawing is still shown";
    EXPECT_EQ(FolderContents(folder), before);
  }

  // Fertig writes under the name remembered from the dialog: refused alike, and the user stays
  // with her design.
  h.dialogs.messages.clear();
  h.Click(f.sh_EFertig);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, refusal);
  EXPECT_EQ(f.s.AppMode, msDesign);
  EXPECT_TRUE(f.s.UnsavedChanges);
  EXPECT_EQ(FolderContents(folder), before);

  // A folder of her own that she may write, chosen in the dialog, takes the design.
  const QString own = h.TempPath() + QStringLiteral("/eigenes/");
  ASSERT_TRUE(QDir().mkpath(own));
  h.dialogs.messages.clear();
  h.dialogs.saveAnswers.push_back(own + "Mein");
  h.Click(f.sh_ESave);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_FALSE(f.s.UnsavedChanges);
  EXPECT_TRUE(QFileInfo::exists(own + "Mein.mcp"));
}

TEST(LockedHome, AnInstalledCopyPaintsWithItsStartersAndSaysWhyNothingIsSaved) {
  ProgramHarness h({.programFolderWritable = false, .homeWritable = false});
  h.AddPattern("Haus.mcp", Sample(ekCopy));
  h.AddPattern("Kette.m18", Sample(ekUpsideDown));
  TForm1& f = h.Start();
  EXPECT_FALSE(f.EndRequested());
  ASSERT_EQ(h.dialogs.messages.size(), 1u) << "no question about a folder that cannot be made";
  const RecordedMessage& m = h.dialogs.messages[0];
  EXPECT_EQ(m.kind, MsgKind::Warning);
  EXPECT_EQ(m.text, QString::fromUtf8("Der Ordner für deine Muster\r\r     ") +
                        h.UserPatternFolder() +
                        QString::fromUtf8("\r\rkann nicht angelegt werden. Eventuell Rechte im "
                                          "Netz prüfen.\r\rDu kannst mit den Mustern malen, die "
                                          "mit Zimbalu gekommen sind;\rneue Muster können nicht "
                                          "gespeichert werden."));
  EXPECT_EQ(f.s.PatternFolder, h.PatternFolder());
  EXPECT_EQ(f.OpenDialog1.initialDir, h.PatternFolder());
  EXPECT_FALSE(QFileInfo::exists(h.UserDataFolder()));

  OpenPattern(h, "Kette.m18");
  EXPECT_EQ(f.s.Pattern, Sample(ekUpsideDown));

  const auto before = FolderContents(h.PatternFolder());
  h.Click(f.sh_Delete);
  h.dialogs.messages.clear();
  DrawAndSave(h, h.PatternFolder(), "Neu");
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text,
            QString::fromUtf8("Das Muster wurde nicht gespeichert.\r\rDer Ordner\r\r     ") +
                h.PatternFolder() +
                QString::fromUtf8("\r\rhält die Muster, die mit Zimbalu gekommen sind;\rdort darf "
                                  "niemand speichern. Ein eigener Ordner für deine\rMuster konnte "
                                  "nicht angelegt werden."));
  EXPECT_TRUE(f.s.UnsavedChanges);
  EXPECT_EQ(f.s.AppMode, msDesign);
  EXPECT_EQ(FolderContents(h.PatternFolder()), before);
}

TEST(LockedHome, AWritableHomeStillGetsTheQuestionAndAFolderOfItsOwn) {
  ProgramHarness h({.programFolderWritable = false});
  h.AddPattern("Haus.mcp", Sample(ekCopy));
  h.dialogs.answers = {MsgButton::Ok};
  TForm1& f = h.Start();
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Information);
  EXPECT_EQ(f.s.PatternFolder, h.UserPatternFolder());
  EXPECT_EQ(f.s.PatternFolderFrom, PatternFolderOrigin::Own);
}

// The configuration files as the desktop's standard places hold them: the user's own wins over
// the system's, and reading them writes nothing.
TEST(SchoolSettings, TheClassFolderIsReadFromTheConfigurationFolders) {
  QTemporaryDir system;
  QTemporaryDir user;
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user.path());
  auto write = [](const QTemporaryDir& dir, const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/zimbalu"));
    QFile file(dir.path() + "/zimbalu/zimbalu.conf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  EXPECT_EQ(ConfiguredClassFolder(), QString()) << "without a file";
  write(system, "# Klassenordner\n[Muster]\nOrdner=/srv/schule/muster\n");
  EXPECT_EQ(ConfiguredClassFolder(), "/srv/schule/muster");
  write(user, "[Muster]\nOrdner=/home/lehrerin/klasse 3a\n");
  EXPECT_EQ(ConfiguredClassFolder(), "/home/lehrerin/klasse 3a") << "the user's file wins";
  write(user, "[Anderes]\nOrdner=/tmp\n");
  EXPECT_EQ(ConfiguredClassFolder(), "/srv/schule/muster") << "only the group Muster counts";
  EXPECT_EQ(QDir(system.path() + "/zimbalu").entryList(QDir::Files), QStringList{"zimbalu.conf"});
  EXPECT_EQ(QDir(user.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"zimbalu"})
      << "nothing is written";
}
