#include "designer/repeat_screen.h"

#include <algorithm>

#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "screen/button_rows.h"
#include "screen/composition.h"
#include "screen/icons.h"
#include "screen/screens.h"

namespace {

const QString kRepeatLine = QStringLiteral("Das Muster wiederholen ab Spalte: ");

void WriteRepeatLine(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  WriteText(f, g.TemplateLeft, g.H - 130,
            kRepeatLine + QString::number(f.s.Pattern.RepeatWidth + 1) + QStringLiteral("  "));
}

// The whole solution becomes the painting, so the grid shows the continued pattern. The colour
// the user draws with stays: computing the solution would make the motif's first colour the
// paint colour behind the user's back.
void PreviewContinuation(TForm1& f) {
  const TColor paintColor = f.s.PaintColor;
  ComputeSolution(f, ekContinue);
  f.s.PaintColor = paintColor;
  f.s.PaintGrid = f.s.SolutionGrid;
  RedrawPaintGrid(f);
}

// The bar stands at x 376, right of the line as it runs on an 800-pixel screen. On a wider screen
// the grid, and the line with it, begins further right: the bar then moves along so that it
// never covers the line's end.
int RepeatBarLeft(TForm1& f) {
  Canvas& c = f.ScreenBuffer;
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  const QString widest = kRepeatLine + QString::number(f.s.Geo.ColCount / 2 + 1);
  return std::max(376, f.s.Geo.TemplateLeft + c.TextWidth(widest) + 2);
}

}  // namespace

void ShowRepeatScreen(TForm1& f) {
  AppState& s = f.s;
  TGeometry& g = s.Geo;
  HidePaintBox(f);
  HideKindFrames(f);
  f.sh_Vorlage.cursor = Qt::PointingHandCursor;
  s.PipetteArmed = false;
  f.sh_SGemalt.Hide();
  ShowButtonRow(f, ButtonRow::RepeatStep);

  f.EraseAllFromBackground();
  for (Icon icon : {Icon::Save, Icon::Cancel, Icon::Done}) DrawIcon(f, ToBuffer, icon);
  WriteSmallText(f, g.SaveLeft, g.CaptionTop, QStringLiteral("Speichern"));
  WriteSmallText(f, g.EscLeft, g.CaptionTop, QStringLiteral("Abbruch"));
  WriteSmallText(f, g.OkLeft + 20, g.CaptionTop, QStringLiteral("Fertig"));
  ShowPaintArea(f);

  const std::uint8_t found = FindRepeatWidth(s.Pattern, g.ColCount, g.RowCount);
  // Another width is another pattern to store.
  if (found != s.Pattern.RepeatWidth) s.UnsavedChanges = true;
  s.Pattern.RepeatWidth = found;
  WriteRepeatLine(f);
  PreviewContinuation(f);

  f.sb_wdh.SetBounds(RepeatBarLeft(f), g.H - 130, 289, 25);
  f.sb_wdh.SetMax(g.ColCount / 2);
  f.sb_wdh.SetPosition(s.Pattern.RepeatWidth);
  // The bar may already have stood where the width was brought to; the width then still has
  // to be the one the bar shows, or a file would store a width that cannot be chosen.
  if (s.Pattern.RepeatWidth != f.sb_wdh.Position()) SetRepeatWidth(f, f.sb_wdh.Position());
  f.sb_wdh.Show();
}

void SetRepeatWidth(TForm1& f, int position) {
  AppState& s = f.s;
  const TGeometry& g = s.Geo;
  const auto width = static_cast<std::uint8_t>(position);
  if (width != s.Pattern.RepeatWidth) s.UnsavedChanges = true;
  s.Pattern.RepeatWidth = width;
  PreviewContinuation(f);
  f.EraseFromBackground(QRect(0, g.H - 130, g.W, 30));
  WriteRepeatLine(f);
  f.CopyToWindow(QRect(0, g.GridTop, g.W, g.H - 110));
}
