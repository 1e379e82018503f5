// The kind step after the chooser: the six frames with their highlight and preview, Done, and
// Cancel back to the pattern from before or, at the first use, into the chooser again.
#include "core/kinds.h"
#include "core/solution.h"
#include "exercise_checks.h"
#include "harness.h"
#include "screen/icons.h"
#include "screen_checks.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

TPatternRecord Square(int kind, TColor color = kRed) {
  return PatternFromArt({"rr...", "r....", ".....", "...r.", "....r"}, kind, {{'r', color}});
}

TPatternRecord Frieze() {
  TPatternRecord p =
      PatternFromArt({"rb...", "r....", "rb..."}, ekContinue, {{'r', kRed}, {'b', kBlue}});
  p.RepeatWidth = 2;
  return p;
}

// Start, open, select, Done: the kind step for the pattern.
TForm1& StartKindStep(ProgramHarness& h, const QString& name) {
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser(name);
  h.Click(f.sh_EFertig);
  EXPECT_EQ(f.s.AppMode, msChooseKind);
  return f;
}

TGrid SolutionOf(TPatternRecord pattern, TExerciseKind kind, int C, int R) {
  TGrid solution{};
  ClearGrid(solution);
  ComputeSolution(pattern, kind, C, R, solution);
  return solution;
}

bool OutlineIsRed(const QImage& shot, const QRect& frame) {
  const int y = frame.top() + frame.height() / 2;
  return shot.pixel(frame.left(), y) == qRgb(255, 0, 0) &&
         shot.pixel(frame.left() + 1, y) == qRgb(255, 0, 0) &&
         shot.pixel(frame.right(), y) == qRgb(255, 0, 0);
}

}  // namespace

TEST(KindStep, TheFramesStandOverTheIconsWithTheStoredKindHighlighted) {
  ProgramHarness h;
  h.AddPattern("a.m18", Square(ekUpsideDown));
  TForm1& f = StartKindStep(h, "a.m18");
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(f.KindFrame(k).Visible());
    EXPECT_EQ(f.KindFrame(k).OutlinePen().style,
              k == ekUpsideDown ? PenStyle::Solid : PenStyle::Clear);
  }
  // The upside-down preview: the bottom row of the template is on top.
  EXPECT_EQ(PaintCellOnWindow(h, 4, 0), kRed);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), EmptyColor);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 4), kRed);
}

TEST(KindStep, TheSixPicturesStandClearOfTheSmallMascotAndTheButtons) {
  for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    HarnessOptions options;
    options.width = size.width();
    options.height = size.height();
    ProgramHarness h(options);
    h.AddPattern("a.mcp", Square(ekCopy));
    TForm1& f = StartKindStep(h, "a.mcp");
    const QRect mascot = IconSpec(f.s, Icon::SmallMascot).rect;
    const QRect cancel = IconSpec(f.s, Icon::Cancel).rect;
    const QRect done = IconSpec(f.s, Icon::Done).rect;
    ASSERT_EQ(mascot, QRect(5, f.s.Geo.ButtonTop - 10, 93, 71));
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(testing::Message() << "kind " << k);
      const IconPlace place = IconSpec(f.s, KindIcon(TExerciseKind(k)));
      EXPECT_FALSE(place.rect.intersects(mascot)) << "the mascot";
      EXPECT_FALSE(place.rect.intersects(cancel)) << "the cancel button";
      EXPECT_FALSE(place.rect.intersects(done)) << "the done button";
      EXPECT_TRUE(IconShows(h, f.Pictures[Slot(place.picture)], place.rect));
      const KindTexts& texts = TextsOf(TExerciseKind(k));
      const QString caption = QString::fromUtf8(texts.barCaption);
      const int captionLeft = place.rect.left() + texts.pictureCaptionOffset;
      EXPECT_TRUE(CaptionShows(h, captionLeft, f.s.Geo.CaptionTop, caption));
      const QRect captionRect =
          screen_checks::TextRect(captionLeft, f.s.Geo.CaptionTop, 10, caption);
      EXPECT_FALSE(captionRect.intersects(mascot)) << "the caption and the mascot";
      EXPECT_FALSE(captionRect.intersects(cancel)) << "the caption and the cancel button";
      EXPECT_EQ(f.KindFrame(k).Rect(), QRect(place.rect.left(), place.rect.top() - 5, 92, 74));
    }
    // The composed screen has the mascot whole in its corner: no kind picture is drawn over it.
    EXPECT_TRUE(screen_checks::ShowsIcon(f.ScreenBuffer, f.Pictures[Slot(Picture::SmallMascot)],
                                         mascot, f.BackgroundBitmap.Picture()));
  }
}

TEST(KindStep, TheMirrorFramePreviewsTheMirroredTemplateAndClickingAgainChangesNothing) {
  ProgramHarness h;
  h.AddPattern("a.mcp", Square(ekCopy));
  TForm1& f = StartKindStep(h, "a.mcp");
  ASSERT_EQ(f.KindFrame(ekCopy).OutlinePen().style, PenStyle::Solid);
  h.Click(f.KindFrame(ekMirror));
  EXPECT_EQ(f.s.AppMode, msChooseKind);
  EXPECT_EQ(f.s.ExerciseKind, ekMirror);
  EXPECT_EQ(f.s.Pattern.Kind, ekMirror);
  const TGrid mirrored = SolutionOf(Square(ekCopy), ekMirror, 5, 5);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(f.s.SolutionGrid[CellIndex(c, r)], mirrored[CellIndex(c, r)]) << c << ", " << r;
      EXPECT_EQ(PaintCellOnWindow(h, c, r), mirrored[CellIndex(c, r)]) << c << ", " << r;
    }
  EXPECT_EQ(PaintCellOnWindow(h, 4, 0), kRed);  // the template's (0, 0)
  EXPECT_EQ(PaintCellOnWindow(h, 0, 4), kRed);  // the template's (4, 4)
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(f.KindFrame(k).OutlinePen().style, k == ekMirror ? PenStyle::Solid : PenStyle::Clear)
        << k;
  const QImage shot = f.Form.grab().toImage();
  EXPECT_TRUE(OutlineIsRed(shot, f.KindFrame(ekMirror).Rect()));
  EXPECT_FALSE(OutlineIsRed(shot, f.KindFrame(ekCopy).Rect()));

  const AppState before = f.s;
  h.Click(f.KindFrame(ekMirror));
  EXPECT_EQ(f.s.ExerciseKind, ekMirror);
  EXPECT_EQ(f.s.Pattern, before.Pattern);
  EXPECT_EQ(f.s.SolutionGrid, before.SolutionGrid);
  EXPECT_EQ(f.s.PaintColor, before.PaintColor);
  EXPECT_EQ(f.Form.grab().toImage(), shot);
  EXPECT_FALSE(f.s.UnsavedChanges);
}

TEST(KindStep, UpsideDownAndDoneStartsThatExerciseWhileTheFileKeepsItsKind) {
  ProgramHarness h;
  h.AddPattern("haus.mcp", Square(ekCopy));
  const QByteArray file = FileBytes(h.PatternFolder() + "haus.mcp");
  TForm1& f = StartKindStep(h, "haus.mcp");
  h.Click(f.KindFrame(ekUpsideDown));
  h.Click(f.sh_EFertig);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.ExerciseKind, ekUpsideDown);
  EXPECT_FALSE(f.Timer1.Running());
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(f.KindFrame(k).Visible()) << k;
  const TGrid solution = SolutionOf(Square(ekCopy), ekUpsideDown, 5, 5);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(c, r)], EmptyColor) << c << ", " << r;
      EXPECT_EQ(PaintCellOnWindow(h, c, r), EmptyColor) << c << ", " << r;
      EXPECT_EQ(f.s.SolutionGrid[CellIndex(c, r)], solution[CellIndex(c, r)]) << c << ", " << r;
    }
  EXPECT_EQ(FileBytes(h.PatternFolder() + "haus.mcp"), file);
  EXPECT_EQ(static_cast<std::uint8_t>(file.at(3448)), ekCopy);
  // The exercise is checked against the upside-down painting.
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 4);
  EXPECT_EQ(f.s.Exercise.RightCount, 1);
  h.ClickPaintCell(0, 0);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 1);
}

TEST(KindStep, CancelBringsBackThePatternFromBeforeWithItsPaintingAndCounters) {
  struct Case {
    const char* name;
    TPatternRecord pattern;
    bool finished;
  };
  const Case cases[] = {
      {"spiegel.msp", Square(ekMirror), false},
      {"spiegel.msp", Square(ekMirror), true},
      {"fries.mwt", Frieze(), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.name << (k.finished ? " finished" : ""));
    ProgramHarness h;
    h.AddPattern(k.name, k.pattern);
    h.AddPattern("anders.mcp", PatternFromArt({"bbb", "b.b", "bbb"}, ekCopy, {{'b', kBlue}}));
    TForm1& f = h.Start();
    OpenPattern(h, k.name);
    const int C = f.s.Geo.ColCount, R = f.s.Geo.RowCount;
    // Paint right cells until done, or one right cell and one refusal.
    for (int r = 0; r < R && !SheetReady(f.s.Exercise); ++r)
      for (int c = 0; c < C && !SheetReady(f.s.Exercise); ++c) {
        const TColor want = f.s.SolutionGrid[CellIndex(c, r)];
        if (want == EmptyColor || f.s.Exercise.PaintGrid[CellIndex(c, r)] != EmptyColor) continue;
        f.s.PaintColor = want;
        h.ClickPaintCell(c, r);
        if (!k.finished) break;
      }
    if (!k.finished) {
      f.s.PaintColor = MakeColor(1, 2, 3);
      h.ClickPaintCell(C - 1, R - 1);
      h.Click(f.sh_Delete);
    }
    ASSERT_EQ(f.s.AppMode, msDone);
    ASSERT_EQ(SheetReady(f.s.Exercise), k.finished);
    const std::uint16_t right = f.s.Exercise.RightCount, errors = f.s.Exercise.ErrorCount;
    ASSERT_GT(right, 0);
    const TGrid painting = f.s.Exercise.PaintGrid;
    const TPatternRecord before = f.s.Pattern;
    const TExerciseKind kind = f.s.ExerciseKind;

    h.Click(f.sh_Open);
    h.SelectInChooser("anders.mcp");
    h.Click(f.sh_EFertig);
    ASSERT_EQ(f.s.AppMode, msChooseKind);
    h.Click(f.KindFrame(ekTiltLeft));
    h.Click(f.sh_EEsc);

    // Finished or cancelled, the exercise comes back on its done screen as it was left.
    EXPECT_EQ(f.s.AppMode, msDone);
    EXPECT_EQ(f.sh_Printer.Visible(), k.finished);
    EXPECT_EQ(f.s.Pattern, before);
    EXPECT_EQ(f.s.ExerciseKind, kind);
    EXPECT_EQ(f.s.Geo.ColCount, C);
    EXPECT_EQ(f.s.Geo.RowCount, R);
    EXPECT_EQ(f.s.Exercise.RightCount, right);
    EXPECT_EQ(f.s.Exercise.ErrorCount, errors);
    // A continue exercise shows its template inside the painting grid: none beside it to press.
    EXPECT_EQ(f.sh_Vorlage.Visible(), kind != ekContinue);
    if (kind != ekContinue) {
      EXPECT_EQ(f.sh_Vorlage.Left(), f.s.Geo.TemplateLeft);
    }
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(f.KindFrame(n).Visible()) << n;
    const TGrid solution = SolutionOf(before, kind, C, R);
    for (int c = 0; c < C; ++c)
      for (int r = 0; r < R; ++r) {
        EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(c, r)], painting[CellIndex(c, r)])
            << c << ", " << r;
        EXPECT_EQ(PaintCellOnWindow(h, c, r), painting[CellIndex(c, r)]) << c << ", " << r;
        EXPECT_EQ(f.s.SolutionGrid[CellIndex(c, r)], solution[CellIndex(c, r)]) << c << ", " << r;
      }
  }
}

TEST(KindStep, CancelAtTheFirstUseComposesTheStartScreenAndOpensTheChooserAgain) {
  ProgramHarness h;
  h.AddPattern("a.mcp", Square(ekCopy));
  TForm1& f = StartKindStep(h, "a.mcp");
  h.Click(f.KindFrame(ekMirror));
  h.Click(f.sh_EEsc);
  EXPECT_EQ(f.s.AppMode, msChoose);
  EXPECT_FALSE(f.EndRequested());
  EXPECT_EQ(h.quitRequests, 0);
  EXPECT_TRUE(f.FileListBox1.Visible());
  EXPECT_EQ(f.FileListBox1.ItemIndex(), -1);
  EXPECT_EQ(f.s.ExerciseKind, ekCopy);
  EXPECT_EQ(f.s.Pattern.Columns, 0);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(f.KindFrame(k).Visible()) << k;
  EXPECT_TRUE(f.sh_EEsc.Visible());
  EXPECT_TRUE(f.sh_EFertig.Visible());
  EXPECT_TRUE(
      StatusShows(h, QString::fromUtf8("         Wähle ein Muster und klicke auf FERTIG!")));
  // The start screen's mascot stands on the left, between the credit line and the status band.
  const TGeometry& g = f.s.Geo;
  const QRect mascot(g.W / 4 - 160, 130, 342, 337);
  EXPECT_TRUE(
      IconShows(h, f.Pictures[Slot(Picture::Mascot)], mascot, QRect(0, 145, g.W, g.H - 135 - 145)));
  // With still nothing to return to, cancelling this chooser ends the program.
  h.Click(f.sh_EEsc);
  EXPECT_TRUE(f.EndRequested());
}

// A pattern made for another kind, painted as a continue exercise, starts from its repeating unit
// (the first RepeatWidth columns) alone: the child paints the rest and can finish. Given all of
// it, the painting would hold cells the solution does not have, which a continue exercise never
// lets the child paint over. A pattern stored as a continue pattern still starts from its whole
// motif.
TEST(KindStep, AnOrdinaryPatternChosenAsContinueStartsFromItsRepeatingUnitAndCanBeFinished) {
  struct Case {
    const char* name;
    TPatternRecord pattern;
    int prefilled;  // columns given at the start
  };
  // A fish of 8 x 8 cells stored as a mirror pattern, with colours right up to its last column.
  const TPatternRecord fish = PatternFromArt(
      {".......b", "....rr..", "y..oooo.", "yyoooobo", "yyoooooo", "y..oooo.", "....rr..",
       "........"},
      ekMirror,
      {{'r', kRed}, {'b', kBlue}, {'o', MakeColor(245, 140, 30)}, {'y', MakeColor(250, 210, 60)}});
  const Case cases[] = {{"fisch.msp", fish, 5}, {"fries.mwt", Frieze(), 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ProgramHarness h;
    h.AddPattern(k.name, k.pattern);
    TForm1& f = StartKindStep(h, k.name);
    h.Click(f.KindFrame(ekContinue));
    h.Click(f.sh_EFertig);
    ASSERT_EQ(f.s.AppMode, msPainting);
    ASSERT_EQ(f.s.ExerciseKind, ekContinue);
    const int C = f.s.Geo.ColCount, R = f.s.Geo.RowCount;
    const int W = f.s.Pattern.RepeatWidth;
    ASSERT_GT(W, 0);
    for (int c = 0; c < C; ++c)
      for (int r = 0; r < R; ++r) {
        const TColor want = c < k.prefilled ? k.pattern.Cells[CellIndex(c, r)] : EmptyColor;
        EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(c, r)], want) << c << ", " << r;
        EXPECT_EQ(PaintCellOnWindow(h, c, r), want) << c << ", " << r;
      }
    EXPECT_FALSE(SheetReady(f.s.Exercise));

    // The child continues the unit cell by cell, taking each colour from the given part.
    for (int c = W; c < C; ++c)
      for (int r = 0; r < R; ++r) {
        const TColor want = f.s.SolutionGrid[CellIndex(c, r)];
        if (want == EmptyColor || f.s.Exercise.PaintGrid[CellIndex(c, r)] == want) continue;
        h.ClickPaintCell(c % W, r);  // a given cell: its colour is picked
        ASSERT_EQ(f.s.PaintColor, want);
        h.ClickPaintCell(c, r);
      }
    EXPECT_EQ(f.s.Exercise.ErrorCount, 0);
    EXPECT_TRUE(SheetReady(f.s.Exercise));
    EXPECT_EQ(f.s.AppMode, msDone);
  }
}
