/*
 * Answers questions about a folder through QFileInfo and QDir: whether it is writable, a single
 * look at its existence and permissions, and a case-insensitive, locale-aware sorted list of its
 * files.
 */
#include "platform/folder_access.h"

#include <QDir>
#include <QFileInfo>

bool IsWritableFolder(const QString& folder) {
  const QFileInfo info(folder);
  // A path that does not exist fails isDir, so it counts as not writable.
  return info.isDir() && info.isWritable();
}

FolderLooks LookAtFolder(const QString& folder) {
  const QFileInfo info(folder);
  return {info.exists(), info.isDir(), info.isReadable(), info.isExecutable()};
}

QStringList ListOrdinaryFiles(const QString& folder) {
  QStringList names;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(
           QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware))
    if (entry.isFile()) names << entry.fileName();
  return names;
}
