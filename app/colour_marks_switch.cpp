#include "app/colour_marks_switch.h"

#include "designer/paint_box.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "screen/composition.h"
#include "screen/screens.h"

namespace {

// Whether the template's cells stand on the screen, apart from the painting grid: an exercise of
// the continue kind shows its template inside the painting grid; in the chooser the template
// shows the pattern kept to return to until a name is selected, unless opening the chooser
// cleared the screen (the list did not lie over the painting grid).
bool TemplateShown(const TForm1& f) {
  const AppState& s = f.s;
  if (IsPatternEmpty(f)) return false;
  switch (s.AppMode) {
    case msStart:
    case msPainting:
    case msDone:
      return s.ExerciseKind != ekContinue;
    case msChoose:
      return f.FileListBox1.ItemIndex() >= 0 || PaintGridRect(f) == f.FileListBox1.Bounds();
    case msChooseKind:
    case msDesign:
      return true;
    default:
      return false;
  }
}

// Whether the window shows the paint colour's box: the painting screen does; the kind step draws
// it into the buffer with the solution, and the window shows it once the whole buffer is copied
// (a kind chosen, a repaint).
bool PaintColorBoxShown(TForm1& f) {
  if (f.s.AppMode == msPainting) return true;
  if (f.s.AppMode != msChooseKind) return false;
  const QRect box = f.ScreenBuffer.ToDevice(PaintColorSwatchRect(f));
  return f.Form.Window().Image().copy(box) == f.ScreenBuffer.Image().copy(box);
}

// The painting grid as it stands: while the solution is shown the grid shows the solution and
// PaintGrid keeps the child's painting.
void RedrawPaintGridAsShown(TForm1& f) {
  AppState& s = f.s;
  if (!s.SolutionShown) {
    RedrawPaintGrid(f);
    return;
  }
  const TGrid painting = s.PaintGrid;
  s.PaintGrid = s.SolutionGrid;
  RedrawPaintGrid(f);
  s.PaintGrid = painting;
}

}  // namespace

void ToggleColourMarks(TForm1& f) {
  AppState& s = f.s;
  s.ColourMarks = !s.ColourMarks;
  Canvas& c = f.ScreenBuffer;
  const TGeometry& g = s.Geo;
  // The drawing code relies on the pen and brush staying as the last operation left them.
  const Pen pen = c.pen;
  const Brush brush = c.brush;
  // Only what carries marks is drawn again and copied to the window: elsewhere the buffer may
  // hold what the window does not show. The kind step's box is drawn anew in the buffer even
  // where the window does not show it yet: the next copy of the whole buffer brings it.
  if (s.AppMode == msPainting || s.AppMode == msChooseKind)
    FillPaintColorSwatch(f, PaintColorBoxShown(f));
  if (TemplateShown(f)) {
    DrawTemplateCells(c, s);
    f.CopyToWindow(QRect(g.TemplateLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH));
  }
  const bool paintGridShown = s.AppMode == msStart || s.AppMode == msPainting ||
                              s.AppMode == msDone || s.AppMode == msChooseKind ||
                              s.AppMode == msDesignRepeat;
  if (paintGridShown) {
    RedrawPaintGridAsShown(f);
    f.CopyToWindow(PaintGridRect(f));
  }
  if (s.AppMode == msDesign) ShowPaintBoxMarks(f);
  c.pen = pen;
  c.brush = brush;
}
