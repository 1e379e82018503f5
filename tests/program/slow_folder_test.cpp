// A pattern folder that answers slowly, or not at all, never freezes the window: the chooser's
// listing runs off the window's thread, the pointer shows the wait after a while, and a folder
// that does not answer is named in a message, after which the program goes on.
//
// The window's liveliness is measured as the longest gap between two turns of its event loop
// (a repeating 10 ms timer) while the chooser opens. The wait turns the loop every 5 ms or so;
// the bound of 100 ms leaves a margin of several times that for a loaded machine and the
// sanitizers, and no test compares a wall-clock time of the whole operation.
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "harness.h"
#include "loop_watch.h"

namespace {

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

// The school's class folder stops answering while the program starts: the start screen shows
// and the window answers throughout; after the wait the folder is named as not answering, and
// the user's own pattern folder serves.
TEST(SlowFolder, AClassFolderThatHangsAtStartHoldsUpNothing) {
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  HarnessOptions options;
  options.classFolder = QStringLiteral("{tmp}/schule/klasse");
  options.lookAtFolder = [released](const QString& folder) {
    released.wait();
    return LookAtFolder(folder);
  };
  options.patience = {.busyCursorAfterMs = 200, .giveUpAfterMs = 1000};
  ProgramHarness h(options);
  QDir().mkpath(h.ClassFolder());
  std::optional<LoopWatch> watch;
  watch.emplace();
  TForm1& f = h.Start();
  EXPECT_GE(watch->Turns(), 20) << "the event loop ran while the folder was looked at";
  EXPECT_LE(watch->LongestGapMs(), 100);
  EXPECT_TRUE(watch->SawBusyCursor());
  watch.reset();
  EXPECT_TRUE(f.Form.isVisible());
  EXPECT_EQ(f.s.AppMode, msStart);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text,
            QStringLiteral("Der Muster-Ordner\r\r     ") + h.ClassFolder() +
                QString::fromUtf8("\r\rantwortet nicht.\r\rVersuche es später noch einmal."));
  EXPECT_EQ(f.s.PatternFolderFrom, PatternFolderOrigin::Own);
  EXPECT_EQ(f.s.PatternFolder, h.PatternFolder());
  release->set_value();
}

// A save into a pattern folder that stops answering: the window answers throughout, the folder
// is named as not answering, and the design stays in the designer, unsaved.
TEST(SlowFolder, ASaveThatHangsLeavesTheDesignUnsavedAndTheWindowAnswering) {
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  HarnessOptions options;
  options.writePattern = [released](const QString&, const TPatternRecord&) {
    released.wait();
    return false;
  };
  options.patience = {.busyCursorAfterMs = 200, .giveUpAfterMs = 1000};
  ProgramHarness h(options);
  TForm1& f = h.Start();
  h.Click(f.sh_design);
  f.s.PaintColor = MakeColor(200, 20, 20);
  h.Click(f.sh_Vorlage, 5, 5);
  ASSERT_TRUE(f.s.UnsavedChanges);
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("haengt"));
  {
    LoopWatch watch;
    h.Click(f.sh_ESave);
    EXPECT_GE(watch.Turns(), 20);
    EXPECT_LE(watch.LongestGapMs(), 100);
    EXPECT_TRUE(watch.SawBusyCursor());
  }
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text,
            QStringLiteral("Der Muster-Ordner\r\r     ") + QDir::cleanPath(h.PatternFolder()) +
                QString::fromUtf8("\r\rantwortet nicht.\r\rVersuche es später noch einmal."));
  EXPECT_EQ(f.s.AppMode, msDesign);
  EXPECT_TRUE(f.s.UnsavedChanges) << "the design is kept, unsaved";
  release->set_value();
}
