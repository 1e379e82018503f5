#include "platform/quit_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

// The one place a signal handler may write to: the pipe's end the loop reads. A handler may do
// almost nothing, so it only writes a byte.
int signalled[2] = {-1, -1};

void Caught(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalled[0], &byte, 1);
}

}  // namespace

void OnQuitSignals(std::function<void()> ending) {
  if (signalled[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalled) != 0)
    return;
  ::fcntl(signalled[0], F_SETFL, O_NONBLOCK);
  // Lives for the whole run, as the handler does.
  auto* notifier = new QSocketNotifier(signalled[1], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, [ending = std::move(ending)] {
    char bytes[16];
    while (::read(signalled[1], bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes)) {
    }
    ending();
  });
  struct sigaction action {};
  action.sa_handler = Caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}
