#include "screen/counters.h"

#include <algorithm>

#include "form/app_state.h"
#include "platform/canvas.h"
#include "screen/captions.h"
#include "screen/drawing.h"

namespace {

struct CounterBox {
  int labelLeft;
  int boxOffset;  // from the label's left edge
  int boxWidth;   // at least; a wider number widens the box
  int textOffset;
  TColor colour;
};

CounterBox TimeBox(const TGeometry& g) {
  return {g.TimeCountLeft, 50, 35, 55, MakeColor(191, 191, 255)};
}
CounterBox RightBox(const TGeometry& g) {
  return {g.RightCountLeft, 80, 30, 85, MakeColor(209, 255, 196)};
}
CounterBox ErrorBox(const TGeometry& g) {
  return {g.ErrorCountLeft, 65, 30, 70, MakeColor(252, 201, 150)};
}

// A number too wide for the box widens it: it keeps a little room right of the number.
// The widest a box grows: five figures, 65535. The label left of the box stays as it is.
QRect Strip(const TGeometry& g, const CounterBox& box) {
  return QRect(box.labelLeft + box.boxOffset, g.CounterTop, box.textOffset - box.boxOffset + 70,
               25);
}

void DrawBox(Canvas& c, const TGeometry& g, const CounterBox& box, unsigned value) {
  if (c.Clipped(Strip(g, box)).isEmpty()) return;
  constexpr int kRoomRight = 3;
  const QString number = QString::number(value);
  const int width =
      std::max(box.boxWidth, box.textOffset - box.boxOffset + TextWidth14(c, number) + kRoomRight);
  c.brush = Brush{box.colour, BrushStyle::Solid};
  c.FillRect(QRect(box.labelLeft + box.boxOffset, g.CounterTop, width, 25));
  WriteText(c, box.labelLeft + box.textOffset, g.CounterTop, number);
}

}  // namespace

void DrawCounters(Canvas& c, const AppState& s) {
  const TGeometry& g = s.Geo;
  // A school may keep the clock from its children; the seconds are counted all the same.
  if (s.School.Clock) {
    WriteText(c, g.TimeCountLeft, g.CounterTop, ShownCaption(kLabelTime));
    DrawBox(c, g, TimeBox(g), s.Exercise.ElapsedSeconds);
  }
  WriteText(c, g.RightCountLeft, g.CounterTop, ShownCaption(kLabelRight));
  WriteText(c, g.ErrorCountLeft, g.CounterTop, ShownCaption(kLabelErrors));
  DrawBox(c, g, RightBox(g), s.Exercise.RightCount);
  DrawBox(c, g, ErrorBox(g), s.Exercise.ErrorCount);
}

QRect TimeCountStrip(const TGeometry& g) {
  return Strip(g, TimeBox(g));
}
QRect RightCountStrip(const TGeometry& g) {
  return Strip(g, RightBox(g));
}
QRect ErrorCountStrip(const TGeometry& g) {
  return Strip(g, ErrorBox(g));
}
