#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The user's runtime folder. Where there is none (Qt then gives no folder at all, and a bare
// file name would put the lock into whichever folder is current), the user's cache folder.
QString LockFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  QDir().mkpath(cache);
  return cache;
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder) {
  const QString dir = folder.isEmpty() ? LockFolder() : folder;
  // The name of the guard: an acute accent followed by the program's name.
  lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(QString::fromUtf8("´Zimbalu.lock")));
  lock_->setStaleLockTime(0);
}

bool SingleInstance::Acquire() {
  if (lock_->tryLock(0)) return true;
  return lock_->error() != QLockFile::LockFailedError;
}
