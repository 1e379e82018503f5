#include "overview/results_reader.h"

#include <QFileInfo>
#include <QMetaObject>
#include <mutex>
#include <thread>

// What the reading threads share with the window's: the receiver, which the reader's end
// takes away under the lock, so that no thread posts to a receiver that is gone.
struct ResultsReader::Shared {
  std::mutex mutex;
  QObject* receiver = nullptr;
  // Touched on the receiver's thread alone.
  Done done;
  unsigned generation = 0;
  bool reading = false;
};

ResultsReader::ResultsReader(QObject* receiver, Done done, ReadFolder read)
    : shared_(std::make_shared<Shared>()), read_(std::move(read)) {
  shared_->receiver = receiver;
  shared_->done = std::move(done);
}

ResultsReader::~ResultsReader() {
  const std::lock_guard lock(shared_->mutex);
  shared_->receiver = nullptr;
  shared_->done = nullptr;
}

void ResultsReader::Start(const QString& folder) {
  const unsigned generation = ++shared_->generation;
  shared_->reading = true;
  std::thread([shared = shared_, read = read_, folder, generation] {
    // Asking whether the folder is there may hang as its reading may.
    const bool found = QFileInfo(folder).isDir();
    auto result = std::make_shared<ResultsFolderRead>(found ? read(folder) : ResultsFolderRead{});
    const std::lock_guard lock(shared->mutex);
    if (!shared->receiver) return;
    QMetaObject::invokeMethod(
        shared->receiver,
        [shared, result, folder, found, generation] {
          // A later read was asked for, or the reader has ended: this one is not shown.
          if (generation != shared->generation || !shared->done) return;
          shared->reading = false;
          shared->done(folder, found, std::move(*result));
        },
        Qt::QueuedConnection);
  }).detach();
}

bool ResultsReader::Reading() const {
  return shared_->reading;
}
