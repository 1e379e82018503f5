#include "platform/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>

void WaitWithMessages(std::uint16_t ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() <= ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
}
