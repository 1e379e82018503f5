// A pattern folder that answers slowly, or not at all, never freezes the window: the chooser's
// listing runs off the window's thread, the pointer shows the wait after a while, and a folder
// that does not answer is named in a message, after which the program goes on.
//
// The window's liveliness is measured as the longest gap between two turns of its event loop
// (a repeating 10 ms timer) while the chooser opens. The wait turns the loop every 5 ms or so;
// the bound of 100 ms leaves a margin of several times that for a loaded machine and the
// sanitizers, and no test compares a wall-clock time of the whole operation.
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "harness.h"

namespace {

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

const QString kNames[] = {QStringLiteral("a.mcp"), QStringLiteral("b.msp")};

}  // namespace

TEST(SlowFolder, ASlowListingKeepsTheWindowAnsweringAndShowsTheWait) {
  HarnessOptions options;
  // Longer than the second after which the pointer shows the wait.
  options.listFolder = [](const QString&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    return QStringList{kNames[0], kNames[1]};
  };
  ProgramHarness h(options);
  TForm1& f = h.Start();
  LoopWatch watch;
  h.Click(f.sh_Open);
  EXPECT_GE(watch.Turns(), 20) << "the event loop ran while the folder was listed";
  EXPECT_LE(watch.LongestGapMs(), 100);
  EXPECT_TRUE(watch.SawBusyCursor());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is itself again";
  EXPECT_EQ(f.s.AppMode, msChoose);
  EXPECT_EQ(f.FileListBox1.Items(), (QStringList{kNames[0], kNames[1]}));
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(SlowFolder, AFolderThatDoesNotAnswerIsNamedAndTheProgramGoesOn) {
  // The listing hangs until the test lets it go; it owns what it waits for, so it may outlive
  // the wait that gave up on it.
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  auto answering = std::make_shared<std::atomic<bool>>(false);
  HarnessOptions options;
  options.listFolder = [released, answering](const QString&) {
    if (!*answering) released.wait();
    return QStringList{kNames[0]};
  };
  // Shortened from one and ten seconds, to keep the test short.
  options.patience = {.busyCursorAfterMs = 200, .giveUpAfterMs = 1000};
  ProgramHarness h(options);
  TForm1& f = h.Start();
  {
    LoopWatch watch;
    h.Click(f.sh_Open);
    EXPECT_GE(watch.Turns(), 20);
    EXPECT_LE(watch.LongestGapMs(), 100);
    EXPECT_TRUE(watch.SawBusyCursor());
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  const RecordedMessage& m = h.dialogs.messages[0];
  EXPECT_EQ(m.kind, MsgKind::Warning);
  EXPECT_EQ(m.text, QStringLiteral("Der Muster-Ordner\r\r     ") + h.PatternFolder() +
                        QString::fromUtf8("\r\rantwortet nicht.\r\rVersuche es später noch "
                                          "einmal."));
  EXPECT_EQ(f.s.AppMode, msChoose);
  EXPECT_TRUE(f.FileListBox1.Items().isEmpty());
  EXPECT_TRUE(f.FileListBox1.Visible());

  // The chooser answers its buttons: with no pattern to return to, Abbruch ends the program.
  h.Click(f.sh_EEsc);
  EXPECT_TRUE(f.EndRequested());
  // The listing that was given up on may end now.
  *answering = true;
  release->set_value();
}
