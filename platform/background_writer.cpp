/*
 * Queues pieces under one mutex and hands them to a detached thread, which calls the append
 * function on each in order. The queue is held by a shared pointer that the thread also owns, so
 * it lives on if the writer is destroyed while a write is still running. Flush waits on the same
 * condition variable that the thread signals after each piece.
 */
#include "platform/background_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Shared by the program and the writer's thread, which may outlive the writer when a write hangs.
struct BackgroundWriter::Queue {
  Append append;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> pieces;
  bool writing = false;
  bool closed = false;
  int failures = 0;
};

BackgroundWriter::BackgroundWriter(Append append) : queue_(std::make_shared<Queue>()) {
  queue_->append = std::move(append);
  std::thread([q = queue_] {
    std::unique_lock lock(q->mutex);
    for (;;) {
      q->changed.wait(lock, [&q] { return q->closed || !q->pieces.empty(); });
      // Woken with the queue empty means closed. A closed queue is still drained, so the thread
      // ends only once every piece has been taken.
      if (q->pieces.empty()) return;
      const std::string piece = std::move(q->pieces.front());
      q->pieces.pop_front();
      q->writing = true;
      // The lock is released during the write, so Write and Flush never wait on a slow folder.
      lock.unlock();
      const bool written = q->append(piece);
      lock.lock();
      q->writing = false;
      if (!written) ++q->failures;
      q->changed.notify_all();
    }
  }).detach();
}

BackgroundWriter::~BackgroundWriter() {
  Flush(std::chrono::seconds(2));
  std::lock_guard lock(queue_->mutex);
  queue_->closed = true;
  queue_->changed.notify_all();
}

void BackgroundWriter::Write(std::string piece) {
  std::lock_guard lock(queue_->mutex);
  queue_->pieces.push_back(std::move(piece));
  queue_->changed.notify_all();
}

bool BackgroundWriter::Flush(std::chrono::milliseconds patience) {
  std::unique_lock lock(queue_->mutex);
  return queue_->changed.wait_for(lock, patience,
                                  [this] { return queue_->pieces.empty() && !queue_->writing; });
}

int BackgroundWriter::Failures() const {
  std::lock_guard lock(queue_->mutex);
  return queue_->failures;
}
