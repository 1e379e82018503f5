// Every screen, walked at four sizes, is exactly the picture recorded for it in screens.sha256
// while the colour marks are off and no key is pressed; and showing the marks or the keyboard's
// focus frame and taking them away again leaves every screen as it was. A change that means to
// change a picture records the screens anew: screen_tour --hashes > tests/program/screens.sha256
#include <QTest>
#include <map>

#include "screen_walk.h"
#include "truth_checks.h"

namespace {

QString Key(int width, int height, const QString& name) {
  return QStringLiteral("%1x%2/%3").arg(width).arg(height).arg(name);
}

}  // namespace

TEST(Screens, EveryScreenIsThePictureRecordedForIt) {
  const std::map<QString, QString> recorded = RecordedScreens();
  ASSERT_FALSE(recorded.empty()) << "screens.sha256 is missing";
  QStringList differing;
  std::size_t walked = 0;
  for (const auto& [width, height] : kWalkSizes)
    WalkEveryScreen(width, height, false, [&](ProgramHarness& h, const QString& name) {
      ++walked;
      const QString key = Key(width, height, name);
      const auto it = recorded.find(key);
      if (it == recorded.end() || it->second != PictureHash(h.Form().Form.Window().Image()))
        differing << key;
    });
  EXPECT_TRUE(differing.isEmpty()) << qPrintable(differing.join(QStringLiteral(", ")));
  EXPECT_EQ(walked, recorded.size());
}

TEST(Screens, MarksAndAFocusFrameShownAndTakenAwayLeaveNothingBehind) {
  const std::map<QString, QString> recorded = RecordedScreens();
  ASSERT_FALSE(recorded.empty()) << "screens.sha256 is missing";
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    QStringList differing;
    WalkEveryScreen(width, height, false, [&](ProgramHarness& h, const QString& name) {
      // F2 twice: the window's surface is as recorded. Tab shows the focus frame over the
      // window, a click on a free spot takes it away: what a person sees is as before.
      FormWidget& window = h.Form().Form;
      window.activateWindow();
      QTest::keyClick(window.windowHandle(), Qt::Key_F2);
      QTest::keyClick(window.windowHandle(), Qt::Key_F2);
      h.ProcessEvents();
      const bool marksGone =
          recorded.at(Key(width, height, name)) == PictureHash(window.Window().Image());
      const QImage seen = window.grab().toImage();
      QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
      h.ProcessEvents();
      const bool frameShown = h.State().FocusShown && window.grab().toImage() != seen;
      QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(width - 1, 0));
      h.ProcessEvents();
      if (!marksGone || !frameShown || h.State().FocusShown || window.grab().toImage() != seen)
        differing << name;
    });
    EXPECT_TRUE(differing.isEmpty())
        << width << "x" << height << ": " << qPrintable(differing.join(QStringLiteral(", ")));
  }
}

TEST(Screens, EveryScreenOfTheWalkIsTheScreenOfItsState) {
  for (const auto& [width, height] : kWalkSizes)
    WalkEveryScreen(width, height, false, [&](ProgramHarness& h, const QString& name) {
      SCOPED_TRACE(testing::Message() << width << "x" << height << " " << name.toStdString());
      EXPECT_TRUE(truth_checks::WindowShowsTheState(h.Form()));
      EXPECT_TRUE(truth_checks::NothingReactsWhereNothingIsDrawn(h.Form()));
      EXPECT_TRUE(truth_checks::CountersAndClockAgree(h.Form()));
    });
}
