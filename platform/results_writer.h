#pragma once
// The results written off the window's thread: lines queued by the program go, in order, to a
// thread of their own that writes them one by one. A results folder that hangs holds up that
// thread alone; the child paints on.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class ResultsWriter {
 public:
  // Writes a line, true when it was written; called on the writer's thread.
  using Append = std::function<bool(const std::string& line)>;
  explicit ResultsWriter(Append append);
  // Waits at most a moment for the lines still queued (the program ends); a write that hangs is
  // left behind, and its thread with it.
  ~ResultsWriter();
  ResultsWriter(const ResultsWriter&) = delete;
  ResultsWriter& operator=(const ResultsWriter&) = delete;

  // Queues a line and returns at once.
  void Write(std::string line);
  // Waits until every line queued so far was written or given up, at most `patience`; true when
  // none is left.
  bool Flush(std::chrono::milliseconds patience);
  // How many lines could not be written.
  int Failures() const;

 private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
};
