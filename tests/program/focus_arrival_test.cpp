// Where the keyboard's frame stands when a screen is reached. Once a key was used it stays, from
// screen to screen, and each new screen shows it at once on its main thing, so a child never has
// to press Tab to find it: Öffnen, the chooser's list with a name selected, the kind chosen,
// Fertig once a kind is chosen, the template's cell, "Noch einmal", the first swatch, the repeat
// bar. Reached by the mouse, a screen shows no frame; the first Tab shows it on the main thing.
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "core/palette.h"
#include "designer_checks.h"
#include "exercise_checks.h"
#include "screen/keyboard_focus.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

using P = FocusPlace;

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

// A house to copy, listed first, and a heart to mirror.
void AddPatterns(ProgramHarness& h) {
  h.AddPattern(QStringLiteral("A-Haus.mcp"),
               PatternFromArt({"..r..", ".rrr.", "bbbbb", "b.b.b", "bbbbb"}, ekCopy,
                              {{'r', kRed}, {'b', kBlue}}));
  h.AddPattern(
      QStringLiteral("B-Herz.msp"),
      PatternFromArt({".r.r.", "rrrrr", "rrrrr", ".rrr.", "..r.."}, ekMirror, {{'r', kRed}}));
}

TForm1& StartActive(ProgramHarness& h) {
  AddPatterns(h);
  TForm1& f = h.Start();
  f.Timer1.onTick = nullptr;
  f.Form.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&f.Form));
  return f;
}

void Key(ProgramHarness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(h.Form().Form.windowHandle(), key, modifiers);
  h.ProcessEvents();
}

void TabTo(ProgramHarness& h, FocusPlace place) {
  for (int i = 0; i < 30 && !(h.State().FocusShown && h.State().Focus == place); ++i)
    Key(h, Qt::Key_Tab);
  ASSERT_EQ(h.State().Focus, place) << "not reached by Tab";
}

QRect CellRect(const Shape& grid, const TGeometry& g, TCellCursor at) {
  return {grid.Left() + at.c * g.CellW, grid.Top() + at.r * g.CellH, g.CellW, g.CellH};
}

// The frame the window shows: the place's rectangle first, then its cursor's cell or swatch.
std::vector<QRect> FrameOf(TForm1& f, FocusPlace place) {
  const AppState& s = f.s;
  switch (place) {
    case P::Open:
      return {f.sh_Open.Rect()};
    case P::Again:
      return {f.sh_Delete.Rect()};
    case P::Done:
      return {f.sh_EFertig.Rect()};
    case P::FileList:
      return {f.FileListBox1.Bounds()};
    case P::KindPictures:
      return {f.KindFrame(s.KindCursor).Rect()};
    case P::Template:
      return {f.sh_Vorlage.Rect(), CellRect(f.sh_Vorlage, s.Geo, s.TemplateCursor)};
    case P::Swatches: {
      const QRect box = f.sh_malkasten.Rect();
      return {box, QRect(box.topLeft(), QSize(SwatchSize, SwatchSize))};
    }
    case P::RepeatBar:
      return {f.sb_wdh.Widget().geometry()};
    default:
      return {};
  }
}

// The frame shows on the place, without a key pressed since the screen came.
::testing::AssertionResult FramedOn(ProgramHarness& h, FocusPlace place) {
  TForm1& f = h.Form();
  if (!f.s.FocusShown || f.s.Focus != place)
    return ::testing::AssertionFailure()
           << "the focus is on place " << int(f.s.Focus) << (f.s.FocusShown ? "" : ", hidden");
  if (f.Form.FocusRings() != FrameOf(f, place))
    return ::testing::AssertionFailure() << "the frame is not drawn around the place";
  QWidget* holder = place == P::FileList    ? &f.FileListBox1.Widget()
                    : place == P::RepeatBar ? static_cast<QWidget*>(&f.sb_wdh.Widget())
                                            : &f.Form;
  if (QApplication::focusWidget() != holder)
    return ::testing::AssertionFailure() << "the keys do not reach the place";
  return ::testing::AssertionSuccess();
}

// No frame shows; the first Tab shows it on the place.
::testing::AssertionResult FirstTabShows(ProgramHarness& h, FocusPlace place) {
  if (h.State().FocusShown || !h.Form().Form.FocusRings().empty())
    return ::testing::AssertionFailure() << "a frame shows before a key was pressed";
  Key(h, Qt::Key_Tab);
  return FramedOn(h, place);
}

// Every cell of the painting, its colour taken from the template cell of the same place, by keys.
void PaintAllByKeys(ProgramHarness& h) {
  TForm1& f = h.Form();
  for (int r = 0; r < f.s.Geo.RowCount; ++r)
    for (int c = 0; c < f.s.Geo.ColCount; ++c) {
      if (f.s.SolutionGrid[CellIndex(c, r)] == EmptyColor || f.s.AppMode != msPainting) continue;
      TabTo(h, P::Template);
      f.s.TemplateCursor = {c, r};
      Key(h, Qt::Key_Space);
      TabTo(h, P::PaintGrid);
      f.s.PaintCursor = {c, r};
      Key(h, Qt::Key_Space);
    }
}

}  // namespace

TEST(FocusArrival, EachScreenReachedByKeysShowsTheFrameOnItsMainThingAtOnce) {
  ProgramHarness h;
  TForm1& f = StartActive(h);
  // The start screen shows nothing of the keys until one is pressed; the first Tab shows the
  // frame on Öffnen.
  EXPECT_TRUE(FirstTabShows(h, P::Open));
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msChoose);
  EXPECT_TRUE(FramedOn(h, P::FileList));
  EXPECT_EQ(f.FileListBox1.SelectedName(), QStringLiteral("A-Haus.mcp"));
  EXPECT_EQ(f.s.PatternName, QStringLiteral("A-Haus.mcp")) << "the name selected is shown";
  Key(h, Qt::Key_Down);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msChooseKind);
  EXPECT_TRUE(FramedOn(h, P::KindPictures));
  EXPECT_EQ(f.s.KindCursor, ekMirror) << "the kind the pattern was made for";
  // A kind chosen by Enter: the frame goes on to Fertig.
  Key(h, Qt::Key_Left);
  Key(h, Qt::Key_Return);
  EXPECT_EQ(f.s.ExerciseKind, ekCopy);
  EXPECT_TRUE(FramedOn(h, P::Done));
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msPainting);
  EXPECT_TRUE(FramedOn(h, P::Template));
  EXPECT_EQ(f.s.TemplateCursor, (TCellCursor{0, 0}));
  PaintAllByKeys(h);
  ASSERT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(FramedOn(h, P::Again));
  TabTo(h, P::Design);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msDesign);
  EXPECT_TRUE(FramedOn(h, P::Swatches));
  EXPECT_EQ(f.s.SwatchCursor, 1);
  // A continue design, by its number; Speichern leads to the repeat step.
  Key(h, Qt::Key_3);
  ASSERT_EQ(f.s.ExerciseKind, ekContinue);
  DrawSomething(h);
  TabTo(h, P::DesignSave);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  EXPECT_TRUE(FramedOn(h, P::RepeatBar));
  // Escape on the repeat step is its Abbruch: back to drawing, on the paint box again.
  Key(h, Qt::Key_Escape);
  ASSERT_EQ(f.s.AppMode, msDesign);
  EXPECT_TRUE(FramedOn(h, P::Swatches));
}

TEST(FocusArrival, EachScreenReachedByTheMouseShowsNoFrameAndTheFirstTabShowsItOnItsMainThing) {
  ProgramHarness h;
  TForm1& f = StartActive(h);
  EXPECT_TRUE(FirstTabShows(h, P::Open));
  h.Click(f.sh_Open);
  EXPECT_TRUE(FirstTabShows(h, P::FileList));
  // A Tab changes nothing but the frame: the chooser still shows its welcome.
  EXPECT_EQ(f.FileListBox1.ItemIndex(), -1);
  h.SelectInChooser(QStringLiteral("B-Herz.msp"));
  h.Click(f.sh_EFertig);
  EXPECT_TRUE(FirstTabShows(h, P::KindPictures));
  EXPECT_EQ(f.s.KindCursor, ekMirror);
  h.Click(f.sh_EFertig);
  EXPECT_TRUE(FirstTabShows(h, P::Template));
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(FirstTabShows(h, P::Again));
  // Shown by the first Tab, the frame has not moved yet: "Noch einmal" waits for a move to it.
  Key(h, Qt::Key_Return);
  EXPECT_EQ(f.s.AppMode, msDone);
  h.Click(f.sh_design);
  EXPECT_TRUE(FirstTabShows(h, P::Swatches));
}

TEST(FocusArrival, AScreenReachedThroughAQuestionShowsTheFrameOnItsMainThing) {
  ProgramHarness h;
  TForm1& f = StartActive(h);
  OpenPattern(h, QStringLiteral("A-Haus.mcp"));
  // From the cancelled exercise into the designer, cells drawn, then Fertig by key: "Muster
  // speichern?" answered No leads back to the exercise, the frame on "Noch einmal".
  h.Click(f.sh_Delete);
  TabTo(h, P::Design);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msDesign);
  DrawSomething(h);
  TabTo(h, P::Done);
  h.dialogs.answers.push_back(MsgButton::No);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(MessagesWith(h, QString::fromUtf8(kAskToSaveText)), 1);
  ASSERT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(FramedOn(h, P::Again));
  // The chooser's first Abbruch asks the end question; No stays in the chooser, the frame where
  // it was.
  ProgramHarness first;
  TForm1& g = StartActive(first);
  TabTo(first, P::Open);
  Key(first, Qt::Key_Return);
  ASSERT_TRUE(FramedOn(first, P::FileList));
  first.dialogs.answers.push_back(MsgButton::No);
  Key(first, Qt::Key_Escape);
  ASSERT_EQ(first.dialogs.messages.size(), 1u);
  EXPECT_EQ(g.s.AppMode, msChoose);
  EXPECT_FALSE(g.EndRequested());
  EXPECT_TRUE(FramedOn(first, P::FileList));
}

// A child who cannot see the frame well hears it move: a soft tick at each Tab to another place,
// none while the sound is off, and none for keys that do not move it.
TEST(FocusArrival, TheFrameTicksAsItMovesWhileTheSoundIsOn) {
  ProgramHarness h;
  TForm1& f = StartActive(h);
  const auto ticks = [&h] {
    int count = 0;
    for (const auto& [call, path] : h.audio.calls)
      count += path.endsWith(QStringLiteral("/tick.wav"));
    return count;
  };
  Key(h, Qt::Key_Tab);  // shows the frame where it stands: no move
  EXPECT_EQ(ticks(), 0);
  Key(h, Qt::Key_Tab);
  Key(h, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(ticks(), 2);
  Key(h, Qt::Key_Left);  // nothing to move on a button
  EXPECT_EQ(ticks(), 2);
  TabTo(h, P::Sound);
  Key(h, Qt::Key_Return);
  ASSERT_FALSE(f.s.SoundOn);
  const int before = ticks();
  Key(h, Qt::Key_Tab);
  Key(h, Qt::Key_Tab);
  EXPECT_EQ(ticks(), before);
}
