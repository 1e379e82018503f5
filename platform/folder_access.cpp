#include "platform/folder_access.h"

#include <QFileInfo>

bool IsWritableFolder(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}
