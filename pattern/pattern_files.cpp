#include "pattern/pattern_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/solution.h"
#include "form/main_form.h"
#include "pattern/pattern_storage.h"
#include "pattern/slow_folder.h"
#include "platform/off_thread.h"

namespace {

// Why a pattern cannot be stored in a pattern folder that this user may not write.
QString WhyNotStored(const AppState& s) {
  const QString& folder = s.PatternFolder;
  switch (s.PatternFolderFrom) {
    case PatternFolderOrigin::Class:
      return QCoreApplication::translate(
                 "Patterns",
                 "Das Muster wurde nicht gespeichert.\r\rIn den Klassenordner\r\r     %1\r\r"
                 "dürfen nur die speichern, die dazu berechtigt sind\r"
                 "(zum Beispiel die Lehrerinnen und Lehrer).")
          .arg(folder);
    case PatternFolderOrigin::Shipped:
      return QCoreApplication::translate(
                 "Patterns",
                 "Das Muster wurde nicht gespeichert.\r\rDer Ordner\r\r     %1\r\r"
                 "hält die Muster, die mit Zimbalu gekommen sind;\r"
                 "dort darf niemand speichern. Ein eigener Ordner für deine\r"
                 "Muster konnte nicht angelegt werden.")
          .arg(folder);
    case PatternFolderOrigin::Own:
      break;
  }
  return QCoreApplication::translate(
             "Patterns",
             "Das Muster wurde nicht gespeichert.\r\rIn den Ordner\r\r     %1\r\r"
             "dürfen nur die speichern, die dazu berechtigt sind.")
      .arg(folder);
}

// What a write needs to know of its folder and its file, learnt off the window's thread: the
// folder may lie on a network that hangs.
struct TargetLooks {
  bool folderWritable = false;
  bool exists = false;
  bool writable = false;
  QString owner;
};

TargetLooks LookAtTarget(const QString& path, const WritableTest& folderWritable) {
  const QFileInfo target(path);
  return {folderWritable(target.absolutePath()), target.exists(), target.isWritable(),
          target.owner()};
}

// A pattern written into a folder whose group may write it (the teachers of a class folder)
// stays the group's to change: every teacher may change every teacher's pattern, whatever the
// umask made of the file.
void ShareWithTheFoldersGroup(const QString& path) {
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.permission(QFileDevice::WriteGroup)) return;
  QFile::setPermissions(
      path, QFile::permissions(path) | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
}

// Why a pattern could not be written: where the file is another's and may not be changed, whose.
QString WhyNotWritten(const QString& path, const TargetLooks& looks) {
  if (looks.exists && !looks.writable && !looks.owner.isEmpty())
    return QCoreApplication::translate(
               "Patterns",
               "Fehler beim Schreiben der Datei \r\r     %1\r\rDie Datei gehört "
               "%2 und darf nur von ihr oder ihm geändert werden.")
        .arg(path, looks.owner);
  return QCoreApplication::translate("Patterns", "Fehler beim Schreiben der Datei \r\r     %1")
      .arg(path);
}

}  // namespace

void WritePatternFile(TForm1& f, const QString& chosenPath, bool askBeforeOverwrite) {
  AppState& s = f.s;
  const TExerciseKind kind = KindOrCopy(s.Pattern.Kind);
  const PatternFileTarget target = PatternTargetFor(chosenPath, kind);
  const QString folder = QFileInfo(target.path).absolutePath();
  const std::optional<TargetLooks> looks = RunOffThread<TargetLooks>(
      [path = target.path, writable = f.writable] { return LookAtTarget(path, writable); },
      f.patience);
  if (!looks) {
    SayFolderDoesNotAnswer(f, folder);
    return;
  }
  // A pattern folder that this user may not write (a pupil's in the class folder, the starter
  // patterns where they were installed) is not written to: she is told why, and nothing changes.
  if (QDir(folder) == QDir(s.PatternFolder) && !looks->folderWritable) {
    f.dialogs.Message(MsgKind::Warning, WhyNotStored(s), {MsgButton::Ok, MsgButton::Help}, 900);
    return;
  }
  TPatternRecord& p = s.Pattern;
  PrepareRecordForWriting(p, s.Geo.ColCount, s.Geo.RowCount);
  s.PatternName = target.name;
  if (askBeforeOverwrite && looks->exists) {
    // The question names the file: with the kind's extension it may not be the one typed.
    const MsgButton answer = f.dialogs.Message(
        MsgKind::Information,
        QCoreApplication::translate("Patterns",
                                    "Datei schon vorhanden!\r\rSoll ich sie überschreiben?\r\r%1")
            .arg(target.name),
        {MsgButton::Ok, MsgButton::Abort, MsgButton::Help}, 909);
    if (answer != MsgButton::Ok) return;
  }
  // Written off the window's thread too: a save into a folder that hangs leaves the design as it
  // is, unsaved, with the message why.
  const bool share = s.PatternFolderFrom == PatternFolderOrigin::Class;
  const std::optional<bool> written = RunOffThread<bool>(
      [path = target.path, record = p, write = f.writePattern, share] {
        const bool done = write ? write(path, record) : SavePatternFile(path, record);
        if (done && share) ShareWithTheFoldersGroup(path);
        return done;
      },
      f.patience);
  if (!written) {
    SayFolderDoesNotAnswer(f, folder);
    return;
  }
  if (!*written) {
    f.dialogs.Message(MsgKind::Warning, WhyNotWritten(target.path, *looks),
                      {MsgButton::Ok, MsgButton::Help}, 900);
    return;
  }
  s.UnsavedChanges = false;
  s.DesignFile = target.path;
  KeepDesignToReturnTo(s);
  s.ExerciseKind = kind;
}

bool LoadPatternFile(TForm1& f, const QString& path, const QString& shownName, LoadSource from) {
  AppState& s = f.s;
  const std::optional<std::optional<TPatternRecord>> answered = ReadPatternPatiently(f, path);
  const std::optional<TPatternRecord> read = answered.value_or(std::nullopt);
  if (!read) {
    ClearPattern(s.Pattern);
    // The name line names what is shown: an empty grid is no longer the pattern named before.
    s.PatternName.clear();
    // A folder that did not answer has been named already.
    if (answered)
      f.dialogs.Message(
          MsgKind::Warning,
          QCoreApplication::translate("Patterns", "Fehler beim Lesen der Datei \r\r     %1")
              .arg(shownName),
          {MsgButton::Ok, MsgButton::Help}, 900);
    if (from == LoadSource::Chooser) f.FileListBox1.SetItemIndex(-1);
    return false;
  }
  TakePattern(s, *read, PatternNameOf(path), from);
  return true;
}

void TakePattern(AppState& s, const TPatternRecord& read, const QString& name, LoadSource from) {
  s.Pattern = read;
  s.ExerciseKind = static_cast<TExerciseKind>(s.Pattern.Kind);
  s.PatternName = name;
  // The designer draws on the pattern's own counts, which may lie beyond the size bar's 5..20;
  // a continue pattern is drawn as its motif.
  if (from == LoadSource::Designer) {
    s.Geo.ColCount = s.Pattern.Columns;
    s.Geo.RowCount = s.Pattern.Rows;
    if (s.Pattern.Kind == ekContinue) NarrowToMotif(s);
  }
}
