#pragma once
// The window's liveliness while the program waits for work off its thread: the longest gap
// between two turns of the event loop (a repeating 10 ms timer), and whether the pointer showed
// the wait. The wait turns the loop every 5 ms or so; tests bound the gap at 100 ms, a margin of
// several times that for a loaded machine and the sanitizers, and time nothing else.
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>

// Counts the turns of the event loop and the longest gap between two of them; notes whether
// the pointer showed the wait at any turn.
class LoopWatch {
 public:
  LoopWatch() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      if (turns_ > 0) longestGap_ = std::max(longestGap_, now - last_);
      last_ = now;
      ++turns_;
      const QCursor* cursor = QGuiApplication::overrideCursor();
      if (cursor != nullptr && cursor->shape() == Qt::WaitCursor) sawBusyCursor_ = true;
    });
    clock_.start();
    timer_.start();
  }
  int Turns() const { return turns_; }
  qint64 LongestGapMs() const { return longestGap_; }
  bool SawBusyCursor() const { return sawBusyCursor_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  int turns_ = 0;
  qint64 last_ = 0;
  qint64 longestGap_ = 0;
  bool sawBusyCursor_ = false;
};
