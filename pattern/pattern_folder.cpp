/*
 * Decides where pattern files live, checks a configured class folder and words why it cannot be
 * used, and tidies folder paths. The caller passes in the writability test as a WritableTest, so
 * these functions decide nothing about how a folder is actually probed. Folder paths here end with
 * a separator so that file names can be appended directly.
 */
#include "pattern/pattern_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString UserDataFolder() {
  // The appended "/zimbalu/" keeps the separator at the end that later concatenation relies on.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/zimbalu/");
}

QString PatternFolderFor(const QString& programFolder, const QString& userDataFolder,
                         const WritableTest& writable) {
  const QString beside = programFolder + QStringLiteral("Reihen/");
  // An existing Reihen/ must itself be writable. A missing one depends on the program folder,
  // because that is where it would be made.
  const bool besideUsable = QFileInfo(beside).isDir() ? writable(beside) : writable(programFolder);
  return besideUsable ? beside : userDataFolder + QStringLiteral("Reihen/");
}

int CopyStarterPatterns(const QString& starterFolder, const QString& patternFolder) {
  int copied = 0;
  // Only plain files are copied; names are appended to both folders, which is why both paths need
  // their trailing separator.
  for (const QString& name : QDir(starterFolder).entryList(QDir::Files))
    if (QFile::copy(starterFolder + name, patternFolder + name)) {
      // The copy is the user's own pattern: she may change and overwrite it.
      QFile::setPermissions(patternFolder + name, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadGroup | QFile::ReadOther);
      ++copied;
    }
  return copied;
}

ClassFolderFault CheckClassFolder(const QString& folder, const FolderLooks& looks) {
  // The checks run in this order, and the first one that fails is the fault reported.
  if (!QFileInfo(folder).isAbsolute()) return ClassFolderFault::NotAbsolute;
  if (!looks.exists) return ClassFolderFault::Missing;
  if (!looks.isFolder) return ClassFolderFault::NotAFolder;
  // Listing needs the right to read the folder, opening its files the right to pass through it.
  if (!looks.readable || !looks.passable) return ClassFolderFault::Unreadable;
  return ClassFolderFault::None;
}

QString ClassFolderFaultMessage(const QString& folder, ClassFolderFault fault,
                                const QString& usedInstead) {
  const char* why = "";
  switch (fault) {
    case ClassFolderFault::NotAbsolute:
      why = QT_TRANSLATE_NOOP("Folders", "ist kein vollständiger Pfad (er muss mit / beginnen).");
      break;
    case ClassFolderFault::Missing:
      why = QT_TRANSLATE_NOOP("Folders", "gibt es nicht.");
      break;
    case ClassFolderFault::NotAFolder:
      why = QT_TRANSLATE_NOOP("Folders", "ist kein Ordner.");
      break;
    case ClassFolderFault::Unreadable:
      why = QT_TRANSLATE_NOOP("Folders", "darf nicht gelesen werden.");
      break;
    case ClassFolderFault::None:
      break;
  }
  //: %1 the class folder, %2 why it cannot serve, %3 the folder used instead
  return QCoreApplication::translate(
             "Folders",
             "Der Klassenordner für die Muster\r\r     %1\r\r%2\r\rZimbalu nimmt "
             "stattdessen den Ordner\r\r     %3")
      .arg(folder, QCoreApplication::translate("Folders", why), usedInstead);
}

QString AsFolderPath(const QString& folder) {
  // cleanPath drops a trailing separator except on the root, so "a/b/../c/" becomes "a/c" and then
  // "a/c/", while "/" stays "/".
  const QString clean = QDir::cleanPath(folder);
  return clean.endsWith(u'/') ? clean : clean + u'/';
}

bool FolderCanBeMade(const QString& folder, const WritableTest& writable) {
  QString existing = QDir::cleanPath(folder);
  // This walks up the path until a part exists or the root is reached. For example, for
  // /home/x/new/deep with only /home/x present, the walk stops at /home/x.
  while (!QFileInfo::exists(existing) && existing != QDir::rootPath())
    existing = QFileInfo(existing).path();
  // A file standing where a parent folder would be fails the isDir test, so the answer is false.
  return QFileInfo(existing).isDir() && writable(AsFolderPath(existing));
}
