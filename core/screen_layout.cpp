#include "core/screen_layout.h"

#include <algorithm>

bool WideContinueGrid(TAppMode mode, TExerciseKind kind) {
  const bool exerciseScreen =
      mode == msStart || mode == msPainting || mode == msDone || mode == msDesignRepeat;
  return exerciseScreen && kind == ekContinue;
}

void TakeExerciseCounts(TGeometry& g, const TPatternRecord& pattern) {
  if (pattern.Columns == 0) {
    g.ColCount = 11;
    g.RowCount = 11;
  } else {
    g.ColCount = static_cast<std::uint8_t>(WorkingColumns(pattern.Columns));
    g.RowCount = static_cast<std::uint8_t>(WorkingRows(pattern.Rows));
  }
}

void LayOutGrids(TGeometry& g, bool wideContinue) {
  RecomputeGrid(g);
  if (wideContinue) WidenForContinue(g);
  FitGridToHeight(g, wideContinue);
}

void LayOutButtonRow(TGeometry& g, TAppMode mode) {
  switch (mode) {
    case msStart:
      g.OpenLeft = g.W / 2 - 30;
      break;
    case msDone:
      g.OpenLeft = g.W / 2 - 130;
      g.DeleteLeft = g.OpenLeft - 100;
      g.PrinterLeft = g.W / 2 + 100;
      [[fallthrough]];
    case msPainting:
      for (int k = 1; k <= 6; ++k) {
        g.KindIconLeft[k] = g.W / 2 - 50;
        g.KindIconTop[k] = g.ButtonTop - 5;
      }
      break;
    case msChooseKind: {
      // Six pictures of 92 pixels, about a hundred apart, ending left of the cancel button.
      const int E = g.EscLeft - 10;
      int lefts[7] = {0, E - 625, E - 520, E - 420, E - 315, E - 210, E - 105};
      // On a screen narrower than 888 pixels that row would reach into the small mascot, whose
      // picture then shows through the first kind picture. The row begins right of the mascot
      // instead and the pictures stand closer, evenly apart: the last keeps its place while
      // the pictures still stand side by side, else it moves right, at most up to the cancel
      // button. At 800 pixels the six (552 pixels) share the 547 between mascot and cancel
      // button: neighbours then overlap by one column, which is transparent (black) at both
      // pictures' edges.
      const int mascotRight = kSmallMascotLeft + kSmallMascotWidth;
      if (lefts[1] < mascotRight) {
        const int sideBySide = mascotRight + 5 * kKindPictureWidth;
        const int last = std::min(std::max(lefts[6], sideBySide), g.EscLeft - kKindPictureWidth);
        for (int k = 1; k <= 6; ++k) lefts[k] = mascotRight + (last - mascotRight) * (k - 1) / 5;
      }
      for (int k = 1; k <= 6; ++k) {
        g.KindIconLeft[k] = lefts[k];
        g.KindIconTop[k] = g.ButtonTop;
      }
      break;
    }
    default:
      break;
  }
}

int DesignColumnBase(const TGeometry& g) {
  // A template fewer rows high than wide (a continue pattern's motif) counts as square: laid out
  // from its own lower edge, the column would rise above the window. One taller than wide may
  // reach lower than the column may go: the kind panel's captions end above the button row.
  const int rows = std::max(g.RowCount, g.ColCount);
  const int templateBottom = g.GridTop + rows * g.CellH;
  return std::min({templateBottom, g.GridTop + 440, g.ButtonTop - 95});
}

void LayOutKindPanel(TGeometry& g) {
  const int B = DesignColumnBase(g);
  for (int i = 0; i < 3; ++i) {
    const int x = g.PaintBoxLeft + 120 * i;
    g.KindIconLeft[1 + i] = x;
    g.KindIconTop[1 + i] = B - 70;
    g.KindIconLeft[4 + i] = x;
    g.KindIconTop[4 + i] = B + 20;
  }
}

void LayOutDesignColumn(TGeometry& g) {
  const int B = DesignColumnBase(g);
  g.PaintBoxLeft = g.W / 2 + (g.W / 2 - g.PaintBoxWidth) / 2;
  g.PaintBoxTop = B - 280;
  LayOutKindPanel(g);
  // Under the swatches, around the current-colour box in the middle.
  const int M = g.PaintBoxLeft + g.PaintBoxWidth / 2;
  const int below = g.PaintBoxTop + g.PaintBoxHeight + 15;
  g.ColorIconLeft = M + 45;
  g.ColorIconTop = below;
  g.PipetteIconLeft = M - 135;
  g.PipetteIconTop = below;
}

TDesignHeading DesignHeadingPlace(const TGeometry& g) {
  const int headOfColumn = g.PaintBoxTop - 160;
  if (headOfColumn >= 0) return {g.PaintBoxLeft, headOfColumn, true};
  return {g.TemplateLeft, g.CounterTop - 30, false};
}

TGeometry ChooserListLayout(const TGeometry& g) {
  TGeometry list = StartupGeometry(g.W, g.H);
  LayOutGrids(list, false);
  return list;
}

void LayOutCounterLine(TGeometry& g, TAppMode mode, TExerciseKind kind) {
  g.RightCountLeft = g.W / 2 + 65;
  const bool wideGrid = WideContinueGrid(mode, kind) && (mode == msPainting || mode == msDone);
  // The time box, the counters' last, ends 315 pixels right of their start; they keep 30 pixels
  // clear of the paint colour's box.
  const int bandEnd = g.PaintLeft + g.ColCount * g.CellW + 10;
  if (wideGrid && g.RightCountLeft + 315 > bandEnd)
    g.RightCountLeft = std::max(bandEnd - 315, g.PaintColorLeft + 40 + 30);
  g.ErrorCountLeft = g.RightCountLeft + 125;
  g.TimeCountLeft = g.RightCountLeft + 230;
}

TGeometry ScreenLayout(TGeometry g, TAppMode mode, TExerciseKind kind) {
  LayOutGrids(g, WideContinueGrid(mode, kind));
  LayOutCounterLine(g, mode, kind);
  LayOutButtonRow(g, mode);
  if (mode == msDesign) LayOutDesignColumn(g);
  return g;
}
