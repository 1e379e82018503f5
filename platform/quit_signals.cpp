#include "platform/quit_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

// The one place a signal handler may write to: the end of a socket pair that the loop reads. A
// handler may do almost nothing, so it only writes a byte.
int signalled[2] = {-1, -1};

void Caught(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalled[0], &byte, 1);
}

void Handle(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> ending) : ending_(std::move(ending)) {
  if (signalled[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalled) != 0)
    return;
  ::fcntl(signalled[0], F_SETFL, O_NONBLOCK);
  notifier_ = std::make_unique<QSocketNotifier>(signalled[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[16];
    while (::read(signalled[1], bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes)) {
    }
    ending_();
  });
  Handle(Caught);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  Handle(SIG_DFL);
  notifier_.reset();
  ::close(signalled[0]);
  ::close(signalled[1]);
  signalled[0] = signalled[1] = -1;
}
