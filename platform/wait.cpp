#include "platform/wait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>

namespace {

// Work that ends within this time is waited for as a direct call would be.
constexpr std::chrono::milliseconds kQuietWait{20};
// How long the window's events wait between two turns at most, besides the time their handling
// takes.
constexpr std::chrono::milliseconds kTurn{5};

}  // namespace

bool WaitForWork(const std::function<bool(std::chrono::milliseconds)>& ready,
                 const Patience& patience) {
  if (ready(kQuietWait)) return true;
  QElapsedTimer clock;
  clock.start();
  bool busyCursor = false;
  bool done = false;
  while (!done && clock.elapsed() < patience.giveUpAfterMs) {
    if (!busyCursor && clock.elapsed() >= patience.busyCursorAfterMs) {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      busyCursor = true;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    done = ready(kTurn);
  }
  if (busyCursor) QGuiApplication::restoreOverrideCursor();
  return done;
}
