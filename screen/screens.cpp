#include "screen/screens.h"

#include <algorithm>

#include "core/kinds.h"
#include "core/screen_layout.h"
#include "core/solution.h"
#include "form/main_form.h"
#include "platform/wait.h"
#include "screen/button_rows.h"
#include "screen/colour_mark.h"
#include "screen/composition.h"
#include "screen/counters.h"
#include "screen/icons.h"

const char* const AuthorCredit = "Ein Malspiel der Zimbalu-Werkstatt, 2026";

namespace {

// The name line keeps this much room for the name before it moves left, and never moves closer
// to the screen's edge than the margin.
constexpr int kShortestNameWidth = 100;
constexpr int kNameLineMargin = 10;

// The current kind's texts; a kind outside 1..6 has none.
const KindTexts* CurrentKindTexts(const TForm1& f) {
  return IsValidKind(f.s.ExerciseKind) ? &TextsOf(f.s.ExerciseKind) : nullptr;
}

QString U(const char* text) {
  return QString::fromUtf8(text);
}

void Caption(TForm1& f, int x, const char* text) {
  WriteSmallText(f, x, f.s.Geo.CaptionTop, U(text));
}

bool PatternEmpty(const TForm1& f) {
  return IsPatternEmpty(f.s.Pattern, f.s.Geo.ColCount, f.s.Geo.RowCount);
}

void DrawCurrentKindIcon(TForm1& f) {
  if (IsValidKind(f.s.ExerciseKind)) DrawIcon(f, ToBuffer | ToWindow, KindIcon(f.s.ExerciseKind));
}

// The end button and the open button, as the start and done screens have them.
void ShowEndAndOpen(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  DrawIcon(f, ToBuffer | ToWindow, Icon::End);
  Caption(f, g.W - 90, "Ende");
  f.sh_Open.SetLeft(g.OpenLeft);
  DrawIcon(f, ToBuffer | ToWindow, Icon::Open);
  Caption(f, g.OpenLeft + 5, "Öffnen");
}

void ComposeStart(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  ShowButtonRow(f, ButtonRow::Start);
  ShowEndAndOpen(f);
  DrawIcon(f, ToBuffer | ToWindow, Icon::Design);
  Caption(f, g.W - 200, "Entwerfen");
  if (PatternEmpty(f)) {
    DrawIcon(f, ToBuffer, Icon::Mascot);
    Canvas& c = f.ScreenBuffer;
    c.brush.style = BrushStyle::Clear;
    c.font.name = QStringLiteral("Arial");
    c.font.points = 20;
    c.TextOut(g.W / 4 - 160, g.GridTop - 30, QStringLiteral("Malen mit Zimbalu"));
    WriteText(f, g.W / 4 - 160, 120, U(AuthorCredit));
  } else {
    f.sh_Vorlage.Show();
    DrawIcon(f, ToBackground | ToBuffer, Icon::SmallMascot);
  }
  ShowStatus(f, U("Klicke auf ÖFFNEN und wähle ein Muster!"));
}

void ComposePainting(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  ShowButtonRow(f, ButtonRow::Painting);
  DrawIcon(f, ToBuffer | ToWindow, Icon::Help);
  Caption(f, g.HelpLeft, "Lösung zeigen");
  DrawIcon(f, ToBuffer | ToWindow, Icon::CancelOrAgain);
  Caption(f, g.EndLeft, "Abbrechen");
  f.sh_Delete.SetLeft(g.EndLeft);
  f.sh_help.MoveTo(g.W - 330, f.sh_Delete.Top());
  // The swatch of the paint colour, outlined with the grid's dotted pen.
  Canvas& c = f.ScreenBuffer;
  c.pen = GridPen();
  c.brush.color = f.s.PaintColor;
  c.brush.style = BrushStyle::Solid;
  c.Rectangle(g.RightCountLeft - 120, g.CounterTop - 10, g.RightCountLeft - 80, g.CounterTop + 30);
  DrawColourMark(c, QRectF(g.RightCountLeft - 120, g.CounterTop - 10, 40, 40), f.s.PaintColor,
                 ShownColourMarks(f.s));
  WriteTextRight(f, g.RightCountLeft - 130, g.CounterTop, QStringLiteral("Malfarbe"));
  DrawCurrentKindIcon(f);
  if (const KindTexts* texts = CurrentKindTexts(f))
    Caption(f, g.KindIconLeft[1] + texts->paintingOffset, KindCaption(f.s.ExerciseKind));
  f.s.InstructionText = InstructionFor(f.s.ExerciseKind);
  ShowStatus(f, f.s.InstructionText);
  f.sh_AArt.MoveTo(g.KindIconLeft[1], g.KindIconTop[1]);
  DrawCounters(f.ScreenBuffer, f.s);
  f.sh_Vorlage.Show();
  DrawIcon(f, ToBuffer | ToWindow, Icon::SmallMascot);
}

void ComposeDone(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  // A short pause before the done screen replaces the painting: the last cell painted reaches
  // the window, and the child sees it, before the screen changes. It runs inside the window's
  // paint handler too, where the window's surface is not drawn on (FormWidget::InPaintHandler).
  WaitWithMessages(10);
  ShowButtonRow(f, ButtonRow::Done);
  ShowEndAndOpen(f);
  f.sh_Delete.SetLeft(g.DeleteLeft);
  DrawIcon(f, ToBuffer | ToWindow, Icon::CancelOrAgain);
  Caption(f, g.DeleteLeft - 10, "Noch einmal");
  DrawIcon(f, ToBuffer | ToWindow, Icon::Design);
  Caption(f, g.W - 200, "Entwerfen");
  // A sheet is printed of a painting: none is offered beside a grid that holds nothing the child
  // painted (the designer, left again, brings the pattern back with an empty painting).
  if (f.s.ExerciseFinished && f.s.RightCount > 0) {
    DrawIcon(f, ToBuffer | ToWindow, Icon::Print);
    Caption(f, g.PrinterLeft, "Drucken");
    f.sh_Printer.SetLeft(g.PrinterLeft);
    f.sh_Printer.Show();
  }
  DrawCurrentKindIcon(f);
  if (const KindTexts* texts = CurrentKindTexts(f))
    Caption(f, g.KindIconLeft[1] + texts->doneOffset, texts->doneCaption);
  f.sh_AArt.MoveTo(g.KindIconLeft[1], g.KindIconTop[1]);
  DrawIcon(f, ToBuffer | ToWindow, Icon::SmallMascot);
}

}  // namespace

QString InstructionFor(int kind) {
  return U("      Wähle eine Farbe in der Vorlage ") +
         U(IsValidKind(kind) ? TextsOf(TExerciseKind(kind)).instructionEnding : "");
}

void HidePaintBox(TForm1& f) {
  for (Shape* shape : {&f.sh_malkasten, &f.sh_LFarbe, &f.sh_wFarben, &f.sh_pipette}) shape->Hide();
}

void FormPaint(TForm1& f) {
  const TAppMode mode = f.s.AppMode;
  if (mode == msStart || mode == msPainting || mode == msDone) {
    ComposeScreen(f);
    RedrawPaintGrid(f);
    if (mode == msPainting || mode == msDone) DrawCounters(f.ScreenBuffer, f.s);
  }
  f.CopyAllToWindow();
}

void ComposeScreen(TForm1& f) {
  AppState& s = f.s;
  TakeExerciseCounts(s.Geo, s.Pattern);
  s.Geo = ScreenLayout(s.Geo, s.AppMode, s.ExerciseKind);
  const TGeometry& g = s.Geo;
  f.sb_Cols.Hide();
  f.sb_wdh.Hide();
  // Outside the designer the paint box is not drawn; its shapes would lie over the painting grid.
  HidePaintBox(f);
  f.sh_Vorlage.cursor = Qt::PointingHandCursor;
  f.s.PipetteArmed = false;
  f.EraseAllFromBackground();
  DrawIcon(f, ToBuffer | ToWindow, f.s.SoundOn ? Icon::SoundOn : Icon::SoundOff);
  if (f.s.SolutionShown) {
    // A repaint while the solution is shown brings back the child's painting and nothing more;
    // the next composition brings the whole screen back.
    HideSolution(f);
    f.CopyToWindow(PaintGridRect(f));
    return;
  }
  WriteSmallText(f, g.SoundLeft, g.CaptionTop, QStringLiteral("Sound"));
  PlacePaintArea(f);
  DrawPaintFrame(f.ScreenBuffer, g);
  switch (f.s.AppMode) {
    case msStart:
      ComposeStart(f);
      break;
    case msPainting:
      ComposePainting(f);
      break;
    case msDone:
      ComposeDone(f);
      break;
    default:
      break;
  }
  if (!PatternEmpty(f)) DrawPatternTemplate(f);
}

void ShowTemplateShapeAlone(TForm1& f) {
  HidePaintBox(f);
  f.sh_Vorlage.cursor = Qt::PointingHandCursor;
  f.s.PipetteArmed = false;
  f.sb_wdh.Hide();
  f.sh_AArt.Hide();
  f.sh_SGemalt.Hide();
  f.sh_Vorlage.Show();
}

void ShowPaintArea(TForm1& f) {
  AppState& s = f.s;
  TakeExerciseCounts(s.Geo, s.Pattern);
  LayOutGrids(s.Geo, WideContinueGrid(s.AppMode, s.ExerciseKind));
  PlacePaintArea(f);
  DrawPaintFrame(f.ScreenBuffer, s.Geo);
}

void HideSolution(TForm1& f) {
  ShowPaintArea(f);
  RedrawPaintGrid(f);
  f.s.SolutionShown = false;
}

void PlacePaintArea(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  f.sh_SGemalt.SetBounds(g.PaintLeft, g.PaintTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
  if (f.s.AppMode == msDesignRepeat)
    f.sh_Vorlage.Hide();
  else
    f.sh_SGemalt.Show();
}

void DrawPaintFrame(Canvas& c, const TGeometry& g) {
  c.brush.style = BrushStyle::Solid;
  c.pen.color = 0;
  c.pen.style = PenStyle::Clear;
  const int L = g.PaintLeft, T = g.PaintTop;
  const int R = L + g.ColCount * g.CellW, B = T + g.RowCount * g.CellH;
  const TColor sheet = MakeColor(255, 236, 160);
  const TColor band = MakeColor(255, 216, 136);
  const TColor formColor = MakeColor(254, 247, 194);
  // The sheet: filled only around the grid, whose cells cover its middle below anyway (on a
  // large screen that middle is millions of pixels).
  c.brush.color = sheet;
  c.FillRect(QRect(QPoint(L - 10, T - 30), QPoint(R + 8, T - 1)));
  c.FillRect(QRect(QPoint(L - 10, B), QPoint(R + 8, B + 8)));
  c.FillRect(QRect(QPoint(L - 10, T), QPoint(L - 1, B - 1)));
  c.FillRect(QRect(QPoint(R, T), QPoint(R + 8, B - 1)));
  c.brush.color = band;
  c.Rectangle(L + 10, T - 50, R + 10, T - 10);
  c.brush.color = sheet;
  c.Ellipse(L - 10, T - 50, L + 30, T - 10);
  c.brush.color = band;
  c.Ellipse(R - 10, T - 50, R + 30, T - 10);
  c.brush.color = sheet;
  c.Rectangle(L - 30, B + 8, R - 10, B + 30);
  c.Ellipse(R - 30, B - 10, R + 10, B + 30);
  c.brush.color = formColor;
  c.Ellipse(L - 50, B - 10, L - 10, B + 30);

  c.brush.color = EmptyColor;
  c.pen = GridPen();
  for (int r = 0; r < g.RowCount; ++r)
    for (int col = 0; col < g.ColCount; ++col) {
      const int x = L + col * g.CellW, y = T + r * g.CellH;
      c.Rectangle(x, y, x + g.CellW, y + g.CellH);
    }
}

void DrawPatternTemplate(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  Canvas& c = f.ScreenBuffer;
  const bool designer = f.s.AppMode >= msDesign;
  const bool continueKind = f.s.ExerciseKind == ekContinue;
  const int place = continueKind ? g.TemplateLeft + 70 : g.TemplateLeft;
  const QString label = continueKind ? QStringLiteral("Vorlage: ") : QStringLiteral("Muster: ");
  // The line ends before what lies to its right: on the painting and done screens the paint
  // colour's label, elsewhere the middle of the screen, up to which a preview erases it. A long
  // name is shortened. Where the label and a short name would not fit either (a narrow continue
  // grid begins far to the right), the line moves left as far as they need.
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  const bool exerciseScreen = f.s.AppMode == msPainting || f.s.AppMode == msDone;
  const int right = exerciseScreen
                        ? g.RightCountLeft - 130 - c.TextWidth(QStringLiteral("Malfarbe")) - 15
                        : g.W / 2 - 10;
  const int labelWidth = c.TextWidth(label);
  const int lineWidth = c.TextWidth(label + f.s.PatternName);
  const int wanted = std::min(lineWidth, labelWidth + kShortestNameWidth);
  const int x = std::max(std::min(place, right - wanted), std::min(place, kNameLineMargin));
  const QString name = lineWidth <= right - x
                           ? f.s.PatternName
                           : c.ElidedText(f.s.PatternName, right - x - labelWidth);
  // In the designer nothing but the line stands above the grid: the line of a name before (a
  // longer one, or another label) goes before the new one is written.
  if (designer) f.EraseFromBackground(NameLineRect(g));
  WriteText(f, x, g.CounterTop, label + name);
  // Above it, while drawing a design, the designer's heading where its column has no room for
  // it. The band is drawn anew with the line: the template's drawing erases the left half, and
  // a column laid out again may have taken the heading back.
  if (f.s.AppMode == msDesign) {
    f.EraseFromBackground(HeadingBandRect(g));
    if (!DesignHeadingPlace(g).InColumn) WriteDesignHeading(f);
  }
  const bool templateInsidePaintGrid =
      f.s.ExerciseKind == ekContinue && f.s.AppMode != msChoose && f.s.AppMode != msDesign;
  if (templateInsidePaintGrid) return;
  DrawTemplateCells(c, f.s);
}

void DrawTemplateCells(Canvas& c, const AppState& s) {
  const TGeometry& g = s.Geo;
  c.brush.style = BrushStyle::Solid;
  c.pen = GridPen();
  const TColourMarks marks = ShownColourMarks(s);
  for (int r = 0; r < WorkingRows(g.RowCount); ++r)
    for (int col = 0; col < WorkingColumns(g.ColCount); ++col) {
      const TColor colour = s.Pattern.Cells[CellIndex(col, r)];
      c.brush.color = colour;
      const int x = g.TemplateLeft + col * g.CellW, y = g.GridTop + r * g.CellH;
      c.Rectangle(x, y, x + g.CellW, y + g.CellH);
      DrawColourMark(c, QRectF(x, y, g.CellW, g.CellH), colour, marks);
    }
}

QRect NameLineRect(const TGeometry& g) {
  return QRect(0, g.CounterTop, g.W / 2, g.GridTop - g.CounterTop);
}

QRect HeadingBandRect(const TGeometry& g) {
  return QRect(0, 0, g.W / 2, g.CounterTop);
}

void WriteDesignHeading(TForm1& f) {
  const TDesignHeading place = DesignHeadingPlace(f.s.Geo);
  WriteText(f, place.Left, place.Top, QStringLiteral("Entwirf mit der Maus ein Muster."));
}

void DrawKindPanel(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  // Each caption 55 pixels below the top of its picture.
  for (int k = 1; k <= 6; ++k) {
    const KindTexts& texts = TextsOf(TExerciseKind(k));
    WriteSmallText(f, g.KindIconLeft[k] + texts.pictureCaptionOffset, g.KindIconTop[k] + 55,
                   U(texts.panelCaption));
  }
  for (int k = 1; k <= 6; ++k) DrawIcon(f, ToBuffer | ToWindow, KindIcon(TExerciseKind(k)));
  for (int k = 1; k <= 6; ++k) {
    Shape& frame = f.KindFrame(k);
    frame.SetPenStyle(PenStyle::Clear);
    frame.MoveTo(g.KindIconLeft[k], g.KindIconTop[k]);
    frame.Show();
  }
  HighlightKindFrame(f);
}

void HighlightKindFrame(TForm1& f) {
  for (int k = 1; k <= 6; ++k) f.KindFrame(k).SetPenStyle(PenStyle::Clear);
  if (IsValidKind(f.s.ExerciseKind)) f.KindFrame(f.s.ExerciseKind).SetPenStyle(PenStyle::Solid);
}

void HideKindFrames(TForm1& f) {
  for (int k = 1; k <= 6; ++k) f.KindFrame(k).Hide();
}

void DrawKindBar(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  for (int k = 1; k <= 6; ++k) {
    const KindTexts& texts = TextsOf(TExerciseKind(k));
    Caption(f, g.KindIconLeft[k] + texts.pictureCaptionOffset, texts.barCaption);
  }
  for (int k = 1; k <= 6; ++k) DrawIcon(f, ToBuffer | ToWindow, KindIcon(TExerciseKind(k)));
  for (int k = 1; k <= 6; ++k) {
    Shape& frame = f.KindFrame(k);
    frame.SetPenStyle(PenStyle::Clear);
    frame.MoveTo(g.KindIconLeft[k], g.KindIconTop[k] - 5);
    frame.Show();
  }
}
