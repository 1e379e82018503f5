#include "screen/design_screens.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/kinds.h"
#include "core/palette.h"
#include "core/screen_layout.h"
#include "form/app_state.h"
#include "platform/canvas.h"
#include "screen/captions.h"
#include "screen/colour_mark.h"
#include "screen/drawing.h"
#include "screen/grids.h"
#include "screen/icons.h"

namespace {

// M, the paint box's middle, and B, its lower edge: everything below the swatches hangs off them.
int Middle(const TGeometry& g) {
  return g.PaintBoxLeft + g.PaintBoxWidth / 2;
}
int Bottom(const TGeometry& g) {
  return g.PaintBoxTop + g.PaintBoxHeight;
}

void DrawDesignButtons(Canvas& c, const AppState& s, const ScreenArt& art) {
  const TGeometry& g = s.Geo;
  for (Icon icon :
       {Icon::New, Icon::Save, Icon::DesignOpen, Icon::Cancel, Icon::Done, Icon::DesignPrint})
    DrawIcon(c, art, s, icon);
  WriteSmallText(c, g.NewLeft + 15, g.CaptionTop, ShownCaption(kCaptionNew));
  WriteSmallText(c, g.SaveLeft, g.CaptionTop, ShownCaption(kCaptionSave));
  WriteSmallText(c, g.DesignOpenLeft + 5, g.CaptionTop, ShownCaption(kCaptionOpen));
  WriteSmallText(c, g.DesignPrintLeft, g.CaptionTop, ShownCaption(kCaptionPrint));
  WriteSmallText(c, g.EscLeft, g.CaptionTop, ShownCaption(kCaptionCancel));
  WriteSmallText(c, g.OkLeft + 20, g.CaptionTop, ShownCaption(kCaptionDone));
}

// The six kind pictures in two rows, each with its caption 55 pixels below its top.
void DrawKindPanel(Canvas& c, const AppState& s, const ScreenArt& art) {
  const TGeometry& g = s.Geo;
  for (int k = 1; k <= 6; ++k) {
    const KindTexts& texts = TextsOf(TExerciseKind(k));
    WriteSmallText(c, g.KindIconLeft[k] + texts.pictureCaptionOffset, g.KindIconTop[k] + 55,
                   QCoreApplication::translate("Kinds", texts.panelCaption));
  }
  for (int k = 1; k <= 6; ++k) DrawIcon(c, art, s, KindIcon(TExerciseKind(k)));
}

// The 36 swatches, each with the mark of its colour where the design uses that colour; the box
// of the paint colour; the crossed box; the colour dialog's and the pipette's icons.
void DrawPaintBox(Canvas& c, const AppState& s, const ScreenArt& art) {
  const TGeometry& g = s.Geo;
  const TPalette palette = PaletteColors();
  const TColourMarks marks = ShownColourMarks(s);
  c.pen = Pen{0, 1, PenStyle::Clear};
  for (int i = 0; i < SwatchRows; ++i)
    for (int k = 0; k < SwatchColumns; ++k) {
      const TColor colour = palette[static_cast<std::size_t>(1 + SwatchColumns * i + k)];
      c.brush = Brush{colour, BrushStyle::Solid};
      const int x = g.PaintBoxLeft + SwatchSize * k, y = g.PaintBoxTop + SwatchSize * i;
      c.Rectangle(x, y, x + SwatchSize + 1, y + SwatchSize + 1);
      DrawColourMark(c, QRectF(x, y, SwatchSize, SwatchSize), colour, marks);
    }
  c.brush = Brush{s.PaintColor, BrushStyle::Solid};
  c.FillRect(CurrentColorBoxRect(g));
  DrawColourMark(c, CurrentColorBoxRect(g), s.PaintColor, marks);
  c.brush = Brush{EmptyColor, BrushStyle::Solid};
  c.FillRect(DeleteColorBoxRect(g));
  DrawIcon(c, art, s, Icon::Colour);
  DrawIcon(c, art, s, Icon::Pipette);
  const int M = Middle(g), B = Bottom(g);
  c.pen = Pen{MakeColor(255, 0, 0), 1, PenStyle::Solid};
  c.MoveTo(M - 15, B + 15);
  c.LineTo(M + 25, B + 55);
  c.MoveTo(M + 25, B + 15);
  c.LineTo(M - 15, B + 55);
}

// Read from the top: the heading, step 1 with the size bar, step 2 with the paint box, step 3
// with the kind panel, level with the template's lower edge (DesignColumnBase).
void DrawDesignColumn(Canvas& c, const AppState& s, const ScreenArt& art) {
  const TGeometry& g = s.Geo;
  const int B = DesignColumnBase(g);
  DrawKindPanel(c, s, art);
  WriteText(c, g.PaintBoxLeft, B - 120,
            QCoreApplication::translate("Designer", "3. Festlegen, wie das Muster zu malen ist!"));
  DrawPaintBox(c, s, art);
  WriteText(c, g.PaintBoxLeft, B - 310,
            QCoreApplication::translate("Designer", "2. Malfarbe wählen und Muster zeichnen"));
  WriteText(c, g.PaintBoxLeft, B - 390,
            QCoreApplication::translate("Designer", "1. Zahl der Zeilen und Spalten einstellen"));
  // The heading 50 above the first line; where that lies above the screen, it stands above the
  // template's name line instead.
  const TDesignHeading heading = DesignHeadingPlace(g);
  WriteText(c, heading.Left, heading.Top,
            QCoreApplication::translate("Designer", "Entwirf mit der Maus ein Muster."));
}

}  // namespace

void DrawDesignScreen(Canvas& c, const AppState& s, const ScreenArt& art) {
  DrawDesignButtons(c, s, art);
  DrawNameLine(c, s);
  DrawTemplateCells(c, s);
  DrawDesignColumn(c, s, art);
}

QRect CurrentColorBoxRect(const TGeometry& g) {
  // From (M - 65, B + 15) to (M - 25, B + 55), filled without an outline: one pixel less than the
  // corners' distance each way.
  return QRect(Middle(g) - 65, Bottom(g) + 15, 39, 39);
}

QRect DeleteColorBoxRect(const TGeometry& g) {
  return QRect(Middle(g) - 15, Bottom(g) + 15, 39, 39);
}

QRect SwatchesRect(const TGeometry& g) {
  return QRect(g.PaintBoxLeft, g.PaintBoxTop, g.PaintBoxWidth, g.PaintBoxHeight);
}

QRect DesignColumnRect(const TGeometry& g) {
  return QRect(g.W / 2, 0, g.W - g.W / 2, g.H - 100);
}

namespace {

QString RepeatText(int column) {
  return QCoreApplication::translate("Designer", "Das Muster wiederholen ab Spalte: %1")
      .arg(column);
}

}  // namespace

QString RepeatLine(const AppState& s) {
  return RepeatText(s.Pattern.RepeatWidth + 1) + QStringLiteral("  ");
}

int RepeatBarLeft(Canvas& c, const AppState& s) {
  // The bar stands at x 376, right of the line as it runs on an 800-pixel screen; on a wider
  // screen the grid, and the line with it, begins further right, and the bar moves along so that
  // it never covers the line's end.
  const QString widest = RepeatText(s.Geo.ColCount / 2 + 1);
  return std::max(376, s.Geo.TemplateLeft + TextWidth14(c, widest) + 2);
}
