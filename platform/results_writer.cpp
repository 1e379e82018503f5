/*
 * Lines go through a deque guarded by one mutex to a detached thread that appends them one at a
 * time with the Append callback; the condition variable wakes that thread on a new line or on
 * close, and wakes Flush when a write ends.
 */
#include "platform/results_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Shared by the program and the writer's thread, which may outlive the writer when a write hangs.
struct ResultsWriter::Queue {
  Append append;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> lines;
  bool writing = false;
  bool closed = false;
  int failures = 0;
};

ResultsWriter::ResultsWriter(Append append) : queue_(std::make_shared<Queue>()) {
  queue_->append = std::move(append);
  std::thread([q = queue_] {
    std::unique_lock lock(q->mutex);
    for (;;) {
      q->changed.wait(lock, [&q] { return q->closed || !q->lines.empty(); });
      // Reached with no lines only once closed, so lines queued before closing are still written.
      if (q->lines.empty()) return;
      const std::string line = std::move(q->lines.front());
      q->lines.pop_front();
      q->writing = true;
      // Unlocked during the write, so Write and Flush do not wait on a slow folder; writing tells
      // Flush that a line is still in progress after the queue is empty.
      lock.unlock();
      const bool written = q->append(line);
      lock.lock();
      q->writing = false;
      if (!written) ++q->failures;
      q->changed.notify_all();
    }
  }).detach();
}

ResultsWriter::~ResultsWriter() {
  Flush(std::chrono::seconds(2));
  std::lock_guard lock(queue_->mutex);
  queue_->closed = true;
  queue_->changed.notify_all();
}

void ResultsWriter::Write(std::string line) {
  std::lock_guard lock(queue_->mutex);
  queue_->lines.push_back(std::move(line));
  queue_->changed.notify_all();
}

bool ResultsWriter::Flush(std::chrono::milliseconds patience) {
  std::unique_lock lock(queue_->mutex);
  return queue_->changed.wait_for(lock, patience,
                                  [this] { return queue_->lines.empty() && !queue_->writing; });
}

int ResultsWriter::Failures() const {
  std::lock_guard lock(queue_->mutex);
  return queue_->failures;
}
