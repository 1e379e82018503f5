// The whole road by keyboard: Tab and Shift+Tab move a visible focus through each screen, and
// Enter, Space and the arrows do on the place that has it what the mouse does there, with the
// same checks, counters and questions. Keys reach the window as a person's keys do.
#include <QApplication>
#include <QFileInfo>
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

TPatternRecord Haus() {
  return PatternFromArt({"..r..", ".rrr.", "bbbbb", "b.b.b", "bbbbb"}, ekCopy,
                        {{'r', kRed}, {'b', kBlue}});
}

TPatternRecord Herz() {
  return PatternFromArt({".r.r.", "rrrrr", "rrrrr", ".rrr.", "..r.."}, ekCopy, {{'r', kRed}});
}

void Activate(ProgramHarness& h) {
  h.Form().Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Form().Form));
}

// A key as a person presses it, to whatever holds the keyboard.
void Key(ProgramHarness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         int times = 1) {
  for (int i = 0; i < times; ++i) QTest::keyClick(h.Form().Form.windowHandle(), key, modifiers);
  h.ProcessEvents();
}

// Tab until the place has the focus and its frame shows; fails when a whole round did not reach it.
void TabTo(ProgramHarness& h, FocusPlace place) {
  for (int i = 0; i < 30 && !(h.State().FocusShown && h.State().Focus == place); ++i)
    Key(h, Qt::Key_Tab);
  ASSERT_EQ(h.State().Focus, place) << "not reached by Tab";
}

// The places one round of Tab visits from the screen's first one.
std::vector<FocusPlace> TabRound(ProgramHarness& h) {
  std::vector<FocusPlace> seen;
  h.State().Focus = P::None;
  for (int i = 0; i < 30; ++i) {
    Key(h, Qt::Key_Tab);
    if (!seen.empty() && h.State().Focus == seen.front()) break;
    seen.push_back(h.State().Focus);
  }
  return seen;
}

// What a person sees: the window with the controls and the focus frame over it.
QImage Seen(ProgramHarness& h) {
  h.ProcessEvents();
  return h.Form().Form.grab().toImage();
}

// The sounds played, by file name (each harness has a folder of its own), but for the ticks of
// the frame's moves, which only keys make.
QStringList Sounds(ProgramHarness& h) {
  QStringList sounds;
  for (const auto& [call, path] : h.audio.calls)
    if (QFileInfo(path).fileName() != QStringLiteral("tick.wav"))
      sounds << QString::fromStdString(call) + QLatin1Char(' ') + QFileInfo(path).fileName();
  return sounds;
}

// The pattern chosen in the chooser and its exercise started, by mouse.
void StartHaus(ProgramHarness& h) {
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  h.AddPattern(QStringLiteral("Herz.mcp"), Herz());
  h.Start();
  Activate(h);
  OpenPattern(h, QStringLiteral("Haus.mcp"));
}

}  // namespace

// Each round begins where the first Tab on a screen shows the frame: on its main thing.
TEST(Keyboard, TabVisitsEachScreenInScreenOrderAndShiftTabGoesBack) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  TForm1& f = h.Start();
  Activate(h);
  EXPECT_EQ(TabRound(h), (std::vector<P>{P::Open, P::Design, P::End, P::PaintGrid, P::Sound}))
      << "start";
  h.Click(f.sh_Open);
  // Before a name is chosen no template stands on the left.
  EXPECT_EQ(TabRound(h), (std::vector<P>{P::FileList, P::Sound, P::Cancel, P::Done})) << "chooser";
  // Once one is, the template stands for the pattern chosen: a click on it is Done.
  h.SelectInChooser(QStringLiteral("Haus.mcp"));
  EXPECT_EQ(TabRound(h), (std::vector<P>{P::FileList, P::Sound, P::Cancel, P::Done, P::Template}))
      << "chooser with a name chosen";
  h.Click(f.sh_EFertig);
  // The template and the preview of the painting take no clicks; at 800 pixels the row of kinds
  // leaves the sound button no room.
  EXPECT_EQ(TabRound(h), (std::vector<P>{P::KindPictures, P::Cancel, P::Done})) << "kind step";
  h.Click(f.sh_EFertig);
  EXPECT_EQ(TabRound(h),
            (std::vector<P>{P::Template, P::PaintGrid, P::Sound, P::Kind, P::Help, P::Again}))
      << "painting";
  // Shift+Tab goes the same round backwards.
  ASSERT_EQ(f.s.Focus, P::Template);
  std::vector<P> back;
  for (int i = 0; i < 6; ++i) {
    Key(h, Qt::Key_Backtab, Qt::ShiftModifier);
    back.push_back(f.s.Focus);
  }
  EXPECT_EQ(back,
            (std::vector<P>{P::Again, P::Help, P::Kind, P::Sound, P::PaintGrid, P::Template}));
  h.Click(f.sh_Delete);
  EXPECT_EQ(TabRound(h), (std::vector<P>{P::Again, P::Open, P::Kind, P::Design, P::End, P::Template,
                                         P::PaintGrid, P::Sound}))
      << "done";
  h.Click(f.sh_design);
  EXPECT_EQ(TabRound(h),
            (std::vector<P>{P::Swatches, P::EmptyColour, P::ColourDialog, P::Pipette, P::SizeBar,
                            P::DesignNew, P::DesignSave, P::DesignOpen, P::DesignPrint, P::Cancel,
                            P::Done, P::Template, P::KindPictures}))
      << "designer";
  h.Click(f.KindFrame(ekContinue));
  f.s.PaintColor = kRed;
  DrawCell(h, 0, 0);
  DrawCell(h, 1, 1);
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  EXPECT_EQ(TabRound(h), (std::vector<P>{P::RepeatBar, P::DesignSave, P::Cancel, P::Done}))
      << "repeat step";
}

TEST(Keyboard, EnterOrSpaceOnAButtonDoesWhatItsClickDoes) {
  struct Case {
    const char* name;
    bool painting;  // on the painting screen, else on the done screen
    Shape TForm1::*button;
    FocusPlace place;
    Qt::Key key;
  };
  const Case cases[] = {
      {"Öffnen", false, &TForm1::sh_Open, P::Open, Qt::Key_Return},
      {"Entwerfen", false, &TForm1::sh_design, P::Design, Qt::Key_Space},
      {"sound", false, &TForm1::sh_Sound, P::Sound, Qt::Key_Enter},
      {"help", true, &TForm1::sh_help, P::Help, Qt::Key_Return},
      {"kind", true, &TForm1::sh_AArt, P::Kind, Qt::Key_Space},
      {"Abbrechen", true, &TForm1::sh_Delete, P::Again, Qt::Key_Return},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness byMouse, byKey;
    for (ProgramHarness* h : {&byMouse, &byKey}) {
      StartHaus(*h);
      if (!c.painting) h->Click(h->Form().sh_Delete);
    }
    byMouse.Click(byMouse.Form().*c.button);
    TabTo(byKey, c.place);
    Key(byKey, c.key);
    // The keyboard's road reaches the chooser with the pattern shown before selected.
    if (byMouse.State().AppMode == msChoose) byMouse.SelectInChooser(QStringLiteral("Haus.mcp"));
    EXPECT_EQ(byKey.State().AppMode, byMouse.State().AppMode);
    EXPECT_EQ(byKey.State().SoundOn, byMouse.State().SoundOn);
    EXPECT_EQ(byKey.State().ExerciseKind, byMouse.State().ExerciseKind);
    EXPECT_EQ(byKey.State().SolutionShown, byMouse.State().SolutionShown);
    EXPECT_EQ(WindowPart(byKey, byKey.Form().Form.rect()),
              WindowPart(byMouse, byMouse.Form().Form.rect()));
  }
}

TEST(Keyboard, TheEndButtonAsksByKeyAsByClick) {
  ProgramHarness h;
  TForm1& f = h.Start();
  Activate(h);
  h.dialogs.answers.push_back(MsgButton::No);
  TabTo(h, P::End);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, QString::fromUtf8("Willst du wirklich\raufhören?\r"));
  EXPECT_FALSE(f.EndRequested());
}

TEST(Keyboard, TheGridCursorMovesByCellsStopsAtTheEdgesAndKeepsItsCell) {
  ProgramHarness h;
  StartHaus(h);
  TForm1& f = h.Form();
  TabTo(h, P::PaintGrid);
  const TGeometry& g = f.s.Geo;
  auto cursorRing = [&] {
    const std::vector<QRect> rings = f.Form.FocusRings();
    return rings.size() == 2 ? rings[1] : QRect();
  };
  auto cellRect = [&](int c, int r) {
    return QRect(g.PaintLeft + c * g.CellW, g.PaintTop + r * g.CellH, g.CellW, g.CellH);
  };
  struct Step {
    Qt::Key key;
    int times;
    TCellCursor at;
  };
  const Step steps[] = {
      {Qt::Key_Left, 1, {0, 0}}, {Qt::Key_Up, 1, {0, 0}},    {Qt::Key_Right, 2, {2, 0}},
      {Qt::Key_Down, 3, {2, 3}}, {Qt::Key_Right, 9, {4, 3}}, {Qt::Key_Down, 9, {4, 4}},
      {Qt::Key_Home, 1, {0, 4}}, {Qt::Key_End, 1, {4, 4}},   {Qt::Key_Up, 1, {4, 3}},
  };
  for (const Step& s : steps) {
    Key(h, s.key, Qt::NoModifier, s.times);
    EXPECT_EQ(f.s.PaintCursor, s.at) << f.s.PaintCursor.c << "," << f.s.PaintCursor.r;
    EXPECT_EQ(cursorRing(), cellRect(s.at.c, s.at.r));
  }
  // The template's cursor is a cursor of its own; the painting grid's waits where it was.
  Key(h, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(f.s.Focus, P::Template);
  EXPECT_EQ(f.s.TemplateCursor, (TCellCursor{0, 0}));
  Key(h, Qt::Key_Right);
  Key(h, Qt::Key_Tab);
  EXPECT_EQ(f.s.PaintCursor, (TCellCursor{4, 3}));
  EXPECT_EQ(f.s.TemplateCursor, (TCellCursor{1, 0}));
  EXPECT_EQ(f.s.Exercise.RightCount, 0u);
}

TEST(Keyboard, SpacePaintsACellWithTheChecksAndCountersOfAClick) {
  struct Press {
    TCellCursor templateCell;  // the colour taken
    TCellCursor paintCell;
  };
  // Right, wrong colour, an empty place, right again.
  const Press presses[] = {{{2, 0}, {2, 0}}, {{2, 0}, {0, 2}}, {{2, 0}, {0, 0}}, {{0, 2}, {0, 2}}};
  ProgramHarness byMouse, byKey;
  StartHaus(byMouse);
  StartHaus(byKey);
  for (const Press& p : presses) {
    byMouse.ClickTemplateCell(p.templateCell.c, p.templateCell.r);
    byMouse.ClickPaintCell(p.paintCell.c, p.paintCell.r);
    TabTo(byKey, P::Template);
    byKey.State().TemplateCursor = p.templateCell;
    Key(byKey, Qt::Key_Return);
    TabTo(byKey, P::PaintGrid);
    byKey.State().PaintCursor = p.paintCell;
    Key(byKey, Qt::Key_Space);
    SCOPED_TRACE(testing::Message() << "cell " << p.paintCell.c << "," << p.paintCell.r);
    EXPECT_EQ(byKey.State().Exercise.RightCount, byMouse.State().Exercise.RightCount);
    EXPECT_EQ(byKey.State().Exercise.ErrorCount, byMouse.State().Exercise.ErrorCount);
    EXPECT_EQ(byKey.State().Exercise.PaintGrid, byMouse.State().Exercise.PaintGrid);
    EXPECT_EQ(byKey.State().PaintColor, byMouse.State().PaintColor);
    EXPECT_EQ(Sounds(byKey), Sounds(byMouse));
    EXPECT_EQ(byKey.Form().Timer1.Running(), byMouse.Form().Timer1.Running());
    EXPECT_EQ(WindowPart(byKey, QRect(0, byKey.State().Geo.H - 140, 800, 140)),
              WindowPart(byMouse, QRect(0, byMouse.State().Geo.H - 140, 800, 140)))
        << "the status band";
  }
  EXPECT_EQ(byKey.State().Exercise.RightCount, 2u);
  EXPECT_EQ(byKey.State().Exercise.ErrorCount, 2u);
}

TEST(Keyboard, EveryCellPaintedBySpaceFinishesTheExercise) {
  ProgramHarness h;
  StartHaus(h);
  TForm1& f = h.Form();
  const TPatternRecord p = Haus();
  for (int r = 0; r < p.Rows; ++r)
    for (int c = 0; c < p.Columns; ++c) {
      if (p.Cells[CellIndex(c, r)] == EmptyColor) continue;
      TabTo(h, P::Template);
      f.s.TemplateCursor = {c, r};
      Key(h, Qt::Key_Space);
      TabTo(h, P::PaintGrid);
      f.s.PaintCursor = {c, r};
      Key(h, Qt::Key_Space);
    }
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0u);
  // The frame stands on "Noch einmal", and one key too many leaves the finished sheet.
  EXPECT_EQ(f.s.Focus, P::Again);
  EXPECT_TRUE(f.s.FocusShown);
  const std::uint32_t right = f.s.Exercise.RightCount;
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) Key(h, key);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_EQ(f.s.Exercise.RightCount, right);
  // Moved away and back on purpose, it paints again, and asks nothing.
  Key(h, Qt::Key_Tab);
  Key(h, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(f.s.Focus, P::Again);
  Key(h, Qt::Key_Return);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.Exercise.RightCount, 0u);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(Keyboard, NoKeyButTabActsWhileNoFrameIsShown) {
  ProgramHarness h;
  StartHaus(h);
  TForm1& f = h.Form();
  const QImage before = Seen(h);
  TabTo(h, P::PaintGrid);
  EXPECT_NE(Seen(h), before) << "the frame shows";
  // A mouse press anywhere takes the frame away, and the window is as it was before the Tab.
  QTest::mouseClick(&f.Form, Qt::LeftButton, Qt::NoModifier, QPoint(f.s.Geo.W / 2, 2));
  h.ProcessEvents();
  EXPECT_FALSE(f.s.FocusShown);
  EXPECT_TRUE(f.Form.FocusRings().empty());
  EXPECT_EQ(Seen(h), before);
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Right, Qt::Key_Down})
    Key(h, key);
  EXPECT_EQ(f.s.PaintCursor, (TCellCursor{0, 0}));
  EXPECT_EQ(f.s.Exercise.RightCount + f.s.Exercise.ErrorCount, 0u);
  EXPECT_EQ(Seen(h), before);
  // The next Tab shows the frame again, on the place after the one that had the focus.
  Key(h, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(f.s.Focus, P::Template);
  EXPECT_TRUE(f.s.FocusShown);
}

// A double click's second press reaches a control as a double click, not as a press: it is a
// press of the mouse all the same, and the frame goes before the next screen comes.
TEST(Keyboard, ADoubleClickOnTheListTakesTheFrameAwayAsAClickDoes) {
  ProgramHarness h({.width = 1024, .height = 768});
  h.AddPattern(QStringLiteral("A.mcp"), Haus());
  TForm1& f = h.Start();
  Activate(h);
  h.Click(f.sh_Open);
  ASSERT_EQ(f.s.AppMode, msChoose);
  TabTo(h, P::FileList);
  QListWidget& list = f.FileListBox1.Widget();
  const QPoint entry = list.visualItemRect(list.item(0)).center();
  QMouseEvent twice(QEvent::MouseButtonDblClick, entry, list.viewport()->mapToGlobal(entry),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &twice);
  h.ProcessEvents();
  EXPECT_FALSE(f.s.FocusShown);
  EXPECT_TRUE(f.Form.FocusRings().empty());
}

TEST(Keyboard, TheChoosersListTakesItsOwnKeysAndEnterChoosesTheEntry) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("A.mcp"), Haus());
  h.AddPattern(QStringLiteral("B.mcp"), Herz());
  h.AddPattern(QStringLiteral("C.mcp"), Haus());
  TForm1& f = h.Start();
  Activate(h);
  TabTo(h, P::Open);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msChoose);
  // Reached by keys, the chooser has the frame on its list, the first name selected and shown.
  EXPECT_EQ(f.s.Focus, P::FileList);
  EXPECT_EQ(QApplication::focusWidget(), &f.FileListBox1.Widget());
  EXPECT_EQ(f.Form.FocusRings(), std::vector<QRect>{f.FileListBox1.Bounds()});
  EXPECT_EQ(f.FileListBox1.SelectedName(), QStringLiteral("A.mcp"));
  EXPECT_EQ(f.s.PatternName, QStringLiteral("A.mcp"));
  struct Step {
    Qt::Key key;
    QString shown;
  };
  const Step steps[] = {{Qt::Key_Down, QStringLiteral("B.mcp")},
                        {Qt::Key_End, QStringLiteral("C.mcp")},
                        {Qt::Key_Up, QStringLiteral("B.mcp")},
                        {Qt::Key_Home, QStringLiteral("A.mcp")},
                        {Qt::Key_PageDown, QStringLiteral("C.mcp")}};
  for (const Step& s : steps) {
    Key(h, s.key);
    EXPECT_EQ(f.FileListBox1.SelectedName(), s.shown);
    EXPECT_EQ(f.s.PatternName, s.shown) << "previewed as a click previews";
  }
  Key(h, Qt::Key_Up);
  EXPECT_EQ(f.s.Pattern, Herz());
  // Tab leaves the list through the form.
  Key(h, Qt::Key_Tab);
  EXPECT_EQ(f.s.Focus, P::Sound);
  EXPECT_NE(QApplication::focusWidget(), &f.FileListBox1.Widget());
  Key(h, Qt::Key_Backtab, Qt::ShiftModifier);
  Key(h, Qt::Key_Return);
  EXPECT_EQ(f.s.AppMode, msChooseKind);
  EXPECT_EQ(f.s.PatternName, QStringLiteral("B.mcp"));
}

TEST(Keyboard, ArrowsChooseAmongTheKindPictures) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  TForm1& f = h.Start();
  Activate(h);
  h.Click(f.sh_Open);
  h.SelectInChooser(QStringLiteral("Haus.mcp"));
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msChooseKind);
  TabTo(h, P::KindPictures);
  EXPECT_EQ(f.Form.FocusRings(), std::vector<QRect>{f.KindFrame(ekCopy).Rect()});
  struct Step {
    Qt::Key key;
    TExerciseKind kind;
  };
  // The kind step's one row.
  for (const Step& s : {Step{Qt::Key_Right, ekMirror}, Step{Qt::Key_Down, ekContinue},
                        Step{Qt::Key_End, ekTiltLeft}, Step{Qt::Key_Right, ekTiltLeft},
                        Step{Qt::Key_Left, ekTiltRight}, Step{Qt::Key_Home, ekCopy}}) {
    Key(h, s.key);
    EXPECT_EQ(f.s.ExerciseKind, s.kind);
    EXPECT_EQ(f.Form.FocusRings(), std::vector<QRect>{f.KindFrame(s.kind).Rect()});
  }
  // The preview is the one a click on the picture shows.
  ProgramHarness byMouse;
  byMouse.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  TForm1& m = byMouse.Start();
  byMouse.Click(m.sh_Open);
  byMouse.SelectInChooser(QStringLiteral("Haus.mcp"));
  byMouse.Click(m.sh_EFertig);
  byMouse.Click(m.KindFrame(ekMirror));
  Key(h, Qt::Key_Right);
  EXPECT_EQ(f.s.Exercise.PaintGrid, m.s.Exercise.PaintGrid);
  EXPECT_EQ(WindowPart(h, f.Form.rect()), WindowPart(byMouse, m.Form.rect()));
}

TEST(Keyboard, ArrowsChooseAmongTheDesignersKindPictures) {
  ProgramHarness h;
  TForm1& f = h.Start();
  Activate(h);
  EnterTheDesigner(h);
  TabTo(h, P::KindPictures);
  const TExerciseKind first = f.s.ExerciseKind;
  Key(h, Qt::Key_Home);
  Key(h, Qt::Key_Up);
  EXPECT_EQ(f.s.ExerciseKind, ekCopy) << "from kind " << int{first};
  Key(h, Qt::Key_Down);
  EXPECT_EQ(f.s.ExerciseKind, 4);
  Key(h, Qt::Key_Right);
  EXPECT_EQ(f.s.ExerciseKind, 5);
  EXPECT_EQ(f.s.Pattern.Kind, 5);
  EXPECT_TRUE(f.s.UnsavedChanges);
}

TEST(Keyboard, TheDesignerDrawsWithTheSwatchTakenByKeys) {
  ProgramHarness h;
  TForm1& f = h.Start();
  Activate(h);
  TabTo(h, P::Design);
  Key(h, Qt::Key_Return);
  ASSERT_EQ(f.s.AppMode, msDesign);
  TabTo(h, P::Swatches);
  EXPECT_EQ(f.s.SwatchCursor, 1);
  Key(h, Qt::Key_Right, Qt::NoModifier, 3);
  Key(h, Qt::Key_Down);
  ASSERT_EQ(f.s.SwatchCursor, 1 + 3 + 12);
  Key(h, Qt::Key_Space);
  // The swatch a click on it gives.
  ProgramHarness byMouse;
  byMouse.Start();
  EnterTheDesigner(byMouse);
  PickSwatch(byMouse, 1, 3);
  const TColor swatch = byMouse.State().PaintColor;
  EXPECT_EQ(f.s.PaintColor, swatch);
  EXPECT_EQ(CurrentColorBoxOnWindow(h), swatch);

  Key(h, Qt::Key_Backtab, Qt::ShiftModifier);  // the kind pictures
  Key(h, Qt::Key_Backtab, Qt::ShiftModifier);  // the template
  ASSERT_EQ(f.s.Focus, P::Template);
  Key(h, Qt::Key_Right, Qt::NoModifier, 2);
  Key(h, Qt::Key_Down);
  Key(h, Qt::Key_Return);
  EXPECT_EQ(f.s.Pattern.Cells[CellIndex(2, 1)], swatch);
  EXPECT_TRUE(f.s.UnsavedChanges);
  Key(h, Qt::Key_Down);
  Key(h, Qt::Key_Space);
  EXPECT_EQ(f.s.Pattern.Cells[CellIndex(2, 2)], swatch);
  EXPECT_FALSE(f.s.DragPainting) << "each key press is a press and a release";
  Key(h, Qt::Key_Tab);  // the frame leaves the grid, so the cells show as drawn
  EXPECT_EQ(TemplateCellOnWindow(h, 2, 1), swatch);
  EXPECT_EQ(TemplateCellOnWindow(h, 2, 2), swatch);

  // The crossed box paints empty; the pipette takes a cell's colour instead of drawing.
  TabTo(h, P::Pipette);
  Key(h, Qt::Key_Return);
  EXPECT_TRUE(f.s.PipetteArmed);
  TabTo(h, P::Template);
  Key(h, Qt::Key_Up);
  f.s.PaintColor = kRed;
  Key(h, Qt::Key_Space);
  EXPECT_EQ(f.s.PaintColor, swatch);
  EXPECT_FALSE(f.s.PipetteArmed);
  TabTo(h, P::EmptyColour);
  Key(h, Qt::Key_Space);
  TabTo(h, P::Template);
  Key(h, Qt::Key_Space);
  EXPECT_EQ(f.s.Pattern.Cells[CellIndex(2, 1)], EmptyColor);
}

TEST(Keyboard, TheBarsFollowLeftAndRight) {
  ProgramHarness h;
  TForm1& f = h.Start();
  Activate(h);
  EnterTheDesigner(h);
  TabTo(h, P::SizeBar);
  EXPECT_EQ(QApplication::focusWidget(), &f.sb_Cols.Widget());
  const int columns = f.s.Geo.ColCount;
  Key(h, Qt::Key_Right);
  EXPECT_EQ(f.s.Geo.ColCount, columns + 1);
  Key(h, Qt::Key_Left, Qt::NoModifier, 3);
  EXPECT_EQ(f.s.Geo.ColCount, columns - 2);
  EXPECT_EQ(f.sb_Cols.Position(), columns - 2);
  // The template's cursor stays inside a grid that shrank.
  TabTo(h, P::Template);
  Key(h, Qt::Key_End);
  EXPECT_EQ(f.s.TemplateCursor.c, columns - 3);

  h.Click(f.KindFrame(ekContinue));
  f.s.PaintColor = kRed;
  DrawCell(h, 0, 0);
  DrawCell(h, 1, 1);
  DrawCell(h, 2, 2);
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  TabTo(h, P::RepeatBar);
  EXPECT_EQ(QApplication::focusWidget(), &f.sb_wdh.Widget());
  const int width = f.s.Pattern.RepeatWidth;
  Key(h, Qt::Key_Left);
  EXPECT_EQ(f.s.Pattern.RepeatWidth, width - 1);
  Key(h, Qt::Key_Right, Qt::NoModifier, 2);
  EXPECT_EQ(f.s.Pattern.RepeatWidth, width + 1);
}

TEST(Keyboard, NoKeyPassesTheQuestionAboutUnsavedChanges) {
  struct Case {
    const char* name;
    FocusPlace place;
    Qt::Key key;
  };
  const Case cases[] = {{"Abbruch", P::Cancel, Qt::Key_Return},
                        {"Neu", P::DesignNew, Qt::Key_Space},
                        {"Öffnen", P::DesignOpen, Qt::Key_Return},
                        {"Escape", P::Template, Qt::Key_Escape}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    TForm1& f = h.Start();
    Activate(h);
    EnterTheDesigner(h);
    TabTo(h, P::Template);
    f.s.PaintColor = kRed;
    Key(h, Qt::Key_Space);
    ASSERT_TRUE(f.s.UnsavedChanges);
    h.dialogs.answers.push_back(MsgButton::Abort);
    TabTo(h, c.place);
    Key(h, c.key);
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    if (!h.dialogs.messages.empty()) {
      EXPECT_EQ(h.dialogs.messages[0].text, QString::fromUtf8(kAskToSaveText));
    }
    EXPECT_EQ(f.s.AppMode, msDesign);
    EXPECT_EQ(f.s.Pattern.Cells[CellIndex(0, 0)], kRed);
  }
}
