// Where the pattern files lie: beside a program whose folder may be written, in the user's own
// data folder when the program's folder belongs to the system, with the starter set copied in
// once.
#include "pattern/pattern_folder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "harness.h"
#include "pattern/pattern_storage.h"

namespace {

// A file that cannot be opened reads as an empty array.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same small two-colour art with a different kind for each file, so a loaded record shows
// which file it came from.
TPatternRecord Starter(int kind) {
  return PatternFromArt({"RR.", ".BB", "R.B"}, kind,
                        {{'R', MakeColor(200, 0, 0)}, {'B', MakeColor(0, 0, 200)}});
}

// Listed in name order, the order in which QDir lists them by default, since whole lists are
// compared below.
const QStringList kStarters = {QStringLiteral("Haus.mcp"), QStringLiteral("Kette.mwt")};

// Written into the harness's pattern folder beside the program, from where they are the originals
// to copy.
void AddStarters(ProgramHarness& h) {
  h.AddPattern(kStarters[0], Starter(1));
  h.AddPattern(kStarters[1], Starter(3));
}

// The exact text of the information message that offers to create the user's folder.
QString Question(const QString& folder) {
  return QStringLiteral("Verzeichnis ") + folder +
         QStringLiteral("\r\rnoch nicht vorhanden. Lege es neu an!");
}

}  // namespace

// The decision alone, with the answer to "may this user write there" given, so that it holds
// whoever runs the test (root may write anywhere).
TEST(PatternFolder, BesideTheProgramOnlyWhereItMayBeWritten) {
  struct Case {
    const char* name;
    bool besideExists;
    bool besideWritable;
    bool programWritable;
    bool expectBeside;
  };
  // The Reihen folder beside the program is used when it is writable, whatever the program folder
  // is; when Reihen is missing, the program folder's writability decides, since Reihen would be
  // made there.
  const Case cases[] = {
      {"an unpacked copy", true, true, true, true},
      {"Reihen writable in a locked program folder", true, true, false, true},
      {"an installed copy", true, false, false, false},
      {"a locked Reihen in a writable program folder", true, false, true, false},
      {"no Reihen yet, program folder writable: made beside it", false, false, true, true},
      {"no Reihen, program folder locked", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own temporary tree; only Reihen, or only the program folder, is created,
    // as the case says.
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/lib/zimbalu/");
    const QString beside = program + QStringLiteral("Reihen/");
    ASSERT_TRUE(QDir().mkpath(c.besideExists ? beside : program));
    const QString data = dir.path() + QStringLiteral("/home/.local/share/zimbalu/");
    QStringList asked;
    // The stub records each folder asked about and fails on any other, so the user's data folder
    // is never tested for writability.
    const WritableTest writable = [&](const QString& folder) {
      asked << folder;
      if (folder == beside) return c.besideWritable;
      if (folder == program) return c.programWritable;
      ADD_FAILURE() << "asked about " << folder.toStdString();
      return false;
    };
    EXPECT_EQ(PatternFolderFor(program, data, writable),
              c.expectBeside ? beside : data + QStringLiteral("Reihen/"));
    // Exactly one question, about the folder that would receive the files.
    EXPECT_EQ(asked, QStringList{c.besideExists ? beside : program})
        << "the folder that would be written is the one asked about";
  }
}

TEST(PatternFolder, AnInstalledCopyAsksForTheUsersOwnFolderAndFillsItWithTheStarters) {
  // A locked program folder forces the user's folder; the one Ok answer is queued for the creation
  // question.
  ProgramHarness h({.programFolderWritable = false});
  AddStarters(h);
  h.dialogs.answers = {MsgButton::Ok};
  TForm1& f = h.Start();
  EXPECT_EQ(f.s.PatternFolder, h.UserPatternFolder());
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  const RecordedMessage& m = h.dialogs.messages[0];
  EXPECT_EQ(m.kind, MsgKind::Information);
  EXPECT_EQ(m.text, Question(h.UserPatternFolder()));
  // Ok, Abort and Help with help context 909; after Ok the program keeps running.
  EXPECT_EQ(m.buttons, (std::vector<MsgButton>{MsgButton::Ok, MsgButton::Abort, MsgButton::Help}));
  EXPECT_EQ(m.helpContext, 909);
  EXPECT_FALSE(f.EndRequested());

  // The folder is made and holds exactly the starters, byte for byte the same as the originals and
  // writable by the owner.
  ASSERT_TRUE(QFileInfo(h.UserPatternFolder()).isDir());
  EXPECT_EQ(QDir(h.UserPatternFolder()).entryList(QDir::Files), kStarters);
  for (const QString& name : kStarters) {
    EXPECT_EQ(FileBytes(h.UserPatternFolder() + name), FileBytes(h.PatternFolder() + name))
        << name.toStdString();
    EXPECT_TRUE(QFileInfo(h.UserPatternFolder() + name).permissions() & QFile::WriteOwner)
        << "the user's copy may be changed";
  }
  EXPECT_EQ(QDir(h.PatternFolder()).entryList(QDir::Files), kStarters)
      << "the installed starters stay as they are";

  // Every place that shows or saves patterns works in the user's folder.
  EXPECT_EQ(f.FileListBox1.Folder(), h.UserPatternFolder());
  EXPECT_EQ(f.OpenDialog1.initialDir, h.UserPatternFolder());
  EXPECT_EQ(f.SaveDialog1.initialDir, h.UserPatternFolder());
  // The chooser lists the copies from the user's folder, and loading one gives the same record
  // that was written as a starter.
  h.Click(f.sh_Open);
  EXPECT_EQ(f.s.AppMode, msChoose);
  EXPECT_EQ(f.FileListBox1.Items(), kStarters);
  h.SelectInChooser(kStarters[0]);
  EXPECT_EQ(f.s.Pattern, Starter(1));
}

TEST(PatternFolder, RefusingTheUsersFolderEndsTheProgramAndCreatesNothing) {
  ProgramHarness h({.programFolderWritable = false});
  AddStarters(h);
  // Abort ends the program: one quit request, and since the question comes before anything is
  // made, the user's folder does not exist.
  h.dialogs.answers = {MsgButton::Abort};
  TForm1& f = h.Start();
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, Question(h.UserPatternFolder()));
  EXPECT_TRUE(f.EndRequested());
  EXPECT_EQ(h.quitRequests, 1);
  EXPECT_FALSE(QFileInfo::exists(h.UserPatternFolder()));
}

TEST(PatternFolder, TheStartersAreCopiedOnlyOnceIntoTheUsersFolder) {
  ProgramHarness h({.programFolderWritable = false});
  AddStarters(h);
  // The user's folder from an earlier start: she removed one starter and made a pattern of her
  // own.
  ASSERT_TRUE(QDir().mkpath(h.UserPatternFolder()));
  // Written directly through the storage layer, as an earlier run of the program would have left
  // it.
  ASSERT_TRUE(SavePatternFile(h.UserPatternFolder() + "Eigenes.m18", Starter(4)));
  TForm1& f = h.Start();
  EXPECT_TRUE(h.dialogs.messages.empty()) << "an existing folder is used without a question";
  EXPECT_EQ(f.s.PatternFolder, h.UserPatternFolder());
  // The removed starter is not copied back: the user's own file is the only one there.
  EXPECT_EQ(QDir(h.UserPatternFolder()).entryList(QDir::Files), QStringList{"Eigenes.m18"});
}

TEST(PatternFolder, ALockedProgramFolderWithoutStartersGivesAnEmptyFolderOfTheUsersOwn) {
  // No Reihen beside a locked program: the question still comes, and Ok gives an empty user folder
  // while nothing is made beside the program.
  ProgramHarness h({.createPatternFolder = false, .programFolderWritable = false});
  h.dialogs.answers = {MsgButton::Ok};
  TForm1& f = h.Start();
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, Question(h.UserPatternFolder()));
  EXPECT_FALSE(f.EndRequested());
  EXPECT_TRUE(QFileInfo(h.UserPatternFolder()).isDir());
  EXPECT_TRUE(QDir(h.UserPatternFolder()).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(h.PatternFolder()));
}

TEST(PatternFolder, AWritableCopyKeepsItsPatternsBesideItself) {
  ProgramHarness h;
  AddStarters(h);
  TForm1& f = h.Start();
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(f.s.PatternFolder, h.PatternFolder());
  // With a writable copy the user's data folder is not even created.
  EXPECT_FALSE(QFileInfo::exists(h.UserDataFolder())) << "nothing is written for the user";
}

// The real test of the operating system; as root every folder counts as writable, so the
// locked case is only seen by an ordinary user (the package test starts the installed program
// as one).
TEST(PatternFolder, TheRealWritableTest) {
  QTemporaryDir dir;
  EXPECT_TRUE(IsWritableFolder(dir.path()));
  EXPECT_FALSE(IsWritableFolder(dir.path() + QStringLiteral("/missing")));
  QFile file(dir.path() + QStringLiteral("/file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(IsWritableFolder(file.fileName())) << "a file is no folder";
  const QString locked = dir.path() + QStringLiteral("/locked");
  ASSERT_TRUE(QDir().mkdir(locked));
  // Owner may read and enter but not write; root ignores these bits, so the expected answer
  // depends on whether the effective user id is 0.
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  EXPECT_EQ(IsWritableFolder(locked), geteuid() == 0);
  // Write permission is given back to the owner before the temporary folder is removed.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
