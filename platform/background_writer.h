#pragma once
// Writing off the window's thread: what the program queues (the results' lines, the design kept
// for recovery) goes, in order, to a thread of its own that writes it piece by piece. A folder
// that hangs holds up that thread alone; the child paints on.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class BackgroundWriter {
 public:
  // Writes a piece (a line, a file's bytes), true when it was written; called on the writer's
  // thread.
  using Append = std::function<bool(const std::string& piece)>;
  explicit BackgroundWriter(Append append);
  // Waits at most a moment for the pieces still queued (the program ends); a write that hangs is
  // left behind, and its thread with it.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues a piece and returns at once.
  void Write(std::string piece);
  // Waits until every piece queued so far was written or given up, at most `patience`; true when
  // none is left.
  bool Flush(std::chrono::milliseconds patience);
  // How many pieces could not be written.
  int Failures() const;

 private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
};
