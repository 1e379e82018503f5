// What reaches the window from outside the program's own road: keys pressed while the chooser's
// list is hidden never change the pattern, and a close request of the window system (Alt+F4, the
// window manager's close) asks as the end button asks, after the designer's question.
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "designer_checks.h"
#include "exercise_checks.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

const char* const kAskToEnd = "Willst du wirklich\raufhören?\r";

TPatternRecord Haus() {
  return PatternFromArt({"..r..", ".rrr.", "bbbbb", "b.b.b", "bbbbb"}, ekCopy,
                        {{'r', kRed}, {'b', kBlue}});
}

TPatternRecord Herz() {
  return PatternFromArt({".r.r.", "rrrrr", "rrrrr", ".rrr.", "..r.."}, ekCopy, {{'r', kRed}});
}

// The window is the active one, as on a desktop, so keys go to whatever has the focus.
void Activate(ProgramHarness& h) {
  h.Form().Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Form().Form));
}

QStringList Texts(ProgramHarness& h) {
  QStringList texts;
  for (const RecordedMessage& m : h.dialogs.messages) texts << m.text;
  return texts;
}

}  // namespace

TEST(WindowKeys, KeysNeverSwapThePatternOfAnExercise) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  h.AddPattern(QStringLiteral("Herz.mcp"), Herz());
  TForm1& f = h.Start();
  Activate(h);
  // The entry is chosen with a click, which gives the list the keyboard focus.
  h.Click(f.sh_Open);
  f.FileListBox1.Widget().setFocus(Qt::MouseFocusReason);
  h.SelectInChooser(QStringLiteral("Haus.mcp"));
  ASSERT_EQ(QApplication::focusWidget(), &f.FileListBox1.Widget());
  h.Click(f.sh_EFertig);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
  f.s.PaintColor = kRed;
  h.ClickPaintCell(2, 0);
  const TPatternRecord pattern = f.s.Pattern;
  const QImage templateBefore = WindowPart(h, QRect(0, 0, f.s.Geo.W / 2, f.s.Geo.H - 140));

  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_H,
                            Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Space})
    QTest::keyClick(f.Form.windowHandle(), key);
  h.ProcessEvents();

  EXPECT_NE(QApplication::focusWidget(), &f.FileListBox1.Widget());
  EXPECT_EQ(f.s.Pattern, pattern);
  EXPECT_EQ(f.s.PatternName, QStringLiteral("Haus.mcp"));
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(WindowPart(h, QRect(0, 0, f.s.Geo.W / 2, f.s.Geo.H - 140)), templateBefore);
  EXPECT_EQ(f.s.Exercise.RightCount, 1u);

  // Even a selection that moves in the hidden list (a key that reached it all the same) leaves
  // the exercise alone: only the chooser's own road changes the pattern.
  f.FileListBox1.SetItemIndex(1);
  h.ProcessEvents();
  EXPECT_EQ(f.s.Pattern, pattern);
  EXPECT_EQ(WindowPart(h, QRect(0, 0, f.s.Geo.W / 2, f.s.Geo.H - 140)), templateBefore);
}

TEST(WindowKeys, EscapeIsTheAbbruchButtonWhereOneIsShownAndNothingElsewhere) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  h.AddPattern(QStringLiteral("Herz.mcp"), Herz());
  TForm1& f = h.Start();
  Activate(h);
  auto escape = [&] {
    QTest::keyClick(f.Form.windowHandle(), Qt::Key_Escape);
    h.ProcessEvents();
  };
  h.Click(f.sh_Open);
  h.SelectInChooser(QStringLiteral("Haus.mcp"));
  h.Click(f.sh_EFertig);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
  f.s.PaintColor = kRed;
  h.ClickPaintCell(2, 0);

  // Painting: the row shows "Abbrechen", no "Abbruch"; Escape leaves the painting as it is.
  escape();
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.Exercise.RightCount, 1u);

  // "Abbrechen" leads to the done screen; from there the chooser, with the list holding the
  // focus: Escape returns to the pattern shown before.
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  h.Click(f.sh_Open);
  f.FileListBox1.Widget().setFocus(Qt::MouseFocusReason);
  h.SelectInChooser(QStringLiteral("Herz.mcp"));
  escape();
  EXPECT_NE(f.s.AppMode, msChoose);
  EXPECT_EQ(f.s.PatternName, QStringLiteral("Haus.mcp"));

  // The designer with a cell drawn: Escape asks before anything is lost, as the button does.
  if (f.s.AppMode == msPainting) h.Click(f.sh_Delete);
  EnterTheDesigner(h);
  f.s.PaintColor = kRed;
  DrawCell(h, 1, 1);
  h.dialogs.answers.push_back(MsgButton::Abort);
  escape();
  EXPECT_EQ(Texts(h), QStringList{QString::fromUtf8(kAskToSaveText)});
  EXPECT_EQ(f.s.AppMode, msDesign);
  EXPECT_EQ(TemplateCellOnWindow(h, 1, 1), kRed);
}

TEST(WindowClose, ACloseRequestAsksAsTheEndButtonAsks) {
  for (const MsgButton answer : {MsgButton::No, MsgButton::Yes}) {
    SCOPED_TRACE(answer == MsgButton::Yes ? "yes" : "no");
    ProgramHarness h;
    TForm1& f = h.Start();
    h.dialogs.answers.push_back(answer);
    const bool closed = f.Form.close();
    h.ProcessEvents();
    EXPECT_EQ(Texts(h), QStringList{QString::fromUtf8(kAskToEnd)});
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(closed, answer == MsgButton::Yes);
    EXPECT_EQ(f.Form.isVisible(), answer == MsgButton::No);
    EXPECT_EQ(f.EndRequested(), answer == MsgButton::Yes);
  }
}

TEST(WindowClose, InTheDesignerUnsavedChangesAreAskedAboutFirst) {
  struct Case {
    const char* name;
    std::vector<MsgButton> answers;
    std::optional<QString> saveAs;
    QStringList asked;
    bool closed;
  };
  const QString save = QString::fromUtf8(kAskToSaveText);
  const QString end = QString::fromUtf8(kAskToEnd);
  const Case cases[] = {
      {"abort: stays", {MsgButton::Abort}, std::nullopt, {save}, false},
      {"no, then no", {MsgButton::No, MsgButton::No}, std::nullopt, {save, end}, false},
      {"no, then yes", {MsgButton::No, MsgButton::Yes}, std::nullopt, {save, end}, true},
      {"yes, save cancelled: stays", {MsgButton::Yes}, std::nullopt, {save}, false},
      {"yes, saved, then yes",
       {MsgButton::Yes, MsgButton::Yes},
       QStringLiteral("neu"),
       {save, end},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    f.s.PaintColor = kRed;
    DrawCell(h, 1, 1);
    h.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    h.dialogs.saveAnswers.push_back(c.saveAs ? std::optional(h.PatternFolder() + *c.saveAs)
                                             : std::nullopt);
    EXPECT_EQ(f.Form.close(), c.closed);
    EXPECT_EQ(Texts(h), c.asked);
    EXPECT_EQ(f.EndRequested(), c.closed);
    EXPECT_EQ(QFileInfo::exists(h.PatternFolder() + QStringLiteral("neu.mcp")),
              c.saveAs.has_value());
    if (!c.closed) {
      // Still unsaved: the next Abbruch or close asks again.
      EXPECT_EQ(f.s.UnsavedChanges, !c.saveAs);
      EXPECT_EQ(f.s.AppMode, msDesign);
      EXPECT_EQ(TemplateCellOnWindow(h, 1, 1), kRed);
    }
  }
}

TEST(WindowClose, TheEndButtonsQuitClosesTheWindowWithoutAskingAgain) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.dialogs.answers.push_back(MsgButton::Yes);
  h.Click(f.sh_Ende);
  ASSERT_TRUE(f.EndRequested());
  // Ending the application closes its windows; the question was answered already.
  EXPECT_TRUE(f.Form.close());
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
}
