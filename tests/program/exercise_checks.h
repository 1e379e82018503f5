#pragma once
// The road into an exercise as a child takes it, and checks of what the window shows during
// one: the status band, the counter boxes, the cells of both grids, the paint-colour swatch,
// captions and icons of the button row. Every check reads the window surface.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdio>
#include <string>

#include "harness.h"

namespace exercise_checks {

inline std::string ColorText(TColor c) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d,%d,%d)", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

// From the start or the done screen: the open button, the entry, Done in the chooser and Done
// in the kind step. The exercise then runs in the pattern's stored kind, clock not started.
inline void OpenPattern(ProgramHarness& h, const QString& name) {
  TForm1& f = h.Form();
  h.Click(f.sh_Open);
  ASSERT_EQ(f.s.AppMode, msChoose);
  h.SelectInChooser(name);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msChooseKind);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
}

// The centre pixel of a cell of the painting grid or of the template, as the window shows it.
inline TColor PaintCellOnWindow(ProgramHarness& h, int c, int r) {
  const TGeometry& g = h.State().Geo;
  return h.WindowPixel(g.PaintLeft + c * g.CellW + g.CellW / 2,
                       g.PaintTop + r * g.CellH + g.CellH / 2);
}

inline TColor TemplateCellOnWindow(ProgramHarness& h, int c, int r) {
  const TGeometry& g = h.State().Geo;
  return h.WindowPixel(g.TemplateLeft + c * g.CellW + g.CellW / 2,
                       g.GridTop + r * g.CellH + g.CellH / 2);
}

inline TColor SwatchOnWindow(ProgramHarness& h) {
  const TGeometry& g = h.State().Geo;
  return h.WindowPixel(g.PaintColorLeft + 20, g.CounterTop + 10);
}

inline QImage WindowPart(ProgramHarness& h, const QRect& rect) {
  return h.Form().Form.Window().Image().copy(rect);
}

inline QRect PaintGridOnScreen(ProgramHarness& h) {
  const TGeometry& g = h.State().Geo;
  return QRect(g.PaintLeft, g.PaintTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
}

// The window shows `expected` everywhere inside `rect`.
inline ::testing::AssertionResult WindowShows(ProgramHarness& h, const QImage& expected,
                                              const QRect& rect) {
  const Canvas& window = h.Form().Form.Window();
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const TColor want = FromQColor(QColor(expected.pixel(x, y)));
      if (window.Pixel(x, y) != want)
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") the window shows " << ColorText(window.Pixel(x, y))
               << ", expected " << ColorText(want);
    }
  return ::testing::AssertionSuccess();
}

inline Canvas BackgroundCopy(ProgramHarness& h) {
  Canvas c;
  c.Image() = h.Form().BackgroundBitmap.Picture().Image().copy();
  c.brush.style = BrushStyle::Clear;
  c.font.name = QStringLiteral("Arial");
  return c;
}

// The status band holds exactly this line: black Arial 14, centred on the full width, over the
// background.
inline ::testing::AssertionResult StatusShows(ProgramHarness& h, const QString& text) {
  const TGeometry& g = h.State().Geo;
  Canvas expected = BackgroundCopy(h);
  expected.font.points = 14;
  expected.TextOut((g.W - expected.TextWidth(text)) / 2, g.H - 134, text);
  const QRect band(130, g.H - 135, g.W - 130, 25);
  if (expected.Image().copy(band) == h.Form().BackgroundBitmap.Picture().Image().copy(band))
    return ::testing::AssertionFailure() << "the line leaves no mark in the band";
  ::testing::AssertionResult same = WindowShows(h, expected.Image(), band);
  if (!same) same << " in the status line \"" << text.toStdString() << "\"";
  return same;
}

// A line of text: black Arial of the given points with its top-left corner at (x, y) over the
// background, and nothing else inside `place` (by default the text's own rectangle).
inline ::testing::AssertionResult TextShows(ProgramHarness& h, int x, int y, int points,
                                            const QString& text, QRect place = {}) {
  Canvas expected = BackgroundCopy(h);
  expected.font.points = points;
  expected.TextOut(x, y, text);
  if (place.isNull()) place = QRect(x, y, expected.TextWidth(text), expected.TextHeight(text));
  ::testing::AssertionResult same = WindowShows(h, expected.Image(), place);
  if (!same) same << " in the text \"" << text.toStdString() << "\"";
  return same;
}

// A caption of the button row: Arial 10.
inline ::testing::AssertionResult CaptionShows(ProgramHarness& h, int x, int y, const QString& text,
                                               QRect place = {}) {
  return TextShows(h, x, y, 10, text, place);
}

// How many pixels inside `rect` of the window are nearly black, as text is.
inline int DarkPixels(ProgramHarness& h, const QRect& rect) {
  int dark = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const TColor c = h.WindowPixel(x, y);
      dark += RedOf(c) < 80 && GreenOf(c) < 80 && BlueOf(c) < 80;
    }
  return dark;
}

// An icon: the picture where it is not pure black, the background elsewhere; compared inside
// `only` when given (a part that something else is drawn over).
inline ::testing::AssertionResult IconShows(ProgramHarness& h, const QImage& picture,
                                            const QRect& rect, const QRect& only = {}) {
  QImage expected = h.Form().BackgroundBitmap.Picture().Image().copy();
  int opaque = 0;
  for (int y = 0; y < rect.height(); ++y)
    for (int x = 0; x < rect.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      if ((p & 0xFFFFFFu) == 0) continue;
      ++opaque;
      expected.setPixel(rect.left() + x, rect.top() + y, p);
    }
  if (opaque == 0) return ::testing::AssertionFailure() << "the picture is black throughout";
  return WindowShows(h, expected, only.isNull() ? rect : rect.intersected(only));
}

enum class Counter { Time, Right, Errors };

// A counter box as the counter line draws it: the box in its colour and the number written on
// that colour in Arial 14.
inline ::testing::AssertionResult CounterShows(ProgramHarness& h, Counter counter, unsigned value) {
  const TGeometry& g = h.State().Geo;
  struct Box {
    int left, boxOffset, boxWidth, textOffset;
    TColor color;
  };
  const Box box =
      counter == Counter::Time    ? Box{g.TimeCountLeft, 50, 35, 55, MakeColor(191, 191, 255)}
      : counter == Counter::Right ? Box{g.RightCountLeft, 80, 30, 85, MakeColor(209, 255, 196)}
                                  : Box{g.ErrorCountLeft, 65, 30, 70, MakeColor(252, 201, 150)};
  Canvas expected;
  expected.Image() = h.Form().Form.Window().Image().copy();
  expected.brush.style = BrushStyle::Solid;
  expected.brush.color = box.color;
  const QRect boxRect(box.left + box.boxOffset, g.CounterTop, box.boxWidth, 25);
  expected.FillRect(boxRect);
  expected.font.name = QStringLiteral("Arial");
  expected.font.points = 14;
  const QString number = QString::number(value);
  expected.TextOut(box.left + box.textOffset, g.CounterTop, number);
  const QRect textRect(box.left + box.textOffset, g.CounterTop, expected.TextWidth(number),
                       expected.TextHeight(number));
  ::testing::AssertionResult same = WindowShows(h, expected.Image(), boxRect.united(textRect));
  if (!same) same << " in the counter box showing " << value;
  return same;
}

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace exercise_checks
