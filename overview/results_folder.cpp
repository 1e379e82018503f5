/*
 * Adds to what ReadResultsFolder reports the "*.csv" files this user may not read. They are merged
 * into its unreadable list without duplicates, and the whole list is then sorted by name.
 */
#include "overview/results_folder.h"

#include <QDir>
#include <QFileInfo>

QStringList UnreadableResultsFiles(const QString& folder) {
  const QDir dir(folder);
  QStringList unreadable;
  for (const QString& name : dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
    if (!QFileInfo(dir.filePath(name)).isReadable()) unreadable << name;
  return unreadable;
}

ResultsFolderRead ReadResultsFolderNamingAll(const QString& folder) {
  ResultsFolderRead read = ReadResultsFolder(folder);
  for (const QString& name : UnreadableResultsFiles(folder))
    if (!read.unreadable.contains(name)) read.unreadable << name;
  // Sorted after merging, because the names appended here would otherwise all come last.
  read.unreadable.sort();
  return read;
}
