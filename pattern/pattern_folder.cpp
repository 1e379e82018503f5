#include "pattern/pattern_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/zimbalu/");
}

QString PatternFolderFor(const QString& programFolder, const QString& userDataFolder,
                         const WritableTest& writable) {
  const QString beside = programFolder + QStringLiteral("Reihen/");
  const bool besideUsable = QFileInfo(beside).isDir() ? writable(beside) : writable(programFolder);
  return besideUsable ? beside : userDataFolder + QStringLiteral("Reihen/");
}

int CopyStarterPatterns(const QString& starterFolder, const QString& patternFolder) {
  int copied = 0;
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
      why = "ist kein vollständiger Pfad (er muss mit / beginnen).";
      break;
    case ClassFolderFault::Missing:
      why = "gibt es nicht.";
      break;
    case ClassFolderFault::NotAFolder:
      why = "ist kein Ordner.";
      break;
    case ClassFolderFault::Unreadable:
      why = "darf nicht gelesen werden.";
      break;
    case ClassFolderFault::None:
      break;
  }
  return QString::fromUtf8("Der Klassenordner für die Muster\r\r     ") + folder +
         QStringLiteral("\r\r") + QString::fromUtf8(why) +
         QString::fromUtf8("\r\rZimbalu nimmt stattdessen den Ordner\r\r     ") + usedInstead;
}

QString AsFolderPath(const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  return clean.endsWith(u'/') ? clean : clean + u'/';
}

bool FolderCanBeMade(const QString& folder, const WritableTest& writable) {
  QString existing = QDir::cleanPath(folder);
  while (!QFileInfo::exists(existing) && existing != QDir::rootPath())
    existing = QFileInfo(existing).path();
  return QFileInfo(existing).isDir() && writable(AsFolderPath(existing));
}
