#include "screen/counters.h"

#include "form/main_form.h"

namespace {

void DrawBox(TForm1& f, int left, int boxOffset, int boxWidth, int textOffset, TColor color,
             unsigned value) {
  const TGeometry& g = f.s.Geo;
  Canvas& c = f.ScreenBuffer;
  c.brush.style = BrushStyle::Solid;
  c.brush.color = color;
  c.FillRect(QRect(left + boxOffset, g.CounterTop, boxWidth, 25));
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  c.TextOut(left + textOffset, g.CounterTop, QString::number(value));
}

}  // namespace

void DrawTimeCount(TForm1& f) {
  DrawBox(f, f.s.Geo.TimeCountLeft, 50, 35, 55, MakeColor(191, 191, 255), f.s.ElapsedSeconds);
}

void DrawRightCount(TForm1& f) {
  DrawBox(f, f.s.Geo.RightCountLeft, 80, 30, 85, MakeColor(209, 255, 196), f.s.RightCount);
}

void DrawErrorCount(TForm1& f) {
  DrawBox(f, f.s.Geo.ErrorCountLeft, 65, 30, 70, MakeColor(252, 201, 150), f.s.ErrorCount);
}

void DrawCounters(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  Canvas& c = f.ScreenBuffer;
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  c.brush.style = BrushStyle::Clear;
  c.TextOut(g.TimeCountLeft, g.CounterTop, QStringLiteral("Zeit:"));
  c.TextOut(g.RightCountLeft, g.CounterTop, QStringLiteral("Richtige:"));
  c.TextOut(g.ErrorCountLeft, g.CounterTop, QStringLiteral("Fehler:"));
  DrawTimeCount(f);
  DrawRightCount(f);
  DrawErrorCount(f);
}

QRect TimeCountStrip(const TForm1& f) {
  return QRect(f.s.Geo.TimeCountLeft, f.s.Geo.CounterTop, 130, 25);
}
QRect RightCountStrip(const TForm1& f) {
  return QRect(f.s.Geo.RightCountLeft, f.s.Geo.CounterTop, 130, 25);
}
QRect ErrorCountStrip(const TForm1& f) {
  return QRect(f.s.Geo.ErrorCountLeft, f.s.Geo.CounterTop, 130, 25);
}
