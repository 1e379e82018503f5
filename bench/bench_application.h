#pragma once
// Google Benchmark owns main(); the widgets need one application. Whichever group of benchmarks
// runs first makes it, headless, and it is closed at exit so that everything it holds is
// released.
#include <QApplication>
#include <cstdlib>

inline void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "zimbalu_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* application = new QApplication(argc, argv);
  std::atexit([] { delete application; });
}
