#pragma once
// The designer as a teacher uses it: entering it, picking a swatch, drawing cells on the
// template; and what its screen shows.
#include <gtest/gtest.h>

#include "designer/paint_box.h"
#include "harness.h"
#include "screen/design_screens.h"

namespace designer_checks {

// The design button from the start or done screen.
inline TForm1& EnterTheDesigner(ProgramHarness& h) {
  TForm1& f = h.Form();
  h.Click(f.sh_design);
  EXPECT_EQ(f.s.AppMode, msDesign);
  return f;
}

// A click on the swatch in swatch row i and column k of the paint box.
inline void PickSwatch(ProgramHarness& h, int i, int k) {
  h.Click(h.Form().sh_malkasten, 30 * k + 15, 30 * i + 15);
}

// The template's centre point of cell (c, r), relative to the template shape.
inline QPoint CellCentre(ProgramHarness& h, int c, int r) {
  const TGeometry& g = h.State().Geo;
  return QPoint(c * g.CellW + g.CellW / 2, r * g.CellH + g.CellH / 2);
}

inline void DrawCell(ProgramHarness& h, int c, int r) {
  const QPoint p = CellCentre(h, c, r);
  h.Click(h.Form().sh_Vorlage, p.x(), p.y());
}

inline TColor CurrentColorBoxOnWindow(ProgramHarness& h) {
  const QRect box = CurrentColorBoxRect(h.State().Geo);
  return h.WindowPixel(box.center().x(), box.center().y());
}

// A small drawing: cell (0, 0) red, cell (3, 2) blue.
inline const TColor kDrawnRed = MakeColor(255, 0, 64);
inline const TColor kDrawnBlue = MakeColor(0, 85, 252);
inline void DrawSomething(ProgramHarness& h) {
  h.Form().s.PaintColor = kDrawnRed;
  DrawCell(h, 0, 0);
  h.Form().s.PaintColor = kDrawnBlue;
  DrawCell(h, 3, 2);
}

inline const char* const kAskToSaveText = "Muster noch nicht gespeichert!\r\rMuster speichern?";

// How many of the recorded message boxes showed exactly this text.
inline int MessagesWith(ProgramHarness& h, const QString& text) {
  int count = 0;
  for (const RecordedMessage& m : h.dialogs.messages) count += m.text == text;
  return count;
}

}  // namespace designer_checks
