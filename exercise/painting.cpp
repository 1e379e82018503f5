#include "exercise/painting.h"

#include "app/main_buttons.h"
#include "app/main_form.h"
#include "app/sound.h"
#include "designer/designer_buttons.h"
#include "designer/template_drawing.h"
#include "exercise/counters.h"
#include "exercise/drag_path.h"
#include "exercise/exercise_steps.h"
#include "exercise/solution.h"
#include "screen/composition.h"
#include "screen/screens.h"

namespace {

bool InsideGrid(const TGeometry& g, int X, int Y) {
  return X > 0 && Y >= 0 && X < WorkingColumns(g.ColCount) * g.CellW &&
         Y < WorkingRows(g.RowCount) * g.CellH;
}

// One press at (X, Y) of the painting grid: the mode's preparation, the check, the paint.
void Press(TForm1& f, MouseButton button, int X, int Y) {
  AppState& s = f.s;
  if (!InsideGrid(s.Geo, X, Y)) return;
  switch (s.AppMode) {
    case msStart:
      if (IsPatternEmpty(f)) {
        sh_EndeMouseUp(f, f.sh_Open);
        return;
      }
      s.AppMode = msPainting;
      ComposeScreen(f);
      break;
    case msPainting:
      if (!f.Timer1.Running()) {
        // The first press of an exercise starts it afresh.
        if (s.ExerciseKind != ekContinue) ClearPaintGrid(f);
        ResetCounters(s);
        DrawCounters(f);
        f.CopyToWindow(QRect(s.Geo.RightCountLeft, s.Geo.CounterTop, 350, 25));
        f.Timer1.Start();
      }
      break;
    case msDone:
      if (s.ExerciseFinished) {
        sh_EndeMouseUp(f, f.sh_Delete);
        return;
      }
      break;
    default:
      break;
  }
  if (s.SolutionShown) {
    DrawPaintArea(f);
    RedrawPaintGrid(f);
    s.SolutionShown = false;
    f.CopyToWindow(PaintGridRect(f));
  }
  f.sh_SGemalt.showHint = false;

  const TGeometry& g = s.Geo;
  const int c = X / g.CellW;
  const int r = Y / g.CellH;
  TColor& cell = s.PaintGrid[CellIndex(c, r)];
  if (button == MouseButton::Right) {
    s.PaintColor = cell;
    FillPaintColorSwatch(f, true);
    return;
  }
  if (s.ExerciseKind == ekContinue && cell != EmptyColor) {
    // A continue exercise never paints over a coloured cell: pressing it picks its colour.
    s.PaintColor = cell;
    FillPaintColorSwatch(f, true);
    return;
  }
  const TColor expected = s.SolutionGrid[CellIndex(c, r)];
  if (s.Pattern.CheckPainting == 1 && !ColorsMatch(expected, s.PaintColor)) {
    ++s.ErrorCount;
    DrawErrorCount(f);
    f.CopyToWindow(ErrorCountStrip(f));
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
    f.CopyToWindow(cellRect);
    ++s.RightCount;
    DrawRightCount(f);
    f.CopyToWindow(RightCountStrip(f));
    if (s.ErrorShown) {
      s.ErrorShown = false;
      ShowStatus(f, s.InstructionText);
    }
  }
  s.DragPainting = true;
}

}  // namespace

void sh_SGemaltMouseDown(TForm1& f, MouseButton button, int X, int Y) {
  Press(f, button, X, Y);
  f.s.LastDragPoint = std::make_pair(X, Y);
}

void sh_SGemaltMouseMove(TForm1& f, int X, int Y) {
  AppState& s = f.s;
  if (s.AppMode != msPainting || !s.DragPainting) return;
  // Every cell on the way since the last handled point is handled as a press, in order; a
  // refused cell ends the drag there.
  const auto [x0, y0] = s.LastDragPoint.value_or(std::make_pair(X, Y));
  for (const auto& [x, y] : PressPointsOnTheWay(x0, y0, X, Y, s.Geo.CellW, s.Geo.CellH)) {
    if (!s.DragPainting || s.AppMode != msPainting) break;
    Press(f, MouseButton::Left, x, y);
  }
  s.LastDragPoint = std::make_pair(X, Y);
}

void sh_SGemaltMouseUp(TForm1& f) {
  AppState& s = f.s;
  s.DragPainting = false;
  s.LastDragPoint.reset();
  if (!IsExerciseComplete(f)) return;
  PlayMusic(f, QStringLiteral("geschafft.mid"));
  ComposeScreen(f);
  DrawPatternTemplate(f);
  RedrawPaintGrid(f);
  DrawCounters(f);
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

void Timer1Timer(TForm1& f) {
  ++f.s.ElapsedSeconds;
  DrawTimeCount(f);
  f.CopyToWindow(TimeCountStrip(f));
}

void sh_VorlageMouseDown(TForm1& f, MouseButton button, int X, int Y) {
  AppState& s = f.s;
  if (s.AppMode >= msDesign) {
    DesignerTemplateDown(f, button, X, Y);
    return;
  }
  if (!InsideGrid(s.Geo, X, Y)) return;
  const TColor cell = s.Pattern.Cells[CellIndex(X / s.Geo.CellW, Y / s.Geo.CellH)];
  s.PaintColor = cell == 0 ? EmptyColor : cell;
  FillPaintColorSwatch(f, true);
}

void sh_VorlageMouseMove(TForm1& f, int X, int Y) {
  if (f.s.AppMode >= msDesign) DesignerTemplateMove(f, X, Y);
}

void sh_VorlageMouseUp(TForm1& f) {
  f.s.DragPainting = false;
  f.s.LastDragPoint.reset();
  if (f.s.AppMode == msChoose) sh_EFertigMouseUp(f, f.sh_EFertig);
}
