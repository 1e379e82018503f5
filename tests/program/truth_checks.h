#pragma once
// Whether the program tells the truth: the window shows what the state says, every shape that
// reacts stands where something is drawn, the counters agree with the painting and the clock
// runs only while the exercise runs. Each check names the first thing that is not so.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <cstring>
#include <vector>

#include "core/screen_layout.h"
#include "core/solution.h"
#include "harness.h"
#include "screen/screens.h"
#include "screen/shapes.h"
#include "screen/show.h"

namespace truth_checks {

// Every shape of the form, in the order they lie on the window.
inline std::vector<Shape*> AllShapes(TForm1& f) {
  std::vector<Shape*> shapes = {&f.sh_Vorlage, &f.sh_SGemalt,  &f.sh_malkasten, &f.sh_LFarbe,
                                &f.sh_wFarben, &f.sh_pipette,  &f.sh_Sound,     &f.sh_Open,
                                &f.sh_Delete,  &f.sh_Printer,  &f.sh_design,    &f.sh_Ende,
                                &f.sh_AArt,    &f.sh_help,     &f.sh_ENeu,      &f.sh_ESave,
                                &f.sh_EOpen,   &f.sh_Eprinter, &f.sh_EEsc,      &f.sh_EFertig};
  for (int k = 1; k <= 6; ++k) shapes.push_back(&f.KindFrame(k));
  return shapes;
}

// The screen of the state drawn afresh, whole, on a surface of its own.
inline Canvas Recomposed(TForm1& f) {
  Canvas fresh;
  fresh.SetRatio(f.ScreenBuffer.Ratio());
  fresh.SetSize(f.s.Geo.W, f.s.Geo.H);
  DrawScreen(fresh, f.s, f.Art());
  return fresh;
}

// The window shows exactly the screen of the state, and the layout is the state's.
inline ::testing::AssertionResult WindowShowsTheState(TForm1& f) {
  AppState laidOut = f.s;
  LayOutScreen(laidOut);
  const TGeometry& g = f.s.Geo;
  if (std::memcmp(&laidOut.Geo, &g, sizeof g) != 0)
    return ::testing::AssertionFailure() << "the places are not those of the screen of the state";
  const QImage fresh = Recomposed(f).Image();
  const QImage& window = f.Form.Window().Image();
  if (window.size() != fresh.size())
    return ::testing::AssertionFailure() << "the window has another size";
  for (int y = 0; y < fresh.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(window.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
    for (int x = 0; x < fresh.width(); ++x)
      if ((a[x] & 0xFFFFFFu) != (b[x] & 0xFFFFFFu))
        return ::testing::AssertionFailure()
               << "at device pixel (" << x << ", " << y << ") the window shows "
               << QString::number(a[x] & 0xFFFFFFu, 16).toStdString() << ", the state "
               << QString::number(b[x] & 0xFFFFFFu, 16).toStdString();
  }
  return ::testing::AssertionSuccess();
}

// The shapes and controls stand where the screen of the state puts them, and each one shown
// stands where something is drawn: the screen there is not the bare background.
inline ::testing::AssertionResult NothingReactsWhereNothingIsDrawn(TForm1& f) {
  struct Seen {
    bool visible;
    QRect rect;
    PenStyle pen;
  };
  std::vector<Seen> before;
  for (Shape* shape : AllShapes(f))
    before.push_back({shape->Visible(), shape->Rect(), shape->OutlinePen().style});
  PlaceShapes(f);
  const std::vector<Shape*> shapes = AllShapes(f);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& s = *shapes[i];
    if (before[i].visible != s.Visible() || (s.Visible() && before[i].rect != s.Rect()) ||
        before[i].pen != s.OutlinePen().style)
      return ::testing::AssertionFailure()
             << s.Name().toStdString() << " does not stand where the screen of the state puts it";
  }
  const QImage fresh = Recomposed(f).Image();
  const QImage background = f.BackgroundBitmap.Picture().Image();
  for (const Shape* s : shapes) {
    if (!s->Visible()) continue;
    const QRect device = f.ScreenBuffer.ToDevice(s->Rect()).intersected(fresh.rect());
    if (fresh.copy(device) == background.copy(device))
      return ::testing::AssertionFailure()
             << s->Name().toStdString() << " reacts where nothing is drawn";
  }
  return ::testing::AssertionSuccess();
}

// The counters agree with the painting shown: an exercise not yet begun has its starting painting
// and counts nothing; any other counted at least one right press for every cell that differs
// from how it started. The clock runs exactly while the exercise runs on the painting screen.
inline ::testing::AssertionResult CountersAndClockAgree(TForm1& f) {
  const AppState& s = f.s;
  const TExercise& ex = s.Exercise;
  const bool clockShouldRun = s.AppMode == msPainting && ClockRuns(ex);
  if (f.Timer1.Running() != clockShouldRun)
    return ::testing::AssertionFailure()
           << "the clock " << (f.Timer1.Running() ? "runs" : "stands") << " in phase "
           << int(ex.Phase) << ", mode " << int(s.AppMode);
  if (s.AppMode == msPainting && !OnPaintingScreen(ex))
    return ::testing::AssertionFailure()
           << "a finished or cancelled exercise on the painting screen";
  if (s.AppMode == msDone && OnPaintingScreen(ex))
    return ::testing::AssertionFailure() << "an exercise still to paint on the done screen";
  if (s.AppMode == msDone && SheetReady(ex) &&
      !PaintingMatches(s.SolutionGrid, ex.PaintGrid, s.Geo.ColCount, s.Geo.RowCount))
    return ::testing::AssertionFailure() << "a finished sheet whose painting is not the solution";
  if (s.AppMode != msPainting && s.AppMode != msDone) return ::testing::AssertionSuccess();
  const TGrid startingPainting =
      StartingPainting(s.Pattern, s.ExerciseKind, s.Geo.ColCount, s.Geo.RowCount);
  int changed = 0;
  for (int c = 0; c < WorkingColumns(s.Geo.ColCount); ++c)
    for (int r = 0; r < WorkingRows(s.Geo.RowCount); ++r)
      changed += ex.PaintGrid[CellIndex(c, r)] != startingPainting[CellIndex(c, r)];
  if (ex.Phase == ExercisePhase::Ready &&
      (changed != 0 || ex.RightCount != 0 || ex.ErrorCount != 0 || ex.ElapsedSeconds != 0))
    return ::testing::AssertionFailure() << "an exercise not begun has painted or counted";
  if (ex.RightCount < changed)
    return ::testing::AssertionFailure()
           << changed << " cells painted, " << ex.RightCount << " counted";
  return ::testing::AssertionSuccess();
}

}  // namespace truth_checks
