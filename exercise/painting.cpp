#include "exercise/painting.h"

#include "core/drag_path.h"
#include "core/solution.h"
#include "exercise/exercise_actions.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "form/sound.h"
#include "screen/colour_mark.h"
#include "screen/composition.h"
#include "screen/counters.h"
#include "screen/screens.h"

bool InsideGrid(const TGeometry& g, int X, int Y) {
  return X > 0 && Y >= 0 && X < WorkingColumns(g.ColCount) * g.CellW &&
         Y < WorkingRows(g.RowCount) * g.CellH;
}

namespace {

// What the mode asks of a press before it paints. False when the press did all there is to do.
bool PrepareForPress(TForm1& f) {
  AppState& s = f.s;
  switch (s.AppMode) {
    case msStart:
      s.AppMode = msPainting;
      ComposeScreen(f);
      break;
    case msPainting:
      if (!f.Timer1.Running()) {
        // The first press of an exercise starts it afresh.
        if (s.ExerciseKind != ekContinue) ClearPaintGrid(f);
        ResetCounters(s);
        DrawCounters(f.ScreenBuffer, f.s);
        f.CopyToWindow(QRect(s.Geo.RightCountLeft, s.Geo.CounterTop, 350, 25));
        f.Timer1.Start();
      }
      break;
    case msDone:
      if (s.ExerciseFinished) {
        PaintAgain(f);
        return false;
      }
      break;
    default:
      break;
  }
  if (s.SolutionShown) {
    HideSolution(f);
    f.CopyToWindow(PaintGridRect(f));
  }
  f.sh_SGemalt.showHint = false;
  return true;
}

void TakeColour(TForm1& f, TColor cell) {
  f.s.PaintColor = cell;
  FillPaintColorSwatch(f, true);
}

}  // namespace

void TakeColourFromPainting(TForm1& f, int c, int r) {
  if (!PrepareForPress(f)) return;
  TakeColour(f, f.s.PaintGrid[CellIndex(c, r)]);
}

void PaintCell(TForm1& f, int c, int r) {
  if (!PrepareForPress(f)) return;
  AppState& s = f.s;
  const TGeometry& g = s.Geo;
  TColor& cell = s.PaintGrid[CellIndex(c, r)];
  if (s.ExerciseKind == ekContinue && cell != EmptyColor) {
    // A continue exercise never paints over a coloured cell: pressing it picks its colour.
    TakeColour(f, cell);
    return;
  }
  const TColor expected = s.SolutionGrid[CellIndex(c, r)];
  if (s.Pattern.CheckPainting == 1 && !ColorsMatch(expected, s.PaintColor)) {
    ++s.ErrorCount;
    DrawErrorCount(f.ScreenBuffer, f.s);
    f.CopyToWindow(ErrorCountStrip(f.s.Geo));
    s.DragPainting = false;
    PlayEffect(f);
    ShowStatus(
        f, expected == EmptyColor
               ? QStringLiteral("Diese Stelle ist in der Vorlage leer!")
               : QStringLiteral("Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!"));
    s.ErrorShown = true;
    return;
  }
  if (cell != s.PaintColor) {
    cell = s.PaintColor;
    Canvas& buffer = f.ScreenBuffer;
    buffer.brush.style = BrushStyle::Solid;
    buffer.brush.color = s.PaintColor;
    const QRect cellRect(g.PaintLeft + c * g.CellW, g.PaintTop + r * g.CellH, g.CellW, g.CellH);
    buffer.FillRect(cellRect);
    DrawColourMark(buffer, cellRect, s.PaintColor, ShownColourMarks(s));
    f.CopyToWindow(cellRect);
    ++s.RightCount;
    DrawRightCount(f.ScreenBuffer, f.s);
    f.CopyToWindow(RightCountStrip(f.s.Geo));
    if (s.ErrorShown) {
      s.ErrorShown = false;
      ShowStatus(f, s.InstructionText);
    }
  }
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
  s.LastDragPoint.reset();
  if (!IsExerciseComplete(f)) return;
  PlayMusic(f, QStringLiteral("geschafft.mid"));
  ComposeScreen(f);
  DrawPatternTemplate(f);
  RedrawPaintGrid(f);
  DrawCounters(f.ScreenBuffer, f.s);
  ShowStatus(f, CompletionText(s.ElapsedSeconds, s.ErrorCount));
  f.CopyAllToWindow();
}

QString CompletionText(unsigned seconds, unsigned errors) {
  return QStringLiteral("       Fertig! Du hast ") + QString::number(seconds) +
         QStringLiteral(" Sekunden gebraucht und dabei ") + QString::number(errors) +
         QStringLiteral(" Fehler gemacht!");
}

bool IsExerciseComplete(TForm1& f) {
  AppState& s = f.s;
  if (!PaintingMatches(s.SolutionGrid, s.PaintGrid, s.Geo.ColCount, s.Geo.RowCount)) return false;
  s.ExerciseFinished = true;
  f.Timer1.Stop();
  s.AppMode = msDone;
  return true;
}

void TickClock(TForm1& f) {
  ++f.s.ElapsedSeconds;
  DrawTimeCount(f.ScreenBuffer, f.s);
  f.CopyToWindow(TimeCountStrip(f.s.Geo));
}

void TakeColourFromTemplate(TForm1& f, int c, int r) {
  const TColor cell = f.s.Pattern.Cells[CellIndex(c, r)];
  TakeColour(f, cell == 0 ? EmptyColor : cell);
}
