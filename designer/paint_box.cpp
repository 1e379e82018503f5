#include "designer/paint_box.h"

#include "core/palette.h"
#include "form/main_form.h"
#include "screen/colour_mark.h"
#include "screen/icons.h"

namespace {

// M, the paint box's middle, and B, its lower edge: everything below the swatches hangs off them.
int Middle(const TGeometry& g) {
  return g.PaintBoxLeft + g.PaintBoxWidth / 2;
}
int Bottom(const TGeometry& g) {
  return g.PaintBoxTop + g.PaintBoxHeight;
}

}  // namespace

// The box from (M - 65, B + 15) to (M - 25, B + 55), filled without an outline: one pixel less
// than the corners' distance each way.
QRect CurrentColorBoxRect(const TForm1& f) {
  const TGeometry& g = f.s.Geo;
  return QRect(Middle(g) - 65, Bottom(g) + 15, 39, 39);
}

namespace {

// The 36 swatches, each with the mark of its colour where the design uses that colour.
void DrawSwatches(Canvas& c, const AppState& s) {
  const TGeometry& g = s.Geo;
  c.brush.style = BrushStyle::Solid;
  c.pen.style = PenStyle::Clear;
  const TPalette palette = PaletteColors();
  const TColourMarks marks = ShownColourMarks(s);
  for (int i = 0; i < SwatchRows; ++i)
    for (int k = 0; k < SwatchColumns; ++k) {
      const TColor colour = palette[static_cast<std::size_t>(1 + SwatchColumns * i + k)];
      c.brush.color = colour;
      const int x = g.PaintBoxLeft + SwatchSize * k, y = g.PaintBoxTop + SwatchSize * i;
      c.Rectangle(x, y, x + SwatchSize + 1, y + SwatchSize + 1);
      DrawColourMark(c, QRectF(x, y, SwatchSize, SwatchSize), colour, marks);
    }
}

// The current colour's box, with the colour's mark.
void DrawCurrentColor(TForm1& f) {
  Canvas& c = f.ScreenBuffer;
  c.brush.style = BrushStyle::Solid;
  c.brush.color = f.s.PaintColor;
  c.FillRect(CurrentColorBoxRect(f));
  DrawColourMark(c, CurrentColorBoxRect(f), f.s.PaintColor, ShownColourMarks(f.s));
}

}  // namespace

void DrawPaintBox(TForm1& f) {
  if (f.s.AppMode == msDesignRepeat) return;
  const TGeometry& g = f.s.Geo;
  Canvas& c = f.ScreenBuffer;
  DrawSwatches(c, f.s);
  const int M = Middle(g), B = Bottom(g);
  DrawCurrentColor(f);
  c.pen.style = PenStyle::Clear;
  c.brush.color = EmptyColor;
  c.Rectangle(M - 15, B + 15, M + 25, B + 55);

  DrawIcon(f, ToBuffer, Icon::Colour);
  DrawIcon(f, ToBuffer, Icon::Pipette);

  c.pen = Pen{MakeColor(255, 0, 0), 1, PenStyle::Solid};
  c.MoveTo(M - 15, B + 15);
  c.LineTo(M + 25, B + 55);
  c.MoveTo(M + 25, B + 15);
  c.LineTo(M - 15, B + 55);
  c.pen.style = PenStyle::Clear;
}

void PlacePaintBox(TForm1& f) {
  if (f.s.AppMode == msDesignRepeat) return;
  const TGeometry& g = f.s.Geo;
  const int M = Middle(g), B = Bottom(g);
  f.sh_malkasten.SetBounds(g.PaintBoxLeft, g.PaintBoxTop, g.PaintBoxWidth, g.PaintBoxHeight);
  f.sh_LFarbe.SetBounds(M - 15, B + 15, 40, 40);
  f.sh_wFarben.SetBounds(g.ColorIconLeft, g.ColorIconTop, 62, 50);
  f.sh_pipette.SetBounds(g.PipetteIconLeft, g.PipetteIconTop, 60, 50);
  for (Shape* shape : {&f.sh_malkasten, &f.sh_LFarbe, &f.sh_wFarben, &f.sh_pipette}) shape->Show();
}

void ShowCurrentColor(TForm1& f) {
  DrawCurrentColor(f);
  f.CopyToWindow(CurrentColorBoxRect(f));
}

void ShowPaintBoxMarks(TForm1& f) {
  if (f.s.AppMode != msDesign) return;
  const TGeometry& g = f.s.Geo;
  DrawSwatches(f.ScreenBuffer, f.s);
  DrawCurrentColor(f);
  f.CopyToWindow(QRect(g.PaintBoxLeft, g.PaintBoxTop, g.PaintBoxWidth, g.PaintBoxHeight));
  f.CopyToWindow(CurrentColorBoxRect(f));
}

namespace {

// A colour chosen in the paint box is the colour to draw with: the pipette, armed before, no
// longer takes the next template cell's colour.
void DisarmPipette(TForm1& f) {
  f.s.PipetteArmed = false;
  f.sh_Vorlage.cursor = Qt::PointingHandCursor;
}

}  // namespace

void TakePaletteColour(TForm1& f, int entry) {
  f.s.PaintColor = PaletteColors()[static_cast<std::size_t>(entry)];
  ShowCurrentColor(f);
  DisarmPipette(f);
}

void TakeEmptyColour(TForm1& f) {
  f.s.PaintColor = EmptyColor;
  ShowCurrentColor(f);
  DisarmPipette(f);
}

void ChooseColourInDialog(TForm1& f) {
  DisarmPipette(f);
  TColor chosen = f.s.PaintColor;
  if (!f.dialogs.ChooseColor(chosen)) return;
  f.s.PaintColor = chosen;
  ShowCurrentColor(f);
}

void ArmPipette(TForm1& f) {
  f.s.PipetteArmed = true;
  f.sh_Vorlage.cursor = Qt::WhatsThisCursor;
}
