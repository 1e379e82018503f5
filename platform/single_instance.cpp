#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& folder) {
  const QString dir =
      folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
  // The name of the guard: an acute accent followed by the program's name.
  lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(QString::fromUtf8("´Zimbalu.lock")));
  lock_->setStaleLockTime(0);
}

bool SingleInstance::Acquire() {
  return lock_->tryLock(0);
}
