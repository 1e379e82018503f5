// Where two features cross: a road that takes a child or a teacher through more than one of them
// leaves the exercise as the screen says it is. Each test walks one such road.
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>

#include "designer_checks.h"
#include "exercise_checks.h"
#include "harness.h"
#include "screen/keyboard_focus.h"
#include "screen/status_line.h"
#include "truth_checks.h"

using namespace designer_checks;
using namespace exercise_checks;
using truth_checks::AllShapes;

namespace {

const TColor kBlack = MakeColor(0, 0, 0);
const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

TPatternRecord Kreuz() {
  return PatternFromArt({"r...b", ".r.b.", "..r..", ".b.r.", "b...r"}, ekCopy,
                        {{'r', kRed}, {'b', kBlue}});
}

TPatternRecord BlackAndRed() {
  return PatternFromArt({"kk.rr", "k...r", ".....", "r...k", "rr.kk"}, ekCopy,
                        {{'k', kBlack}, {'r', kRed}});
}

TForm1& StartWith(ProgramHarness& h, const TPatternRecord& pattern,
                  const QString& name = QStringLiteral("muster.mcp")) {
  h.AddPattern(name, pattern);
  TForm1& f = h.Start();
  f.Timer1.onTick = nullptr;
  OpenPattern(h, name);
  return f;
}

// Takes each colour from the template and paints the cells of the solution that want it, except
// the cells listed.
void PaintSolution(ProgramHarness& h, std::vector<std::pair<int, int>> except = {}) {
  const AppState& s = h.State();
  for (int r = 0; r < s.Geo.RowCount; ++r)
    for (int c = 0; c < s.Geo.ColCount; ++c) {
      if (std::find(except.begin(), except.end(), std::make_pair(c, r)) != except.end()) continue;
      if (s.SolutionGrid[CellIndex(c, r)] == EmptyColor) continue;
      h.ClickTemplateCell(c, r);
      h.ClickPaintCell(c, r);
    }
}

// Every shape that reacts to a click stands where something is drawn: the window there is not
// the bare background. Names the shapes that stand on nothing.
QStringList ShapesOnNothing(ProgramHarness& h) {
  TForm1& f = h.Form();
  const QImage background = f.BackgroundBitmap.Picture().Image();
  const QImage& window = f.Form.Window().Image();
  QStringList onNothing;
  for (Shape* shape : AllShapes(f)) {
    if (!shape->Visible()) continue;
    const QRect device = f.ScreenBuffer.ToDevice(shape->Rect()).intersected(window.rect());
    if (window.copy(device) == background.copy(device)) onNothing << shape->Name();
  }
  return onNothing;
}

// The window shows, in every cell of the painting grid, the colour the painting holds there.
::testing::AssertionResult WindowShowsThePainting(ProgramHarness& h) {
  const AppState& s = h.State();
  for (int r = 0; r < s.Geo.RowCount; ++r)
    for (int c = 0; c < s.Geo.ColCount; ++c) {
      const TColor shown = PaintCellOnWindow(h, c, r);
      const TColor held = s.Exercise.PaintGrid[CellIndex(c, r)];
      if (shown != held)
        return ::testing::AssertionFailure() << "cell (" << c << ", " << r << ") shows "
                                             << ColorText(shown) << ", holds " << ColorText(held);
    }
  return ::testing::AssertionSuccess();
}

void Activate(ProgramHarness& h) {
  h.Form().Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Form().Form));
}

void Key(ProgramHarness& h, Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i) QTest::keyClick(h.Form().Form.windowHandle(), key);
  h.ProcessEvents();
}

// A picture of the window's rectangle, in device pixels.
QImage Seen(ProgramHarness& h, const QRect& rect) {
  return h.Form().Form.Window().Image().copy(h.Form().ScreenBuffer.ToDevice(rect));
}

QRect SwatchRect(ProgramHarness& h) {
  const TGeometry& g = h.State().Geo;
  return QRect(g.PaintColorLeft, g.CounterTop - 10, 40, 40);
}

QRect PaintCellRect(ProgramHarness& h, int c, int r) {
  const TGeometry& g = h.State().Geo;
  return QRect(g.PaintLeft + c * g.CellW, g.PaintTop + r * g.CellH, g.CellW, g.CellH);
}

QRect TemplateCellRect(ProgramHarness& h, int c, int r) {
  const TGeometry& g = h.State().Geo;
  return QRect(g.TemplateLeft + c * g.CellW, g.GridTop + r * g.CellH, g.CellW, g.CellH);
}

}  // namespace

TEST(Crossings, BlackIsAColourAChildTakesAndPaints) {
  ProgramHarness h;
  TForm1& f = StartWith(h, BlackAndRed());
  h.ClickTemplateCell(0, 0);
  EXPECT_EQ(f.s.PaintColor, kBlack);
  EXPECT_EQ(SwatchOnWindow(h), kBlack);
  h.ClickPaintCell(0, 0);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kBlack);
  PaintSolution(h, {{0, 0}});
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(f.sh_Printer.Visible());
}

TEST(Crossings, BackFromTheChooserTheCancelledPaintingGoesOnAsItIsShown) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("andere.mcp"), BlackAndRed());
  TForm1& f = StartWith(h, Kreuz());
  PaintSolution(h, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {3, 1}, {1, 3}});
  ASSERT_EQ(f.s.Exercise.RightCount, 3);
  h.Click(f.sh_Delete);  // Abbrechen
  h.Click(f.sh_Open);
  h.SelectInChooser(QStringLiteral("andere.mcp"));
  h.Click(f.sh_EEsc);  // Abbruch: back to the painting from before
  EXPECT_TRUE(WindowShowsThePainting(h));
  h.ClickTemplateCell(1, 1);
  h.ClickPaintCell(1, 1);
  EXPECT_EQ(f.s.Exercise.RightCount, 4);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
  EXPECT_TRUE(WindowShowsThePainting(h));
  // The rest of the cells finish it: none of those already shown must be painted again.
  PaintSolution(h, {{0, 0}, {4, 0}, {0, 4}, {1, 1}});
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(f.sh_Printer.Visible());
}

TEST(Crossings, TheKindPictureWithTheSolutionShownKeepsTheWholeScreen) {
  ProgramHarness h;
  TForm1& f = StartWith(h, Kreuz());
  h.ClickTemplateCell(0, 0);
  h.ClickPaintCell(0, 0);
  h.Click(f.sh_help);
  h.Click(f.sh_AArt);
  EXPECT_EQ(ShapesOnNothing(h).join(' ').toStdString(), "");
  EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), kRed);
  EXPECT_TRUE(StatusShows(h, InstructionFor(f.s.ExerciseKind)));
  EXPECT_TRUE(WindowShowsThePainting(h));
}

TEST(Crossings, TheFirstChoosersAbbruchAsksBeforeTheProgramEnds) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Escape" : "Abbruch");
    ProgramHarness h;
    TForm1& f = h.Start();
    if (byKey) Activate(h);
    h.Click(f.sh_Open);
    ASSERT_EQ(f.s.AppMode, msChoose);
    h.dialogs.answers.push_back(MsgButton::No);
    if (byKey)
      Key(h, Qt::Key_Escape);
    else
      h.Click(f.sh_EEsc);
    ASSERT_EQ(MessagesWith(h, QString::fromUtf8("Willst du wirklich\raufhören?\r")), 1);
    EXPECT_EQ(h.quitRequests, 0);
    EXPECT_EQ(f.s.AppMode, msChoose);
    EXPECT_TRUE(f.FileListBox1.Visible());
    EXPECT_EQ(ShapesOnNothing(h).join(' ').toStdString(), "");
    h.dialogs.answers.push_back(MsgButton::Yes);
    h.Click(f.sh_EEsc);
    EXPECT_EQ(h.quitRequests, 1);
  }
}

TEST(Crossings, APressOnACancelledPaintingDoesTheSameWhateverCameBefore) {
  struct Outcome {
    TAppMode mode;
    int right;
    TColor cell;
    bool clock;
  };
  auto run = [](bool finishedOneBefore) {
    ProgramHarness h;
    h.AddPattern(QStringLiteral("zweites.mcp"), BlackAndRed());
    TForm1& f = StartWith(h, Kreuz());
    if (finishedOneBefore) {
      PaintSolution(h);
      EXPECT_EQ(f.s.AppMode, msDone);
      OpenPattern(h, QStringLiteral("zweites.mcp"));
    } else {
      h.Click(f.sh_Delete);
      OpenPattern(h, QStringLiteral("zweites.mcp"));
    }
    h.ClickTemplateCell(0, 0);
    h.ClickPaintCell(0, 0);
    h.Click(f.sh_Delete);  // Abbrechen
    h.ClickTemplateCell(3, 0);
    h.ClickPaintCell(3, 0);
    return Outcome{f.s.AppMode, f.s.Exercise.RightCount, f.s.Exercise.PaintGrid[CellIndex(3, 0)],
                   f.Timer1.Running()};
  };
  const Outcome fresh = run(false);
  const Outcome after = run(true);
  EXPECT_EQ(fresh.mode, msDone);
  EXPECT_EQ(fresh.right, 2);
  EXPECT_EQ(fresh.cell, kRed);
  EXPECT_EQ(after.mode, fresh.mode);
  EXPECT_EQ(after.right, fresh.right);
  EXPECT_EQ(after.cell, fresh.cell);
  EXPECT_EQ(after.clock, fresh.clock);
}

TEST(Crossings, TheKindPictureOnTheDoneScreenOffersNoSheetOfAnEmptyPainting) {
  ProgramHarness h;
  TForm1& f = StartWith(h, Kreuz());
  PaintSolution(h);
  ASSERT_EQ(f.s.AppMode, msDone);
  ASSERT_TRUE(f.sh_Printer.Visible());
  h.Click(f.sh_AArt);
  // A painting of the next kind begins: nothing of it is painted, nothing counted, nothing
  // offered for printing.
  EXPECT_EQ(f.s.ExerciseKind, ekMirror);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_FALSE(f.sh_Printer.Visible());
  EXPECT_EQ(f.s.Exercise.RightCount, 0);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
  EXPECT_TRUE(StatusShows(h, InstructionFor(f.s.ExerciseKind)));
  EXPECT_TRUE(WindowShowsThePainting(h));
}

TEST(Crossings, NothingReactsOrTakesTheFocusWhereNothingIsDrawn) {
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1366, 768}}) {
    SCOPED_TRACE(width);
    HarnessOptions options;
    options.width = width;
    options.height = height;
    ProgramHarness h(options);
    h.AddPattern(QStringLiteral("muster.mcp"), Kreuz());
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    EXPECT_EQ(ShapesOnNothing(h).join(' ').toStdString(), "") << "in the chooser";
    // Before a name is chosen the chooser shows no template: there is none to take or press.
    const std::vector<FocusPlace> order = FocusOrderOf(f);
    EXPECT_EQ(std::count(order.begin(), order.end(), FocusPlace::Template), 0);
    h.SelectInChooser(QStringLiteral("muster.mcp"));
    h.Click(f.sh_EFertig);
    ASSERT_EQ(f.s.AppMode, msChooseKind);
    EXPECT_EQ(ShapesOnNothing(h).join(' ').toStdString(), "") << "in the kind step";
    // No two shapes that react lie over each other.
    for (Shape* a : AllShapes(f))
      for (Shape* b : AllShapes(f)) {
        // Neighbouring kind pictures share their transparent edge column on a narrow screen.
        const bool twoKinds = a->Name().startsWith("sh_aa") && b->Name().startsWith("sh_aa");
        if (a < b && a->Visible() && b->Visible() && !twoKinds) {
          EXPECT_FALSE(a->Rect().intersects(b->Rect()))
              << a->Name().toStdString() << " and " << b->Name().toStdString();
        }
      }
  }
}

TEST(Crossings, AKeyTooManyAfterTheLastCellKeepsTheFinishedSheet) {
  ProgramHarness h;
  TForm1& f = StartWith(h, Kreuz());
  Activate(h);
  PaintSolution(h, {{4, 4}});
  h.ClickTemplateCell(4, 4);
  f.s.PaintCursor = {4, 4};
  while (f.s.Focus != FocusPlace::PaintGrid) Key(h, Qt::Key_Tab);
  Key(h, Qt::Key_Space);
  ASSERT_EQ(f.s.AppMode, msDone);
  const TGrid painted = f.s.Exercise.PaintGrid;
  const int right = f.s.Exercise.RightCount;
  Key(h, Qt::Key_Space);
  Key(h, Qt::Key_Return);
  h.ClickPaintCell(2, 2);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(f.s.Exercise.PaintGrid == painted);
  EXPECT_EQ(f.s.Exercise.RightCount, right);
  EXPECT_TRUE(f.sh_Printer.Visible());
  EXPECT_TRUE(WindowShowsThePainting(h));
}

TEST(Crossings, NoPaintColourSquareIsLeftWhereTheScreenHasNoneToShow) {
  ProgramHarness h;
  TForm1& f = StartWith(h, Kreuz());
  const QImage bare = f.BackgroundBitmap.Copy(SwatchRect(h));
  // The kind step, after a kind was chosen.
  h.Click(f.sh_Delete);
  h.Click(f.sh_Open);
  h.SelectInChooser(QStringLiteral("muster.mcp"));
  h.Click(f.sh_EFertig);
  h.Click(f.KindFrame(ekMirror));
  EXPECT_TRUE(Seen(h, SwatchRect(h)) == bare) << "in the kind step";
  h.Click(f.sh_EFertig);
  // The cancelled screen and the done screen, after a press on the template.
  h.Click(f.sh_Delete);
  h.ClickTemplateCell(0, 0);
  EXPECT_TRUE(Seen(h, SwatchRect(h)) == bare) << "on the cancelled screen";
  h.Click(f.sh_Delete);
  h.Click(f.sh_Delete);
  PaintSolution(h);
  ASSERT_EQ(f.s.AppMode, msDone);
  h.ClickTemplateCell(0, 0);
  EXPECT_TRUE(Seen(h, SwatchRect(h)) == bare) << "on the done screen";
  // Back from the designer after its question was answered No.
  EnterTheDesigner(h);
  DrawSomething(h);
  h.dialogs.answers.push_back(MsgButton::No);
  h.Click(f.sh_EEsc);
  ASSERT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(Seen(h, SwatchRect(h)) == bare) << "back from the designer";
}

TEST(Crossings, TheDesignerWithMarksShowsNothingBesideItsTemplate) {
  HarnessOptions options;
  options.colourMarks = true;
  ProgramHarness h(options);
  TForm1& f = h.Start();
  EnterTheDesigner(h);
  const TGeometry& g = f.s.Geo;
  const int right = g.TemplateLeft + g.ColCount * g.CellW;
  const QRect beside(right + 1, g.GridTop, g.W / 2 - right - 1, g.RowCount * g.CellH);
  EXPECT_TRUE(Seen(h, beside) == f.BackgroundBitmap.Copy(beside));
}

TEST(Crossings, ACellLooksTheSameWhicheverRoadDrewIt) {
  {
    SCOPED_TRACE("painting");
    ProgramHarness h;
    StartWith(h, Kreuz());
    h.ClickTemplateCell(0, 0);
    h.ClickPaintCell(0, 0);
    const QImage pressed = Seen(h, PaintCellRect(h, 0, 0));
    const QImage swatch = Seen(h, SwatchRect(h));
    // The marks on and off again draw the whole screen anew.
    Activate(h);
    Key(h, Qt::Key_F2, 2);
    EXPECT_TRUE(Seen(h, PaintCellRect(h, 0, 0)) == pressed);
    EXPECT_TRUE(Seen(h, SwatchRect(h)) == swatch);
  }
  {
    SCOPED_TRACE("designer with marks");
    HarnessOptions options;
    options.colourMarks = true;
    ProgramHarness h(options);
    TForm1& f = h.Start();
    EnterTheDesigner(h);
    f.sb_Cols.SetPosition(8);
    h.ProcessEvents();
    PickSwatch(h, 0, 5);
    DrawCell(h, 2, 2);
    DrawCell(h, 3, 2);
    const QImage drawn = Seen(h, TemplateCellRect(h, 3, 2));
    // The marks off and on again draw every cell of the template anew.
    Activate(h);
    Key(h, Qt::Key_F2, 2);
    EXPECT_TRUE(Seen(h, TemplateCellRect(h, 3, 2)) == drawn);
  }
}

TEST(Crossings, OneFertigLeadsAContinueDesignThroughItsRepeatStepToThePainting) {
  ProgramHarness h;
  TForm1& f = h.Start();
  EnterTheDesigner(h);
  DrawSomething(h);
  h.Click(f.KindFrame(ekContinue));
  h.dialogs.answers.push_back(MsgButton::Yes);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("zaun"));
  h.Click(f.sh_EFertig);
  EXPECT_EQ(MessagesWith(h, QString::fromUtf8(kAskToSaveText)), 1);
  EXPECT_EQ(h.dialogs.fileDialogsShown.size(), 1u);
  EXPECT_TRUE(QFileInfo::exists(h.PatternFolder() + QStringLiteral("zaun.mwt")));
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.ExerciseKind, ekContinue);
  EXPECT_EQ(f.s.PatternName, QStringLiteral("zaun.mwt"));
}

TEST(Crossings, TheCountersStandWhereTheirScreenPutsThem) {
  ProgramHarness h;
  TForm1& f = StartWith(h, Kreuz());
  const TGeometry& g = f.s.Geo;
  const QRect label(g.RightCountLeft, g.CounterTop, 75, 25);
  const QImage before = Seen(h, label);
  h.ClickTemplateCell(0, 0);
  h.ClickPaintCell(0, 0);
  EXPECT_TRUE(Seen(h, label) == before) << "the label is drawn once";
  // Three figures fit the error box.
  for (int i = 0; i < 125; ++i) h.ClickPaintCell(1, 0);
  ASSERT_EQ(f.s.Exercise.ErrorCount, 125);
  EXPECT_TRUE(CounterShows(h, Counter::Errors, 125));
  Canvas measure;
  measure.font.points = 14;
  const int numberEnd = g.ErrorCountLeft + 70 + measure.TextWidth(QStringLiteral("125"));
  EXPECT_EQ(h.WindowPixel(numberEnd + 2, g.CounterTop + 3), MakeColor(252, 201, 150))
      << "the number runs out of its box";
  // After a change of kind the counters stand where the new screen puts them.
  h.Click(f.sh_AArt);
  h.Click(f.sh_AArt);
  ASSERT_EQ(f.s.ExerciseKind, ekContinue);
  EXPECT_TRUE(CounterShows(h, Counter::Right, f.s.Exercise.RightCount));
  EXPECT_TRUE(CounterShows(h, Counter::Errors, f.s.Exercise.ErrorCount));
}

TEST(Crossings, AContinueExercisesCountersAndNameFitItsBandAt800x600) {
  ProgramHarness h;
  QFile file(QStringLiteral(ZIMBALU_BUILD_DIR "/Reihen/Gartenzaun.mwt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  h.AddFile(QStringLiteral("Gartenzaun.mwt"), file.readAll());
  TForm1& f = h.Start();
  OpenPattern(h, QStringLiteral("Gartenzaun.mwt"));
  const TGeometry& g = f.s.Geo;
  const int bandRight = g.PaintLeft + g.ColCount * g.CellW + 10;
  EXPECT_LE(g.TimeCountLeft + 85, bandRight) << "the time box lies beyond the band";
  EXPECT_TRUE(CounterShows(h, Counter::Time, 0));
  // The band has no room for the whole name beside the paint colour: it stands whole above the
  // frame.
  EXPECT_TRUE(TextShows(h, g.TemplateLeft + 70, g.CounterTop - 36, 14,
                        QStringLiteral("Vorlage: Gartenzaun.mwt")));
}

TEST(Crossings, TheWayBackFromTheDesignerNeverShowsAPaintingOfAnotherPattern) {
  ProgramHarness h;
  TForm1& f = StartWith(h, Kreuz());
  PaintSolution(h);
  ASSERT_EQ(f.s.AppMode, msDone);
  EnterTheDesigner(h);
  DrawSomething(h);
  // Fertig, Yes to saving, the save dialog cancelled: the design stays, to be returned to.
  h.dialogs.answers.push_back(MsgButton::Yes);
  h.dialogs.saveAnswers.push_back(std::nullopt);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msDesign);
  // Abbruch, No: out of the designer to the design kept, with a painting of its own.
  h.dialogs.answers.push_back(MsgButton::No);
  h.Click(f.sh_EEsc);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.Exercise.Phase, ExercisePhase::Ready);
  EXPECT_EQ(f.s.Exercise.RightCount, 0);
  EXPECT_FALSE(f.sh_Printer.Visible());
  EXPECT_TRUE(WindowShowsThePainting(h));
  EXPECT_TRUE(truth_checks::WindowShowsTheState(f));
  EXPECT_TRUE(truth_checks::CountersAndClockAgree(f));
}

// A write that does not happen (an overwrite declined) has named the design after its kind's
// file all the same: the name line shows the name the design now has.
TEST(Crossings, AnOverwriteDeclinedOnFertigShowsTheNameTheDesignNowHas) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Entwurf.msp"), Kreuz());
  TForm1& f = h.Start();
  EnterTheDesigner(h);
  DrawSomething(h);
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("Entwurf"));
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.PatternName, QStringLiteral("Entwurf.mcp"));
  h.Click(f.KindFrame(ekMirror));
  h.dialogs.answers.push_back(MsgButton::Abort);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(h.dialogs.messages.back().text,
            QString::fromUtf8("Datei schon vorhanden!\r\rSoll ich sie überschreiben?\r\r") +
                QStringLiteral("Entwurf.msp"));
  EXPECT_EQ(f.s.AppMode, msDesign);
  EXPECT_EQ(f.s.PatternName, QStringLiteral("Entwurf.msp"));
  EXPECT_TRUE(truth_checks::WindowShowsTheState(f));
}
