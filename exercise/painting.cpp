/*
 * Passes presses, drags and clock ticks on the painting screen to the exercise held in AppState,
 * then refreshes only the screen parts each outcome changed. PaintCell and TakeColourFromPainting
 * share AfterPress, which hides a shown solution and starts the clock on a first press.
 * DragPainting, set after a press that painted or met a painted cell, lets DragPaintTo replay
 * every cell from LastDragPoint to the pointer. EndPaintStroke ends the drag and checks for
 * completion.
 */
#include "exercise/painting.h"

#include "core/drag_path.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "form/sound.h"
#include "results/results_record.h"
#include "screen/counters.h"
#include "screen/drawing.h"
#include "screen/grids.h"
#include "screen/show.h"

// With CellW 20 and 10 working columns, X from 1 to 199 lies inside; X 200 and beyond does not,
// even where the shape is wider.
bool InsideGrid(const TGeometry& g, int X, int Y) {
  return X > 0 && Y >= 0 && X < WorkingColumns(g.ColCount) * g.CellW &&
         Y < WorkingRows(g.RowCount) * g.CellH;
}

namespace {

bool ExerciseShown(const AppState& s) {
  return s.AppMode == msPainting || s.AppMode == msDone;
}

// What every press that did something does first: the solution shown gives way to the painting,
// a first press starts the clock with the counters at 0.
void AfterPress(TForm1& f, const TPressOutcome& out) {
  AppState& s = f.s;
  f.sh_SGemalt.showHint = false;
  if (s.SolutionShown) {
    s.SolutionShown = false;
    Refresh(f, PaintGridRect(s.Geo));
    Refresh(f, QRect(s.Geo.HelpLeft, s.Geo.CaptionTop, 120, 20));
  }
  if (out.Started) {
    f.Timer1.Start();
    for (const QRect& strip :
         {TimeCountStrip(s.Geo), RightCountStrip(s.Geo), ErrorCountStrip(s.Geo)})
      Refresh(f, strip);
  }
}

void TakeColour(TForm1& f, TColor colour) {
  f.s.PaintColor = colour;
  Refresh(f, PaintColorSwatchRect(f.s.Geo));
}

}  // namespace

void TakeColourFromPainting(TForm1& f, int c, int r) {
  if (!ExerciseShown(f.s)) return;
  const TPressOutcome out = TakeCellColour(f.s.Exercise, c, r);
  if (out.Result == PressResult::Ignored) return;
  AfterPress(f, out);
  TakeColour(f, out.Colour);
}

void PaintCell(TForm1& f, int c, int r) {
  AppState& s = f.s;
  if (!ExerciseShown(s)) return;
  const TPressOutcome out = PressCell(s.Exercise, RulesOf(s), s.PaintColor, c, r);
  if (out.Result == PressResult::Ignored) return;
  AfterPress(f, out);
  switch (out.Result) {
    case PressResult::ColourTaken:
      // A continue exercise never paints over a coloured cell: pressing it picks its colour.
      TakeColour(f, out.Colour);
      return;
    case PressResult::RefusedEmpty:
    case PressResult::RefusedColour:
      // A refused press ends the drag: DragPaintTo sees the cleared flag at its next point, so
      // cells beyond the refused one stay unpainted.
      s.DragPainting = false;
      Refresh(f, ErrorCountStrip(s.Geo));
      PlayEffect(f);
      s.RefusalShown =
          out.Result == PressResult::RefusedEmpty ? Refusal::EmptyInTemplate : Refusal::WrongColour;
      Refresh(f, StatusBand(s.Geo));
      return;
    case PressResult::Painted:
      Refresh(f, GridCellRect(s.Geo.PaintLeft, s.Geo.PaintTop, s.Geo, c, r));
      Refresh(f, RightCountStrip(s.Geo));
      if (s.RefusalShown != Refusal::None) {
        s.RefusalShown = Refusal::None;
        Refresh(f, StatusBand(s.Geo));
      }
      break;
    case PressResult::AlreadyPainted:
    case PressResult::Ignored:
      break;
  }
  // Reached only after Painted or AlreadyPainted, so a press on a cell already right also lets a
  // drag go on from it.
  s.DragPainting = true;
}

void DragPaintTo(TForm1& f, int X, int Y) {
  AppState& s = f.s;
  if (s.AppMode != msPainting || !s.DragPainting) return;
  // Every cell on the way since the last handled point is handled as a press, in order; a
  // refused cell ends the drag there.
  const auto [x0, y0] = s.LastDragPoint.value_or(std::make_pair(X, Y));
  for (const auto& [x, y] : PressPointsOnTheWay(x0, y0, X, Y, s.Geo.CellW, s.Geo.CellH)) {
    if (!s.DragPainting || s.AppMode != msPainting) break;
    if (InsideGrid(s.Geo, x, y)) PaintCell(f, x / s.Geo.CellW, y / s.Geo.CellH);
  }
  s.LastDragPoint = std::make_pair(X, Y);
}

void EndPaintStroke(TForm1& f) {
  AppState& s = f.s;
  s.DragPainting = false;
  // Without the reset, the next stroke's first move would paint the way from where this stroke
  // ended.
  s.LastDragPoint.reset();
  // Completion is checked only when a stroke ends, not on each cell of a drag.
  if (!ExerciseShown(s) || !FinishIfComplete(s.Exercise, RulesOf(s))) return;
  RecordFinish(f);
  f.Timer1.Stop();
  s.AppMode = msDone;
  s.RefusalShown = Refusal::None;
  PlayMusic(f, QStringLiteral("geschafft.mid"));
  ShowScreen(f);
}

void TickClock(TForm1& f) {
  CountSecond(f.s.Exercise);
  Refresh(f, TimeCountStrip(f.s.Geo));
}

void TakeColourFromTemplate(TForm1& f, int c, int r) {
  // Goes past the exercise: it starts no clock and counts nothing.
  TakeColour(f, f.s.Pattern.Cells[CellIndex(c, r)]);
}
