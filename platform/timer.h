/*
 * Wraps a QTimer that fires every 1000 ms once started; each timeout calls onTick only if it is
 * set.
 */
#pragma once
// A one-second timer of the message loop.
#include <QTimer>
#include <functional>

class Timer {
 public:
  Timer() {
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (onTick) onTick();
    });
  }
  void Start() { timer_.start(); }
  void Stop() { timer_.stop(); }
  bool Running() const { return timer_.isActive(); }
  std::function<void()> onTick;

 private:
  QTimer timer_;
};
