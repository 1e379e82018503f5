#pragma once
// The signals that ask a program to end (SIGTERM when the desktop session ends or the system
// shuts down, SIGHUP when its terminal goes): caught and handed to the message loop, where the
// program may keep what must not be lost before it ends cleanly.
#include <functional>
#include <memory>

class QSocketNotifier;

// While it lives, SIGTERM and SIGHUP call `ending` on the window's thread, once the message loop
// runs; without a loop they wait. One at a time; gone, the signals end the program as before.
class QuitSignals {
 public:
  explicit QuitSignals(std::function<void()> ending);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> ending_;
};
