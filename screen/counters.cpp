#include "screen/counters.h"

#include "form/app_state.h"
#include "platform/canvas.h"

namespace {

void DrawBox(Canvas& c, const TGeometry& g, int left, int boxOffset, int boxWidth, int textOffset,
             TColor color, unsigned value) {
  c.brush.style = BrushStyle::Solid;
  c.brush.color = color;
  c.FillRect(QRect(left + boxOffset, g.CounterTop, boxWidth, 25));
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  c.TextOut(left + textOffset, g.CounterTop, QString::number(value));
}

}  // namespace

void DrawTimeCount(Canvas& c, const AppState& s) {
  DrawBox(c, s.Geo, s.Geo.TimeCountLeft, 50, 35, 55, MakeColor(191, 191, 255), s.ElapsedSeconds);
}

void DrawRightCount(Canvas& c, const AppState& s) {
  DrawBox(c, s.Geo, s.Geo.RightCountLeft, 80, 30, 85, MakeColor(209, 255, 196), s.RightCount);
}

void DrawErrorCount(Canvas& c, const AppState& s) {
  DrawBox(c, s.Geo, s.Geo.ErrorCountLeft, 65, 30, 70, MakeColor(252, 201, 150), s.ErrorCount);
}

void DrawCounters(Canvas& c, const AppState& s) {
  const TGeometry& g = s.Geo;
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  c.brush.style = BrushStyle::Clear;
  c.TextOut(g.TimeCountLeft, g.CounterTop, QStringLiteral("Zeit:"));
  c.TextOut(g.RightCountLeft, g.CounterTop, QStringLiteral("Richtige:"));
  c.TextOut(g.ErrorCountLeft, g.CounterTop, QStringLiteral("Fehler:"));
  DrawTimeCount(c, s);
  DrawRightCount(c, s);
  DrawErrorCount(c, s);
}

QRect TimeCountStrip(const TGeometry& g) {
  return QRect(g.TimeCountLeft, g.CounterTop, 130, 25);
}
QRect RightCountStrip(const TGeometry& g) {
  return QRect(g.RightCountLeft, g.CounterTop, 130, 25);
}
QRect ErrorCountStrip(const TGeometry& g) {
  return QRect(g.ErrorCountLeft, g.CounterTop, 130, 25);
}
