// The exercise: presses and drags on the painting grid, the check with its tolerance, the
// counters and the clock, the colour picks, completion and what follows it.
#include "exercise/painting.h"

#include <utility>
#include <vector>

#include "app/shape_handlers.h"
#include "exercise_checks.h"
#include "harness.h"
#include "screen/screens.h"
#include "screen/show.h"
#include "screen/status_line.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(100, 0, 0);
const TColor kBlue = MakeColor(0, 0, 200);
const TColor kGreen = MakeColor(0, 160, 0);

// Row 0: three red cells, a blue one, a red one (a drag of red meets blue at column 3).
// Row 2: red throughout. Row 3: empty throughout.
TPatternRecord Sampler(int kind = ekCopy) {
  // Strings are rows and characters are columns, read through CellIndex(c, r) as (column, row),
  // and a dot is an empty cell. Row 4 puts green at (0, 4) and (4, 4) and blue at (2, 4), which
  // the pick and completion tests rely on. (1, 3) is the empty cell the refusal tests press.
  return PatternFromArt({"rrrbr", "r...r", "rrrrr", ".....", "g.b.g"}, kind,
                        {{'r', kRed}, {'b', kBlue}, {'g', kGreen}});
}

// Starts the program on a folder holding the pattern and opens its exercise.
TForm1& StartExercise(ProgramHarness& h, const TPatternRecord& pattern,
                      const QString& name = QStringLiteral("muster.mcp")) {
  // The pattern goes into the folder before Start and is then opened through the program's own
  // open path, so the exercise state comes from loading it.
  h.AddPattern(name, pattern);
  TForm1& f = h.Start();
  OpenPattern(h, name);
  return f;
}

// Sets the paint colour straight in the state, bypassing the paint box, then clicks the cell with
// the default button. Press and release go through the same handlers as a user's click, so
// counters, refusals and completion all follow.
void PaintWith(ProgramHarness& h, TColor color, int c, int r) {
  h.State().PaintColor = color;
  h.ClickPaintCell(c, r);
}

// Paints every coloured cell of the solution except the one left out.
void PaintSolutionExcept(ProgramHarness& h, std::pair<int, int> leftOut) {
  // Works from the loaded SolutionGrid, not the pattern art, so it also fits a continue exercise
  // whose solution repeats its motif. Solution-empty cells are skipped, so any colour painted
  // there stays. Passing (-1, -1) leaves nothing out: it paints the whole solution, and the last
  // release completes the exercise.
  const AppState& s = h.State();
  for (int r = 0; r < s.Geo.RowCount; ++r)
    for (int c = 0; c < s.Geo.ColCount; ++c) {
      const TColor want = s.SolutionGrid[CellIndex(c, r)];
      if (want == EmptyColor || std::make_pair(c, r) == leftOut) continue;
      PaintWith(h, want, c, r);
    }
}

// Counts the non-empty cells of the exercise's own grid, not of the solution, so the pre-filled
// cells of a continue exercise would count too.
int PaintedCellCount(const AppState& s) {
  int count = 0;
  for (int c = 0; c < s.Geo.ColCount; ++c)
    for (int r = 0; r < s.Geo.RowCount; ++r)
      count += s.Exercise.PaintGrid[CellIndex(c, r)] != EmptyColor;
  return count;
}

// Centre of cell (c, r) relative to the painting grid, as the sh_SGemalt presses take it. For
// example, with a CellW of 20, column 2 gives 2 * 20 + 20 / 2 = 50. For odd sizes the integer half
// rounds down.
QPoint CellCentre(const TGeometry& g, int c, int r) {
  return QPoint(c * g.CellW + g.CellW / 2, r * g.CellH + g.CellH / 2);
}

}  // namespace

// A fresh harness for each button keeps the clock and counters of one run from leaking into the
// next.
TEST(PaintingClock, TheFirstPressWithAnyButtonStartsTheClockAndZeroesTheCounters) {
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    SCOPED_TRACE(static_cast<int>(button));
    ProgramHarness h;
    TForm1& f = StartExercise(h, Sampler());
    ASSERT_FALSE(f.Timer1.Running());
    // The counters are made non-zero and shown on screen first, so the zeroing by the first press
    // can be seen both in the state and on the window.
    f.s.Exercise.RightCount = 7;
    f.s.Exercise.ErrorCount = 4;
    f.s.Exercise.ElapsedSeconds = 9;
    ShowScreen(f);
    ASSERT_TRUE(CounterShows(h, Counter::Right, 7));
    // A cell empty in the solution, pressed with the empty colour: the press changes nothing
    // and refuses nothing, whatever the button.
    f.s.PaintColor = EmptyColor;
    h.ClickPaintCell(1, 3, button);
    // The running timer is the sign that the press began the exercise, even though it neither
    // painted nor refused.
    EXPECT_TRUE(f.Timer1.Running());
    EXPECT_EQ(f.s.Exercise.RightCount, 0);
    EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
    EXPECT_EQ(f.s.Exercise.ElapsedSeconds, 0);
    EXPECT_TRUE(CounterShows(h, Counter::Right, 0));
    EXPECT_TRUE(CounterShows(h, Counter::Errors, 0));
    EXPECT_TRUE(CounterShows(h, Counter::Time, 0));
    // Timer1Timer is called directly in place of real ticks. Each call adds exactly one second and
    // redraws the time counter.
    for (unsigned second = 1; second <= 3; ++second) {
      Timer1Timer(f);
      EXPECT_EQ(f.s.Exercise.ElapsedSeconds, second);
      EXPECT_TRUE(CounterShows(h, Counter::Time, second));
    }
    EXPECT_EQ(f.s.AppMode, msPainting);
  }
}

// One harness serves all three roads, so each road must undo what the previous check painted.
TEST(PaintingClock, AnExerciseStartsEmptyWhicheverRoadLedToIt) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  // Each check paints red at (0, 0), leaving one painted cell for the next road to clear.
  const auto startsEmpty = [&](const char* road) {
    SCOPED_TRACE(road);
    EXPECT_EQ(f.s.AppMode, msPainting);
    EXPECT_EQ(f.s.Exercise.Phase, ExercisePhase::Ready);
    EXPECT_EQ(PaintedCellCount(f.s), 0);
    PaintWith(h, kRed, 0, 0);
    EXPECT_EQ(PaintedCellCount(f.s), 1);
    EXPECT_EQ(f.s.Exercise.RightCount, 1);
  };
  startsEmpty("opened");
  h.Click(f.sh_Delete);  // Abbrechen
  h.Click(f.sh_Delete);  // Noch einmal
  startsEmpty("again after a cancel");
  // Cancels the repeated exercise and reaches the done screen, where sh_AArt steps through the
  // exercise kinds.
  h.Click(f.sh_Delete);
  h.Click(f.sh_AArt);  // the next kind from the done screen
  h.Click(f.sh_AArt);
  h.Click(f.sh_AArt);
  h.Click(f.sh_AArt);
  h.Click(f.sh_AArt);
  h.Click(f.sh_AArt);
  // Six presses are expected to bring the kind round to ekCopy again, and that road too must leave
  // the exercise Ready.
  ASSERT_EQ(f.s.ExerciseKind, ekCopy);
  EXPECT_EQ(f.s.Exercise.Phase, ExercisePhase::Ready);
  startsEmpty("round the kinds");
}

// Pixel x = 0 lies outside the grid while y = 0 lies inside, and the far edges at width and height
// lie outside. The cases probe each edge from both sides.
TEST(PaintingPress, OnlyPressesInsideTheGridCountAndTheFirstPixelColumnIsOutside) {
  struct Case {
    const char* what;
    int x, y;                      // relative to the painting grid
    bool xFromRight, yFromBottom;  // counted back from the grid's width or height
    bool paints;
    int c, r;
  };
  // In the x = width - 1 case, xFromRight turns x = 1 into ColCount * CellW - 1, the last pixel
  // column, which lies in column 4 of the five-column sampler.
  const Case cases[] = {
      {"x = 0", 0, 10, false, false, false, 0, 0},
      {"x = 1", 1, 10, false, false, true, 0, 0},
      {"y = 0", 10, 0, false, false, true, 0, 0},
      {"y = -1", 10, -1, false, false, false, 0, 0},
      {"x = width", 0, 10, true, false, false, 4, 0},
      {"x = width - 1", 1, 10, true, false, true, 4, 0},
      {"y = height", 10, 0, false, true, false, 0, 4},
      {"y = height - 1", 10, 1, false, true, true, 0, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    TForm1& f = StartExercise(h, Sampler());
    const TGeometry& g = f.s.Geo;
    const int x = k.xFromRight ? g.ColCount * g.CellW - k.x : k.x;
    const int y = k.yFromBottom ? g.RowCount * g.CellH - k.y : k.y;
    // The paint colour is the expected cell's solution colour, so a press inside passes the check
    // and counts as right, while one outside must change nothing.
    f.s.PaintColor = f.s.SolutionGrid[CellIndex(k.c, k.r)];
    h.Click(f.sh_SGemalt, x, y);
    // Only a counted press starts the clock, so the timer tells whether the press landed.
    EXPECT_EQ(f.Timer1.Running(), k.paints);
    EXPECT_EQ(f.s.Exercise.RightCount, k.paints ? 1 : 0);
    EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
    EXPECT_EQ(PaintedCellCount(f.s), k.paints ? 1 : 0);
    if (k.paints) {
      EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(k.c, k.r)], f.s.SolutionGrid[CellIndex(k.c, k.r)]);
      EXPECT_EQ(PaintCellOnWindow(h, k.c, k.r), f.s.SolutionGrid[CellIndex(k.c, k.r)]);
    }
  }
}

// Painting the same colour again is no change, so neither the count nor a single pixel of the grid
// moves. The window image is snapshotted for that comparison.
TEST(PaintingPress, ACellAlreadyInThePaintColourIsNotCountedAnotherPassingColourIs) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  PaintWith(h, kRed, 0, 0);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  const QImage before = WindowPart(h, PaintGridOnScreen(h));
  PaintWith(h, kRed, 0, 0);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  EXPECT_EQ(WindowPart(h, PaintGridOnScreen(h)), before);
  // Five away from the solution's red is within the tolerance and differs from what the cell
  // holds, so it repaints and counts again.
  const TColor nearRed = MakeColor(105, 0, 0);
  PaintWith(h, nearRed, 0, 0);
  EXPECT_EQ(f.s.Exercise.RightCount, 2);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 0)], nearRed);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), nearRed);
  EXPECT_TRUE(CounterShows(h, Counter::Right, 2));
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
}

TEST(PaintingPress, TheCheckToleratesTenOnThePackedValue) {
  // The solution cell is (100, 0, 0); differences are taken on the packed numbers.
  struct Case {
    TColor paint;
    bool passes;
  };
  // Ten up or down in red passes and eleven fails, while a single step in green or blue fails. On
  // the packed number, one step in green or blue therefore moves further than ten.
  const Case cases[] = {
      {MakeColor(110, 0, 0), true}, {MakeColor(90, 0, 0), true},   {MakeColor(111, 0, 0), false},
      {MakeColor(89, 0, 0), false}, {MakeColor(100, 1, 0), false}, {MakeColor(100, 0, 1), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(ColorText(k.paint));
    ProgramHarness h;
    TForm1& f = StartExercise(h, Sampler());
    PaintWith(h, k.paint, 1, 0);
    // Passing or failing shows in the counts, the stored cell and the window alike, and a failed
    // paint leaves the cell empty.
    EXPECT_EQ(f.s.Exercise.RightCount, k.passes ? 1 : 0);
    EXPECT_EQ(f.s.Exercise.ErrorCount, k.passes ? 0 : 1);
    EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(1, 0)], k.passes ? k.paint : EmptyColor);
    EXPECT_EQ(PaintCellOnWindow(h, 1, 0), k.passes ? k.paint : EmptyColor);
    // PaintWith clicks, so its release has ended the drag whether the paint passed or not.
    EXPECT_EQ(f.s.DragPainting, false);  // the release ended any drag
  }
}

TEST(PaintingRefusal, ExplainsCountsSoundsAndTheNextPaintBringsTheInstructionBack) {
  struct Case {
    int c, r;
    const char* text;
  };
  // Two refusal reasons: (1, 3) is empty in the solution, and (3, 0) is blue there while the paint
  // is red.
  const Case cases[] = {
      {1, 3, "Diese Stelle ist in der Vorlage leer!"},
      {3, 0, "Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    ProgramHarness h;
    TForm1& f = StartExercise(h, Sampler());
    const QString instruction = InstructionFor(f.s.ExerciseKind);
    ASSERT_FALSE(instruction.trimmed().isEmpty());
    EXPECT_TRUE(StatusShows(h, instruction));
    // Sounds played while opening are dropped, so only the refusal's sound is counted.
    h.audio.calls.clear();

    PaintWith(h, kRed, k.c, k.r);
    EXPECT_EQ(f.s.Exercise.ErrorCount, 1);
    EXPECT_EQ(f.s.Exercise.RightCount, 0);
    EXPECT_TRUE((f.s.RefusalShown != Refusal::None));
    EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(k.c, k.r)], EmptyColor);
    EXPECT_TRUE(StatusShows(h, QString::fromUtf8(k.text)));
    EXPECT_TRUE(CounterShows(h, Counter::Errors, 1));
    ASSERT_EQ(h.audio.calls.size(), 1u);
    EXPECT_EQ(h.audio.calls[0].first, "PlayEffect");
    // The effect path is the program folder followed by a fixed file name.
    EXPECT_EQ(h.audio.calls[0].second, h.ProgramFolder() + "Bilder/wrong.wav");

    // A second refusal counts again and sounds again.
    PaintWith(h, kRed, k.c, k.r);
    EXPECT_EQ(f.s.Exercise.ErrorCount, 2);
    EXPECT_EQ(h.audio.calls.size(), 2u);

    // A paint that passes and changes a cell clears the refusal and puts the kind's instruction
    // back in the status line.
    PaintWith(h, kRed, 0, 0);
    EXPECT_EQ(f.s.Exercise.RightCount, 1);
    EXPECT_FALSE((f.s.RefusalShown != Refusal::None));
    EXPECT_TRUE(StatusShows(h, instruction));
  }
}

// The refusal text stays up through presses that change nothing and is cleared by the first press
// that paints a cell.
TEST(PaintingRefusal, OnlyAPressThatChangesACellPutsTheInstructionBack) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  const QString instruction = InstructionFor(f.s.ExerciseKind);
  PaintWith(h, kRed, 0, 0);
  const QString wrong = QString::fromUtf8("Diese Stelle ist in der Vorlage leer!");
  PaintWith(h, kRed, 1, 3);
  ASSERT_TRUE((f.s.RefusalShown != Refusal::None));
  PaintWith(h, kRed, 0, 0);  // already red: nothing changes
  EXPECT_TRUE((f.s.RefusalShown != Refusal::None));
  EXPECT_TRUE(StatusShows(h, wrong));
  // (1, 0) is red in the solution and still empty, so this press is a change that passes.
  PaintWith(h, kRed, 1, 0);
  EXPECT_FALSE((f.s.RefusalShown != Refusal::None));
  EXPECT_TRUE(StatusShows(h, instruction));
  EXPECT_EQ(f.s.Exercise.RightCount, 2);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 1);
}

// Row 0 is red, red, red, blue, red. The drag passes columns 1 and 2, is refused at blue column 3
// and stops there, so red column 4 stays empty although it matches.
TEST(PaintingDrag, ThreeGoodCellsThenAWrongOnePaintsThreeAndEndsTheDrag) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  const TGeometry& g = f.s.Geo;
  f.s.PaintColor = kRed;
  const QPoint start = CellCentre(g, 0, 0);
  h.Press(f.sh_SGemalt, start.x(), start.y());
  for (int c = 1; c <= 4; ++c) {
    const QPoint p = CellCentre(g, c, 0);
    h.Move(f.sh_SGemalt, p.x(), p.y());
  }
  // The refusal ended the drag before any release.
  EXPECT_FALSE(f.s.DragPainting);
  h.Release(f.sh_SGemalt, CellCentre(g, 4, 0).x(), CellCentre(g, 4, 0).y());
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(c, 0)], kRed) << c;
    EXPECT_EQ(PaintCellOnWindow(h, c, 0), kRed) << c;
  }
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(3, 0)], EmptyColor);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(4, 0)], EmptyColor);
  EXPECT_EQ(PaintCellOnWindow(h, 4, 0), EmptyColor);
  EXPECT_EQ(f.s.Exercise.RightCount, 3);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 1);
  // Moves after the release paint nothing; the next press does.
  h.Move(f.sh_SGemalt, CellCentre(g, 4, 0).x(), CellCentre(g, 4, 0).y());
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(4, 0)], EmptyColor);
  // A new press starts its own paint, unaffected by the drag that ended.
  h.ClickPaintCell(4, 0);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(4, 0)], kRed);
  EXPECT_EQ(f.s.Exercise.RightCount, 4);
}

TEST(PaintingDrag, MovesWithinOneCellPaintNothingMore) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  const TGeometry& g = f.s.Geo;
  f.s.PaintColor = kRed;
  h.Press(f.sh_SGemalt, 3, 3);
  // Every move keeps x below CellW and y = step % CellH below CellH, so the pointer never leaves
  // cell (0, 0) and only the press paints.
  for (int step = 4; step < g.CellW; step += 5) h.Move(f.sh_SGemalt, step, step % g.CellH);
  h.Release(f.sh_SGemalt, 3, 3);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
}

TEST(PaintingDrag, AFastDragWhoseMovesWereMergedMissesNoCell) {
  // The window system reported one move for the whole way: from the first cell of a row to
  // its last.
  struct Case {
    int row;
    std::vector<TColor> painted;  // the row afterwards
    int right, errors;
  };
  const std::vector<Case> cases = {
      {2, {kRed, kRed, kRed, kRed, kRed}, 5, 0},
      {0, {kRed, kRed, kRed, EmptyColor, EmptyColor}, 3, 1},
  };
  // The handler must fill in the cells between the press and the single move itself. Row 2 is all
  // red and paints all five cells. Row 0 stops at blue column 3 with one error, just as a
  // step-by-step drag would.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    ProgramHarness h;
    TForm1& f = StartExercise(h, Sampler());
    const TGeometry& g = f.s.Geo;
    f.s.PaintColor = kRed;
    const QPoint from = CellCentre(g, 0, k.row), to = CellCentre(g, 4, k.row);
    h.Press(f.sh_SGemalt, from.x(), from.y());
    h.Move(f.sh_SGemalt, to.x(), to.y());
    h.Release(f.sh_SGemalt, to.x(), to.y());
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(c, k.row)], k.painted[static_cast<std::size_t>(c)])
          << c;
      EXPECT_EQ(PaintCellOnWindow(h, c, k.row), k.painted[static_cast<std::size_t>(c)]) << c;
    }
    EXPECT_EQ(f.s.Exercise.RightCount, k.right);
    EXPECT_EQ(f.s.Exercise.ErrorCount, k.errors);
  }
}

TEST(PaintingDrag, ADiagonalMergedMovePaintsTheCellsOnTheWay) {
  // A full-red square pattern: every cell the straight way crosses is painted, in order.
  ProgramHarness h;
  TForm1& f = StartExercise(
      h, PatternFromArt({"rrrrr", "rrrrr", "rrrrr", "rrrrr", "rrrrr"}, ekCopy, {{'r', kRed}}));
  const TGeometry& g = f.s.Geo;
  h.Press(f.sh_SGemalt, 2, 2);
  // The end lies 3 pixels inside the fifth column along x, and the same number is used for y.
  const int end = 5 * g.CellW - 3;
  h.Move(f.sh_SGemalt, end, end);
  h.Release(f.sh_SGemalt, end, end);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(i, i)], kRed) << i;
  // A straight line can touch neighbouring cells where it crosses a corner, so more than five
  // cells may be painted. The equality with PaintedCellCount shows that each painted cell was
  // counted once.
  EXPECT_GE(f.s.Exercise.RightCount, 5);
  EXPECT_EQ(f.s.Exercise.RightCount, PaintedCellCount(f.s));
}

TEST(PaintingPick, TheRightButtonTakesTheColourOfThePaintingGridAndPaintsNothing) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  PaintWith(h, kRed, 0, 0);
  f.s.PaintColor = kBlue;
  const QImage grid = WindowPart(h, PaintGridOnScreen(h));
  // The right button reads the painted grid at (0, 0), which is red, not the solution, and the
  // swatch shown follows the picked colour.
  h.ClickPaintCell(0, 0, MouseButton::Right);
  EXPECT_EQ(f.s.PaintColor, kRed);
  EXPECT_EQ(SwatchOnWindow(h), kRed);
  EXPECT_EQ(WindowPart(h, PaintGridOnScreen(h)), grid);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);

  // A right press does not start a drag: a move after it paints nothing.
  const QPoint from = CellCentre(f.s.Geo, 1, 0), to = CellCentre(f.s.Geo, 2, 0);
  // A right press never sets DragPainting, so the move into (2, 0) paints nothing, and the pick
  // itself takes the empty colour of (1, 0).
  h.Press(f.sh_SGemalt, from.x(), from.y(), MouseButton::Right);
  EXPECT_FALSE(f.s.DragPainting);
  h.Move(f.sh_SGemalt, to.x(), to.y());
  h.Release(f.sh_SGemalt, to.x(), to.y(), MouseButton::Right);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(2, 0)], EmptyColor);
  EXPECT_EQ(f.s.PaintColor, EmptyColor);  // (1, 0) was still empty
  EXPECT_EQ(SwatchOnWindow(h), EmptyColor);

  // With the empty colour and the check on, a cell that has a colour in the solution refuses.
  h.ClickPaintCell(1, 0);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 1);
  EXPECT_TRUE(StatusShows(
      h, QString::fromUtf8("Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!")));
  // A cell empty in the solution accepts it, and being empty already, counts nothing.
  h.ClickPaintCell(1, 3);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 1);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
}

TEST(PaintingPick, APressOnTheTemplateTakesItsCellsColour) {
  // Written into (4, 3), which the sampler leaves empty, and expected back as the colour picked
  // there.
  const TColor black = 0;
  struct Case {
    int c, r;
    TColor picked;
  };
  const Case cases[] = {{3, 0, kBlue}, {1, 1, EmptyColor}, {0, 4, kGreen}, {4, 3, black}};
  // A template press only takes a colour: the clock stays off and the painting grid stays empty
  // whatever is picked, including an empty cell.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.c << ", " << k.r);
    ProgramHarness h;
    TPatternRecord pattern = Sampler();
    pattern.Cells[CellIndex(4, 3)] = black;  // black is a colour to take like any other
    TForm1& f = StartExercise(h, pattern);
    f.s.PaintColor = kRed;
    h.ClickTemplateCell(k.c, k.r);
    EXPECT_EQ(f.s.PaintColor, k.picked);
    EXPECT_EQ(SwatchOnWindow(h), k.picked);
    EXPECT_FALSE(f.Timer1.Running());
    EXPECT_EQ(PaintedCellCount(f.s), 0);
  }
}

TEST(PaintingContinue, APrefilledCellIsPickedNeverPaintedOver) {
  // A motif of three columns, stored five wide, repeating its first two columns.
  TPatternRecord pattern =
      PatternFromArt({"rb...", "rb...", "rb..."}, ekContinue, {{'r', kRed}, {'b', kBlue}});
  // RepeatWidth 2 makes the solution repeat red, blue along each row, so column 3 expects blue
  // while the art leaves it empty, and columns 0 and 1 start filled in the painting grid.
  pattern.RepeatWidth = 2;
  ProgramHarness h;
  TForm1& f = StartExercise(h, pattern, QStringLiteral("fries.mwt"));
  ASSERT_EQ(f.s.ExerciseKind, ekContinue);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(1, 0)], kBlue);
  EXPECT_EQ(PaintCellOnWindow(h, 1, 0), kBlue);
  f.s.PaintColor = kRed;
  // Pressing a filled cell of a continue exercise takes its colour instead of painting, and counts
  // neither as right nor as an error.
  h.ClickPaintCell(1, 0);
  EXPECT_EQ(f.s.PaintColor, kBlue);
  EXPECT_EQ(SwatchOnWindow(h), kBlue);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(1, 0)], kBlue);
  EXPECT_EQ(f.s.Exercise.RightCount + f.s.Exercise.ErrorCount, 0);
  // The first press started the clock but left the pre-filled motif in place.
  EXPECT_TRUE(f.Timer1.Running());
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 2)], kRed);

  // The paint colour is now blue from the pick, which matches column 3's repeated solution colour.
  h.ClickPaintCell(3, 0);  // the solution repeats blue there
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(3, 0)], kBlue);
  EXPECT_EQ(PaintCellOnWindow(h, 3, 0), kBlue);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  // Once painted, a cell of a continue exercise is picked too.
  f.s.PaintColor = kRed;
  h.ClickPaintCell(3, 0);
  EXPECT_EQ(f.s.PaintColor, kBlue);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(3, 0)], kBlue);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
}

TEST(PaintingUnchecked, EveryPressPaintsAndCountsButOnlyTheSolutionCompletes) {
  // CheckPainting 0 and 2 behave alike here: nothing is refused, no sound plays, and every press
  // that paints counts as right, even on a solution-empty cell.
  for (std::uint8_t check : {std::uint8_t{0}, std::uint8_t{2}}) {
    SCOPED_TRACE(check);
    TPatternRecord pattern = Sampler();
    pattern.CheckPainting = check;
    ProgramHarness h;
    TForm1& f = StartExercise(h, pattern);
    const TColor stranger = MakeColor(1, 2, 3);
    h.audio.calls.clear();
    PaintWith(h, stranger, 0, 0);
    PaintWith(h, stranger, 1, 3);
    EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 0)], stranger);
    EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(1, 3)], stranger);
    EXPECT_EQ(f.s.Exercise.RightCount, 2);
    EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
    EXPECT_FALSE((f.s.RefusalShown != Refusal::None));
    EXPECT_TRUE(h.audio.calls.empty());
    EXPECT_EQ(f.s.AppMode, msPainting);

    // The empty colour taken with the right button paints a cell empty again, and counts.
    h.ClickPaintCell(2, 3, MouseButton::Right);
    // (2, 3) is still empty in the painting grid, so the right-button pick yields the empty
    // colour.
    ASSERT_EQ(f.s.PaintColor, EmptyColor);
    h.ClickPaintCell(1, 3);
    EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(1, 3)], EmptyColor);
    EXPECT_EQ(f.s.Exercise.RightCount, 3);

    // Everything right but the stranger at (0, 0): not finished until it is right too.
    PaintSolutionExcept(h, {0, 0});
    EXPECT_EQ(f.s.AppMode, msPainting);
    // Only once the painting matches the solution does the last release finish the exercise, and
    // no errors were ever counted.
    PaintWith(h, kRed, 0, 0);
    EXPECT_EQ(f.s.AppMode, msDone);
    EXPECT_TRUE(SheetReady(f.s.Exercise));
    EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
  }
}

TEST(PaintingCompletion, TheCompletionLine) {
  struct Case {
    unsigned seconds, errors;
    const char* line;
  };
  const Case cases[] = {
      {75, 3, "       Fertig! Du hast 75 Sekunden gebraucht und dabei 3 Fehler gemacht!"},
      {0, 0, "       Fertig! Du hast 0 Sekunden gebraucht und dabei 0 Fehler gemacht!"},
      {65535, 100, "       Fertig! Du hast 65535 Sekunden gebraucht und dabei 100 Fehler gemacht!"},
  };
  // CompletionText pads the line with seven spaces and prints both numbers in full; 65535 is the
  // largest value the counters hold, as the wrap test shows.
  for (const Case& k : cases) EXPECT_EQ(CompletionText(k.seconds, k.errors), k.line);
}

TEST(PaintingCompletion, TheLastRightCellEndsTheExerciseWithMusicAndTheLine) {
  HarnessOptions options;
  options.width = 1024;
  options.height = 768;
  ProgramHarness h(options);
  TForm1& f = StartExercise(h, Sampler());
  // (4, 4) is green in the sampler and is left for the final click.
  PaintSolutionExcept(h, {4, 4});
  ASSERT_EQ(f.s.AppMode, msPainting);
  ASSERT_TRUE(f.Timer1.Running());
  // The counters are set just before the last click so that the completion line carries known
  // numbers.
  f.s.Exercise.ElapsedSeconds = 75;
  f.s.Exercise.ErrorCount = 3;
  f.Timer1.Start();  // a full second until the next tick: none falls into the last click
  h.audio.calls.clear();
  PaintWith(h, kGreen, 4, 4);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(SheetReady(f.s.Exercise));
  // Completion stops the clock, so the time shown stays at 75.
  EXPECT_FALSE(f.Timer1.Running());
  // Only the audio from the final click is kept: exactly one call, the music, with no effect
  // sound.
  ASSERT_EQ(h.audio.calls.size(), 1u);
  EXPECT_EQ(h.audio.calls[0].first, "PlayMusic");
  EXPECT_EQ(h.audio.calls[0].second, h.ProgramFolder() + "Bilder/geschafft.mid");
  EXPECT_TRUE(StatusShows(
      h,
      QStringLiteral("       Fertig! Du hast 75 Sekunden gebraucht und dabei 3 Fehler gemacht!")));
  EXPECT_TRUE(CounterShows(h, Counter::Time, 75));
  EXPECT_TRUE(CounterShows(h, Counter::Errors, 3));
  EXPECT_EQ(PaintCellOnWindow(h, 4, 4), kGreen);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kRed);
  // The done screen: again, open, print, design, end.
  EXPECT_TRUE(f.sh_Delete.Visible());
  EXPECT_TRUE(f.sh_Open.Visible());
  EXPECT_TRUE(f.sh_Printer.Visible());
  EXPECT_TRUE(f.sh_Ende.Visible());
}

TEST(PaintingCompletion, APressOnAFinishedPaintingLeavesTheSheetAsItIs) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  PaintSolutionExcept(h, {-1, -1});
  ASSERT_EQ(f.s.AppMode, msDone);
  const TGrid finished = f.s.Exercise.PaintGrid;
  const std::uint16_t right = f.s.Exercise.RightCount;
  // A copy of the window image is kept so that later redraws are compared against a fixed
  // snapshot.
  const QImage window = f.Form.Window().Image().copy();
  h.audio.calls.clear();
  // Both a left paint on a solution cell and a click with each button on (1, 1) must leave the
  // sheet, counters, sound and window as they were once the exercise is done.
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    PaintWith(h, kBlue, 0, 0);
    h.ClickPaintCell(1, 1, button);
  }
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_EQ(f.s.Exercise.PaintGrid, finished);
  EXPECT_EQ(f.s.Exercise.RightCount, right);
  EXPECT_FALSE(f.Timer1.Running());
  EXPECT_TRUE(h.audio.calls.empty());
  EXPECT_TRUE(f.sh_Printer.Visible());
  EXPECT_EQ(f.Form.Window().Image(), window);
  // "Noch einmal" is what begins it again.
  h.Click(f.sh_Delete);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(PaintedCellCount(f.s), 0);
}

// A cancel reaches the done mode without completing. Presses there still paint and count but never
// restart the clock.
TEST(PaintingCompletion, AfterACancelBeforeAnyCompletionAPressPaintsWithoutTheClock) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  PaintWith(h, kRed, 0, 0);
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  ASSERT_FALSE(f.Timer1.Running());
  PaintWith(h, kRed, 1, 0);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_FALSE(f.Timer1.Running());
  EXPECT_EQ(f.s.Exercise.RightCount, 2);
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(0, 0)], kRed);
  EXPECT_EQ(PaintCellOnWindow(h, 1, 0), kRed);
  EXPECT_TRUE(CounterShows(h, Counter::Right, 2));
  // Its release can still complete the exercise.
  h.audio.calls.clear();
  // Completion is still checked on release in this state, and it plays the finishing music.
  PaintSolutionExcept(h, {-1, -1});
  EXPECT_TRUE(SheetReady(f.s.Exercise));
  EXPECT_EQ(f.s.AppMode, msDone);
  ASSERT_FALSE(h.audio.calls.empty());
  EXPECT_EQ(h.audio.calls.back().second, h.ProgramFolder() + "Bilder/geschafft.mid");
}

TEST(PaintingSolution, APressWhileTheSolutionIsShownBringsThePaintingBackAndPaints) {
  ProgramHarness h;
  TForm1& f = StartExercise(h, Sampler());
  PaintWith(h, kRed, 0, 0);
  // The help button shows the solution on the painting grid, so (1, 0) and (2, 4), never painted,
  // show their solution colours.
  h.Click(f.sh_help);
  ASSERT_TRUE(f.s.SolutionShown);
  ASSERT_EQ(PaintCellOnWindow(h, 1, 0), kRed);  // the solution is on show
  ASSERT_EQ(PaintCellOnWindow(h, 2, 4), kBlue);
  // A paint press hides the solution first and then paints, so the grid shows only the two cells
  // actually painted.
  PaintWith(h, kRed, 4, 0);
  EXPECT_FALSE(f.s.SolutionShown);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kRed);
  EXPECT_EQ(PaintCellOnWindow(h, 4, 0), kRed);
  EXPECT_EQ(PaintCellOnWindow(h, 1, 0), EmptyColor);
  EXPECT_EQ(PaintCellOnWindow(h, 2, 4), EmptyColor);
  EXPECT_EQ(f.s.Exercise.RightCount, 2);
  EXPECT_EQ(PaintedCellCount(f.s), 2);
}

TEST(PaintingCounters, EachCounterWrapsFrom65535ToZero) {
  enum What { kRight, kErrors, kTime };
  // Each case sets a counter to its top value after the first press has zeroed it, then makes one
  // more step: a right paint on (1, 0), a refusal on (1, 3), or a tick.
  for (What what : {kRight, kErrors, kTime}) {
    SCOPED_TRACE(what);
    ProgramHarness h;
    TForm1& f = StartExercise(h, Sampler());
    PaintWith(h, kRed, 0, 0);  // the first press zeroes the counters
    ASSERT_TRUE(f.Timer1.Running());
    switch (what) {
      case kRight:
        f.s.Exercise.RightCount = 65535;
        PaintWith(h, kRed, 1, 0);
        EXPECT_EQ(f.s.Exercise.RightCount, 0);
        EXPECT_TRUE(CounterShows(h, Counter::Right, 0));
        break;
      case kErrors:
        f.s.Exercise.ErrorCount = 65535;
        PaintWith(h, kRed, 1, 3);
        EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
        EXPECT_TRUE(CounterShows(h, Counter::Errors, 0));
        break;
      case kTime:
        f.s.Exercise.ElapsedSeconds = 65535;
        Timer1Timer(f);
        EXPECT_EQ(f.s.Exercise.ElapsedSeconds, 0);
        EXPECT_TRUE(CounterShows(h, Counter::Time, 0));
        break;
    }
  }
}
