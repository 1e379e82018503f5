#pragma once
// Keeps a second copy of the program from running for the same user. The lock lives in the
// user's runtime folder, so another user's lock never blocks; a lock left by a process that
// died is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
 public:
  // folder: where the lock file lies; empty for the user's runtime folder, or, where there is
  // none, the user's cache folder.
  explicit SingleInstance(const QString& folder = {});
  // False only when another running copy holds the guard. When the lock cannot be made for
  // another reason (its folder is missing or not writable), the program runs without the guard.
  bool Acquire();

 private:
  std::unique_ptr<QLockFile> lock_;
};
