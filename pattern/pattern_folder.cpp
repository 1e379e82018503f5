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
