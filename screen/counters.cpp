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

// A counter's box with its number: the ground filled in the box's colour and the text's place.
struct Shown {
  QRect ground;
  QPoint text;
  QString number;
};

Shown ShownBox(Canvas& c, const TGeometry& g, const CounterBox& box, unsigned value) {
  constexpr int kRoomRight = 3;
  QString number = QString::number(value);
  const int width =
      std::max(box.boxWidth, box.textOffset - box.boxOffset + TextWidth14(c, number) + kRoomRight);
  return {QRect(box.labelLeft + box.boxOffset, g.CounterTop, width, 25),
          QPoint(box.labelLeft + box.textOffset, g.CounterTop), std::move(number)};
}

void DrawBox(Canvas& c, const TGeometry& g, const CounterBox& box, unsigned value) {
  if (c.Clipped(Strip(g, box)).isEmpty()) return;
  const Shown shown = ShownBox(c, g, box, value);
  c.TextOnGround(shown.ground, box.colour, shown.text.x(), shown.text.y(), shown.number);
}

void PrepareBox(Canvas& c, const TGeometry& g, const CounterBox& box, unsigned value) {
  const Shown shown = ShownBox(c, g, box, value);
  c.PrepareTextOnGround(shown.ground, box.colour, shown.text.x(), shown.text.y(), shown.number);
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

void PrepareNextCounts(Canvas& c, const AppState& s) {
  const TGeometry& g = s.Geo;
  const TExercise& ex = s.Exercise;
  if (s.School.Clock) PrepareBox(c, g, TimeBox(g), ex.ElapsedSeconds + 1u);
  PrepareBox(c, g, RightBox(g), ex.RightCount + 1u);
  PrepareBox(c, g, ErrorBox(g), ex.ErrorCount + 1u);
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
