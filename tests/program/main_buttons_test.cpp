// The main buttons of the bottom row: cancel and again, next kind, the solution, the end; and a
// release on the bare form.
#include <QTest>
#include <string>
#include <vector>

#include "app/shape_handlers.h"
#include "core/solution.h"
#include "exercise/painting.h"
#include "exercise_checks.h"
#include "harness.h"
#include "screen/screens.h"
#include "screen/show.h"

using namespace exercise_checks;

namespace {

// Two clearly different colours for the pattern art and the painting; the tests compare grid cells
// and window pixels against them.
const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

// The art reads row by row, with '.' left empty, so a copy solution holds red at (0,0) and (1,0)
// and blue at (0,1) and (2,2) as (column, row). Cell (1,1) is empty, which is why painting it
// counts as an error below.
TPatternRecord Square(int kind) {
  return PatternFromArt({"rr.", "b..", "..b"}, kind, {{'r', kRed}, {'b', kBlue}});
}

// An 11 x 11 mirror pattern whose colours lie in its left half.
TPatternRecord MirrorPattern() {
  // Row 0 is red in columns 0 to 4, so mirrored it is red in columns 6 to 10; this is why (10,0)
  // is a right cell in the next-kind test.
  return PatternFromArt(
      {"rrrrr......", "b..........", "...........", "..b........", "...........", "rrrrr......",
       "...........", "...........", "...........", "...........", "b...r......"},
      ekMirror, {{'r', kRed}, {'b', kBlue}});
}

// Registers the pattern under the name, starts the program and opens it. The form belongs to the
// harness and is valid only while h lives.
TForm1& StartExercise(ProgramHarness& h, const TPatternRecord& pattern, const QString& name) {
  h.AddPattern(name, pattern);
  TForm1& f = h.Start();
  OpenPattern(h, name);
  return f;
}

// The solution is computed directly with ComputeSolution, apart from the program's own state, so
// the test can compare the two.
TGrid ExpectedSolution(TPatternRecord pattern, TExerciseKind kind, int C, int R) {
  TGrid solution{};
  ComputeSolution(pattern, kind, C, R, solution);
  return solution;
}

// Only the first C columns and R rows are compared; the cells beyond the working area are ignored.
bool SameWorkingArea(const TGrid& a, const TGrid& b, int C, int R) {
  for (int c = 0; c < C; ++c)
    for (int r = 0; r < R; ++r)
      if (a[CellIndex(c, r)] != b[CellIndex(c, r)]) return false;
  return true;
}

}  // namespace

// The first press of the delete button cancels and the second starts again. Before that, one right
// cell (0,0) and one refused cell (1,1) give counts of 1 and 1.
TEST(CancelAndAgain, CancelStopsTheClockKeepingThePaintingAgainStartsAfresh) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Square(ekCopy), QStringLiteral("klein.mcp"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 0);
  h.ClickPaintCell(1, 1);  // empty in the solution: refused
  // Calling the tick handler directly advances the clock once without waiting a real second.
  Timer1Timer(f);
  ASSERT_TRUE(f.Timer1.Running());
  f.Timer1.Start();  // a full second until the next tick: none falls into the cancel
  // Kept so the check after the cancel can show the cancel froze the time.
  const std::uint16_t seconds = f.s.Exercise.ElapsedSeconds;

  h.Click(f.sh_Delete);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_FALSE(f.Timer1.Running());
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 1);
  EXPECT_EQ(f.s.Exercise.ElapsedSeconds, seconds);
  EXPECT_FALSE(SheetReady(f.s.Exercise));
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 0)], kRed);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kRed);
  EXPECT_TRUE(CounterShows(h, Counter::Right, 1));
  EXPECT_TRUE(CounterShows(h, Counter::Errors, 1));
  EXPECT_TRUE(CounterShows(h, Counter::Time, seconds));
  // On the done screen the delete button's caption, drawn 10 pixels left of the button, offers to
  // start again.
  EXPECT_TRUE(CaptionShows(h, f.s.Geo.DeleteLeft - 10, f.s.Geo.CaptionTop, "Noch einmal"));
  EXPECT_TRUE(f.sh_Open.Visible());
  EXPECT_FALSE(f.sh_help.Visible());
  EXPECT_FALSE(f.sh_Printer.Visible());  // nothing finished yet, nothing to print

  // Emptied so the check below sees only the sound of the restart.
  h.audio.calls.clear();
  h.Click(f.sh_Delete);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_FALSE(f.Timer1.Running());
  EXPECT_EQ(f.s.Exercise.RightCount, 0);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
  EXPECT_EQ(f.s.Exercise.ElapsedSeconds, 0);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 0)], EmptyColor);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), EmptyColor);
  EXPECT_TRUE(CounterShows(h, Counter::Right, 0));
  EXPECT_TRUE(CounterShows(h, Counter::Errors, 0));
  EXPECT_TRUE(CounterShows(h, Counter::Time, 0));
  // Back on the painting screen the cancel caption returns at the end button's place.
  EXPECT_TRUE(CaptionShows(h, f.s.Geo.EndLeft, f.s.Geo.CaptionTop, "Abbrechen"));
  ASSERT_EQ(h.audio.calls.size(), 1u);
  EXPECT_EQ(h.audio.calls[0].first, "PlayMusic");
  EXPECT_EQ(h.audio.calls[0].second, h.ProgramFolder() + "Bilder/start.mid");
  EXPECT_EQ(f.s.PaintColor, kRed);  // the first colour of the pattern again
  // The clock waits for the first press.
  h.ClickPaintCell(0, 0);
  EXPECT_TRUE(f.Timer1.Running());
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
}

// With RepeatWidth 2 the motif is the first two columns: red and blue in row 0, blue in row 1, and
// red and blue in row 2. Cell (2,0) lies outside it, so it is the child's own paint, and starting
// again clears it while the motif is filled in anew.
TEST(CancelAndAgain, AgainOnAContinueExerciseFillsTheMotifInAgain) {
  TPatternRecord pattern =
      PatternFromArt({"rb...", "b....", "rb..."}, ekContinue, {{'r', kRed}, {'b', kBlue}});
  pattern.RepeatWidth = 2;
  ProgramHarness h;
  TForm1& f = StartExercise(h, pattern, QStringLiteral("band.mwt"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(2, 0);
  h.Click(f.sh_Delete);
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(2, 0)], EmptyColor);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(1, 0)], kBlue);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 1)], kBlue);
  EXPECT_EQ(PaintCellOnWindow(h, 1, 0), kBlue);
  EXPECT_EQ(PaintCellOnWindow(h, 2, 0), EmptyColor);
}

// One press from mirror goes to continue, which widens 11 columns to 2 x 11 - 1 = 21; the
// following kinds use 11 again, and the sixth press comes back to mirror. While painting, changing
// the kind keeps the clock and the right count, so both are checked at every step.
TEST(NextKind, SixPressesReturnToTheFirstKindWithTheContinueWidthOnTheWay) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, MirrorPattern(), QStringLiteral("spiegel.msp"));
  // Kept so the end of the test can show that going round the kinds never rewrites the pattern
  // file.
  const QByteArray file = FileBytes(h.PatternFolder() + "spiegel.msp");
  const TPatternRecord stored = MirrorPattern();
  ASSERT_EQ(f.s.ExerciseKind, ekMirror);
  f.s.PaintColor = kRed;
  h.ClickPaintCell(10, 0);  // the mirrored first row
  ASSERT_EQ(f.s.Exercise.RightCount, 1);
  ASSERT_TRUE(f.Timer1.Running());

  struct Step {
    TExerciseKind kind;
    int columns;
  };
  const Step steps[] = {{ekContinue, 21}, {ekUpsideDown, 11}, {ekTiltRight, 11},
                        {ekTiltLeft, 11}, {ekCopy, 11},       {ekMirror, 11}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.kind);
    h.Click(f.sh_AArt);
    const AppState& s = f.s;
    EXPECT_EQ(s.AppMode, msPainting);
    EXPECT_EQ(s.ExerciseKind, step.kind);
    EXPECT_EQ(s.Pattern.Kind, step.kind);
    EXPECT_EQ(s.Geo.ColCount, step.columns);
    EXPECT_EQ(s.Pattern.Columns, step.columns);
    EXPECT_EQ(s.Geo.RowCount, 11);
    // The painted area's width follows the column count times the cell width, so it grows and
    // shrinks with continue.
    EXPECT_EQ(f.sh_SGemalt.Width(), step.columns * s.Geo.CellW);
    EXPECT_TRUE(f.Timer1.Running());
    EXPECT_EQ(s.Exercise.RightCount, 1);
    TPatternRecord source = stored;
    // Continue widens the pattern, so the expected solution is computed from the stored pattern at
    // the step's width.
    source.Columns = static_cast<std::uint8_t>(step.columns);
    EXPECT_TRUE(SameWorkingArea(
        s.SolutionGrid, ExpectedSolution(source, step.kind, step.columns, 11), step.columns, 11));
    // A continue exercise starts from its motif, every other kind from an empty grid.
    TGrid startGrid{};
    ClearGrid(startGrid);
    if (step.kind == ekContinue) PrefillPaintGrid(stored, step.columns, 11, startGrid);
    EXPECT_TRUE(SameWorkingArea(s.Exercise.PaintGrid, startGrid, step.columns, 11));
    EXPECT_EQ(PaintCellOnWindow(h, 0, 0), startGrid[CellIndex(0, 0)]);
  }
  // Changing the kind alters only the exercise in memory.
  EXPECT_EQ(FileBytes(h.PatternFolder() + "spiegel.msp"), file);
}

// A pattern wider than 21 columns cannot be continued: its doubled width would pass the grid's
// 41 columns. The road is a wide border opened and mirrored in the kind step, cancelled, and
// then sent round the kinds with the next-kind button.
TEST(NextKind, APatternTooWideToContinueSkipsTheContinueKindAndNeverPassesTheGrid) {
  // For each width: the kind expected after one press from mirror, and the width it then has.
  struct Case {
    int columns;
    TExerciseKind afterMirror;
    int widthAfterMirror;
  };
  // With 21 columns, continue gives 2 x 21 - 1 = 41, exactly the grid's limit, so continue follows
  // mirror. With 22 it would give 43, so continue is skipped and upside down keeps the pattern's
  // own width.
  for (const Case& test : {Case{21, ekContinue, 41}, Case{22, ekUpsideDown, 22},
                           Case{24, ekUpsideDown, 24}, Case{41, ekUpsideDown, 41}}) {
    SCOPED_TRACE(test.columns);
    std::vector<std::string> rows(5, std::string(static_cast<std::size_t>(test.columns), '.'));
    // Red sits in the first and last column of row 1, so the art has paint at both edges of its
    // width.
    rows[1][0] = rows[1].back() = 'r';
    rows[3][1] = 'b';
    TPatternRecord border = PatternFromArt(rows, ekContinue, {{'r', kRed}, {'b', kBlue}});
    border.RepeatWidth = 6;
    ProgramHarness h;
    h.AddPattern("Borte.mwt", border);
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    h.SelectInChooser("Borte.mwt");
    h.Click(f.sh_EFertig);
    h.Click(f.KindFrame(ekMirror));
    h.Click(f.sh_EFertig);
    h.Click(f.sh_Delete);
    ASSERT_EQ(f.s.AppMode, msDone);

    // This first press comes on the done screen, so it also starts a new exercise.
    h.Click(f.sh_AArt);
    const AppState& s = f.s;
    EXPECT_EQ(s.ExerciseKind, test.afterMirror);
    EXPECT_EQ(s.Geo.ColCount, test.widthAfterMirror);
    EXPECT_EQ(s.Pattern.Columns, test.widthAfterMirror);
    // Round the rest of the cycle back to the mirror: never beyond the grid or the screen.
    while (f.s.ExerciseKind != ekMirror) {
      EXPECT_LE(s.Geo.ColCount, MaxColumns);
      EXPECT_LE(s.Pattern.Columns, MaxColumns);
      EXPECT_EQ(f.sh_SGemalt.Width(), s.Geo.ColCount * s.Geo.CellW);
      EXPECT_GE(s.Geo.PaintLeft, 0);
      // The painted area must stay within the window width W at every kind.
      EXPECT_LE(s.Geo.PaintLeft + f.sh_SGemalt.Width(), s.Geo.W);
      h.Click(f.sh_AArt);
    }
    // Back at mirror, the width returns to the pattern's own, even after continue widened it.
    EXPECT_EQ(s.Geo.ColCount, test.columns);
    // The first change, on the done screen, began a new exercise.
    EXPECT_EQ(s.AppMode, msPainting);
  }
}

// Copy is followed by mirror in the cycle. The new exercise is ready, with no count, and its clock
// waits for the first press.
TEST(NextKind, OnTheDoneScreenTheNextKindBeginsAfreshOnThePaintingScreen) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Square(ekCopy), QStringLiteral("klein.mcp"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 0);
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  h.Click(f.sh_AArt);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.ExerciseKind, ekMirror);
  EXPECT_EQ(f.s.Exercise.Phase, ExercisePhase::Ready);
  EXPECT_EQ(f.s.Exercise.RightCount, 0);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 0)], EmptyColor);
  EXPECT_FALSE(f.Timer1.Running());
}

TEST(SolutionButton, TogglesItsCaptionAndHidingShowsExactlyThePaintingAgain) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Square(ekCopy), QStringLiteral("klein.mcp"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 0);
  f.s.PaintColor = kBlue;
  h.ClickPaintCell(2, 2);
  // As any repaint shows the painting: the cells filled, each in its dotted outline.
  FormPaint(f);
  // Lets the repaint reach the window image before the picture of the grid is taken.
  h.ProcessEvents();
  const TGrid painting = f.s.Exercise.PaintGrid;
  const QRect grid = PaintGridOnScreen(h);
  const QImage before = WindowPart(h, grid);
  ASSERT_EQ(PaintCellOnWindow(h, 0, 0), kRed);
  ASSERT_EQ(PaintCellOnWindow(h, 2, 2), kBlue);
  ASSERT_EQ(PaintCellOnWindow(h, 1, 0), EmptyColor);
  const TGeometry& g = f.s.Geo;
  // The later caption checks look within this 120 x 20 area at the help button's caption place.
  const QRect captionPlace(g.HelpLeft, g.CaptionTop, 120, 20);
  EXPECT_TRUE(CaptionShows(h, g.HelpLeft, g.CaptionTop, QString::fromUtf8("Lösung zeigen")));

  h.Click(f.sh_help);
  EXPECT_TRUE(f.s.SolutionShown);
  EXPECT_TRUE(CaptionShows(h, g.HelpLeft, g.CaptionTop, QString::fromUtf8("Lösung verstecken"),
                           captionPlace));
  // Cells (1,0) and (0,1) were never painted; they show the square's solution colours only while
  // the solution is shown.
  EXPECT_EQ(PaintCellOnWindow(h, 1, 0), kRed);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 1), kBlue);
  EXPECT_EQ(f.s.Exercise.PaintGrid, painting);  // only the picture shows the solution
  EXPECT_TRUE(f.Timer1.Running());
  EXPECT_EQ(f.s.AppMode, msPainting);

  h.Click(f.sh_help);
  EXPECT_FALSE(f.s.SolutionShown);
  EXPECT_TRUE(
      CaptionShows(h, g.HelpLeft, g.CaptionTop, QString::fromUtf8("Lösung zeigen"), captionPlace));
  // Hiding the solution must give back the grid exactly, pixel for pixel, as it was before.
  EXPECT_EQ(WindowPart(h, grid), before);
  EXPECT_EQ(PaintCellOnWindow(h, 1, 0), EmptyColor);
  EXPECT_EQ(f.s.Exercise.PaintGrid, painting);
  // Both presses, (0,0) red and (2,2) blue, were right, and showing the solution added nothing to
  // the count.
  EXPECT_EQ(f.s.Exercise.RightCount, 2);
}

// Cancelling also hides the solution, so the done screen shows the painting, with (1,0) empty
// again.
TEST(SolutionButton, CancelWhileTheSolutionIsShownBringsThePaintingBack) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Square(ekCopy), QStringLiteral("klein.mcp"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 0);
  h.Click(f.sh_help);
  ASSERT_EQ(PaintCellOnWindow(h, 1, 0), kRed);
  h.Click(f.sh_Delete);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_FALSE(f.s.SolutionShown);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kRed);
  EXPECT_EQ(PaintCellOnWindow(h, 1, 0), EmptyColor);
}

TEST(EndButton, AsksAndOnlyYesEndsTheProgram) {
  // The dialog stub hands out the queued answer, so it must be pushed before the click. On Yes the
  // program asks to quit and leaves its mode as it was, which is why msStart is expected both
  // times.
  for (MsgButton answer : {MsgButton::No, MsgButton::Yes}) {
    const bool yes = answer == MsgButton::Yes;
    SCOPED_TRACE(yes ? "Yes" : "No");
    ProgramHarness h;
    TForm1& f = h.Start();
    // copy() takes a deep copy, so later drawing on the window cannot change this snapshot.
    const QImage window = f.Form.Window().Image().copy();
    h.dialogs.answers.push_back(answer);
    h.Click(f.sh_Ende);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    const RecordedMessage& m = h.dialogs.messages[0];
    EXPECT_EQ(m.kind, MsgKind::Confirmation);
    EXPECT_EQ(m.text, QString::fromUtf8("Willst du wirklich\raufhören?\r"));
    EXPECT_EQ(m.buttons, (std::vector<MsgButton>{MsgButton::Yes, MsgButton::No}));
    // Lets any queued quit request arrive before it is counted.
    h.ProcessEvents();
    EXPECT_EQ(f.EndRequested(), yes);
    EXPECT_EQ(h.quitRequests, yes ? 1 : 0);
    EXPECT_EQ(f.s.AppMode, msStart);
    if (!yes) {
      // On No, the dialog must leave no trace on the window.
      EXPECT_EQ(f.Form.Window().Image(), window);
    }
  }
}

// On the done screen, No must keep the finished painting, the count and the window as they were.
TEST(EndButton, NoOnTheDoneScreenLeavesTheExerciseAsItWas) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Square(ekCopy), QStringLiteral("klein.mcp"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 0);
  h.Click(f.sh_Delete);
  const TGrid painting = f.s.Exercise.PaintGrid;
  const QImage window = f.Form.Window().Image().copy();
  h.dialogs.answers.push_back(MsgButton::No);
  h.Click(f.sh_Ende);
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_FALSE(f.EndRequested());
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_EQ(f.s.Exercise.PaintGrid, painting);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  EXPECT_EQ(f.Form.Window().Image(), window);
}

TEST(BareForm, AReleaseOutsideEveryShapeDoesNothing) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Square(ekCopy), QStringLiteral("klein.mcp"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 0);
  // A point 3 pixels in from the window's top-right corner, asserted to lie on no shape and on no
  // child widget.
  const QPoint bare(f.s.Geo.W - 3, 3);
  ASSERT_EQ(f.Form.ShapeAt(bare), nullptr);
  ASSERT_EQ(f.Form.childAt(bare), nullptr);
  const AppState before = f.s;
  const QImage window = f.Form.Window().Image().copy();
  // Both a lone release and a full click are sent, so neither form of input may change the state
  // or the picture.
  QTest::mouseRelease(&f.Form, Qt::LeftButton, Qt::NoModifier, bare);
  QTest::mouseClick(&f.Form, Qt::LeftButton, Qt::NoModifier, bare);
  h.ProcessEvents();
  EXPECT_EQ(f.s.AppMode, before.AppMode);
  EXPECT_EQ(f.s.Exercise.PaintGrid, before.Exercise.PaintGrid);
  EXPECT_EQ(f.s.PaintColor, before.PaintColor);
  EXPECT_EQ(f.s.Exercise.RightCount, before.Exercise.RightCount);
  EXPECT_EQ(f.s.Exercise.ErrorCount, before.Exercise.ErrorCount);
  EXPECT_EQ(f.s.Pattern, before.Pattern);
  EXPECT_TRUE(f.Timer1.Running());
  EXPECT_EQ(f.Form.Window().Image(), window);
}
