#pragma once
// Pixel checks of the screen tests. Each compares a surface against what a careful person
// would expect to see there: an icon over the background, a line of text over the background,
// or the bare background. A failure names the first pixel that differs.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdio>
#include <string>

#include "platform/canvas.h"

namespace screen_checks {

inline std::string Hex(TColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "(%d,%d,%d)", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

// A colour no screen uses, to see what an operation leaves alone.
inline constexpr TColor kMarker = MakeColor(255, 0, 255);

// A copy of the surface as it is now.
inline Canvas Snapshot(const Canvas& c) {
  Canvas copy;
  copy.Image() = c.Image().copy();
  return copy;
}

inline TColor PicturePixel(const QImage& picture, int x, int y) {
  return FromQColor(QColor(picture.pixel(x, y)));
}

// The surface shows `expected` inside `rect`, apart from the pixels outside `only` (when given).
inline ::testing::AssertionResult SameIn(const Canvas& surface, const Canvas& expected,
                                         const QRect& rect, const QRect& only = {}) {
  const QRect r = only.isNull() ? rect : rect.intersected(only);
  if (r.isEmpty()) return ::testing::AssertionFailure() << "nothing left to compare";
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (surface.Pixel(x, y) != expected.Pixel(x, y))
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") shows " << Hex(surface.Pixel(x, y))
               << ", expected " << Hex(expected.Pixel(x, y));
  return ::testing::AssertionSuccess();
}

// The icon drawn with pure black as its transparent colour: inside `rect`, where the picture
// is not pure black the surface shows the picture, elsewhere the background.
inline ::testing::AssertionResult ShowsIcon(const Canvas& surface, const QImage& picture,
                                            const QRect& rect, const Canvas& background,
                                            const QRect& only = {}) {
  const QRect r = only.isNull() ? rect : rect.intersected(only);
  if (r.isEmpty()) return ::testing::AssertionFailure() << "nothing left to compare";
  int opaque = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const int px = x - rect.left(), py = y - rect.top();
      const bool inPicture = px < picture.width() && py < picture.height();
      const TColor icon = inPicture ? PicturePixel(picture, px, py) : 0;
      const TColor expected = icon != 0 ? icon : background.Pixel(x, y);
      opaque += icon != 0;
      if (surface.Pixel(x, y) != expected)
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") shows " << Hex(surface.Pixel(x, y))
               << ", expected " << Hex(expected) << (icon != 0 ? " (icon)" : " (background)");
    }
  if (opaque == 0) return ::testing::AssertionFailure() << "the picture is black throughout";
  return ::testing::AssertionSuccess();
}

// What a text written black, brush clear, Arial at `points` with its top-left corner at (x, y)
// looks like over the background.
inline Canvas TextOverBackground(const Canvas& background, int x, int y, int points,
                                 const QString& text) {
  Canvas expected;
  expected.Image() = background.Image().copy();
  expected.brush.style = BrushStyle::Clear;
  expected.font.name = QStringLiteral("Arial");
  expected.font.points = points;
  expected.TextOut(x, y, text);
  return expected;
}

inline QRect TextRect(int x, int y, int points, const QString& text) {
  Canvas measure;
  measure.font.name = QStringLiteral("Arial");
  measure.font.points = points;
  return QRect(x, y, measure.TextWidth(text), measure.TextHeight(text));
}

// The text lies over the bare background exactly there, in that size.
inline ::testing::AssertionResult ShowsText(const Canvas& surface, const Canvas& background, int x,
                                            int y, int points, const QString& text) {
  const QRect rect = TextRect(x, y, points, text);
  const Canvas expected = TextOverBackground(background, x, y, points, text);
  if (SameIn(background, expected, rect))
    return ::testing::AssertionFailure() << "the text leaves no mark";
  ::testing::AssertionResult same = SameIn(surface, expected, rect);
  if (!same) return same << " in \"" << text.toStdString() << "\"";
  return same;
}

// The surface shows the bare background inside `rect`.
inline ::testing::AssertionResult ShowsBackground(const Canvas& surface, const Canvas& background,
                                                  const QRect& rect) {
  return SameIn(surface, background, rect);
}

// The first column of `rect`, from the left, in which the surface differs from the background;
// -1 when none does.
inline int FirstChangedColumn(const Canvas& surface, const Canvas& background, const QRect& rect) {
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      if (surface.Pixel(x, y) != background.Pixel(x, y)) return x;
  return -1;
}

}  // namespace screen_checks
