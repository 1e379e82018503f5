// The canvas writes a text as Qt's drawText writes it, and measures it as QFontMetrics does, even
// though it keeps each text shaped and draws it from there: every screen's texts, and the
// counters' numbers, at the sizes the screens use and on screens scaled by 150 % and 200 %.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "platform/canvas.h"

namespace {

QStringList Texts() {
  QStringList texts = {
      QStringLiteral("Zeit:"),
      QStringLiteral("Richtige:"),
      QStringLiteral("Fehler:"),
      QStringLiteral("Malen mit Zimbalu"),
      QStringLiteral("Vorlage: "),
      QStringLiteral("Muster: Gießkanne"),
      QString::fromUtf8("      Wähle eine Farbe in der Vorlage und male das Muster nach!"),
      QString::fromUtf8("Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!"),
      QString::fromUtf8("       Fertig! Du hast 12 Sekunden gebraucht und dabei 3 Fehler gemacht!"),
      QString::fromUtf8("Öffnen"),
      QString::fromUtf8("Lösung zeigen"),
      QStringLiteral("fi ff Tj AV To"),
      QStringLiteral(" "),
  };
  for (int n : {0, 1, 7, 10, 11, 19, 111, 404, 1000, 65535}) texts << QString::number(n);
  return texts;
}

// A background that is not plain, so that the text's blending shows.
QImage Striped(int width, int height, double ratio) {
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(200 + x % 50, 180 + y % 70, 120 + (x * y) % 90));
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

TEST(CanvasText, AWrittenTextIsWhatDrawTextDraws) {
  for (const double ratio : {1.0, 1.5, 2.0})
    for (const int points : {10, 14, 20})
      for (const QString& text : Texts())
        for (const bool again : {false, true}) {
          SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", " << points << " pt, \""
                                          << text.toStdString() << "\", again " << again);
          Canvas canvas;
          canvas.SetRatio(ratio);
          canvas.SetSizeUndrawn(700, 40);
          canvas.Image() = Striped(700, 40, ratio);
          canvas.font = Font{QStringLiteral("Arial"), points};
          canvas.brush.style = BrushStyle::Clear;
          QFont font(QStringLiteral("Arial"));
          font.setPixelSize(PointsToPixels(points));
          QImage expected = canvas.Image().copy();
          {
            QPainter p(&expected);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPoint(7, 5 + QFontMetrics(font).ascent()), text);
          }
          // The second time the text is drawn from what was kept of the first.
          if (again) canvas.TextOut(7, 5, text);
          canvas.Image() = Striped(700, 40, ratio);
          canvas.TextOut(7, 5, text);
          EXPECT_TRUE(canvas.Image() == expected);
          EXPECT_EQ(canvas.TextWidth(text), QFontMetrics(font).horizontalAdvance(text));
        }
}

// A counter's number on its box is the box filled and the number written on it, pixel for pixel,
// whether it is written anew (once or again) or copied from its picture made ready ahead; under a
// clip that cuts the box only the clip's part changes. A number too wide for its box is written
// all the same.
TEST(CanvasText, ATextOnItsGroundIsTheGroundFilledAndTheTextWritten) {
  const TColor green = MakeColor(209, 255, 196);
  for (const double ratio : {1.0, 1.25, 1.5, 2.0})
    for (const QString& number : {QStringLiteral("0"), QStringLiteral("17"), QStringLiteral("404"),
                                  QStringLiteral("65535")})
      for (const int how : {0, 1, 2})  // written then, written again, made ready first
        for (const bool clipped : {false, true}) {
          SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", \"" << number.toStdString()
                                          << "\", way " << how << ", clipped " << clipped);
          const QRect ground(33, 11, 57, 25);
          Canvas expected;
          expected.SetRatio(ratio);
          expected.SetSizeUndrawn(120, 50);
          expected.Image() = Striped(120, 50, ratio);
          Canvas canvas = expected;
          canvas.Image() = expected.Image().copy();
          const auto clip = [&](Canvas& c) {
            if (clipped) c.SetClip(QRect(51, 0, 60, 30));
          };
          clip(expected);
          expected.font = Font{QStringLiteral("Arial"), 14};
          expected.brush = Brush{green, BrushStyle::Solid};
          expected.FillRect(ground);
          expected.brush.style = BrushStyle::Clear;
          expected.TextOut(38, 11, number);
          canvas.font = Font{QStringLiteral("Arial"), 14};
          if (how == 1) canvas.TextOnGround(ground, green, 38, 11, number);
          if (how == 2) canvas.PrepareTextOnGround(ground, green, 38, 11, number);
          canvas.Image() = Striped(120, 50, ratio);
          clip(canvas);
          QStringList told;
          canvas.textWritten = [&told](const QRect&, const QString& text) { told << text; };
          canvas.TextOnGround(ground, green, 38, 11, number);
          EXPECT_TRUE(canvas.Image() == expected.Image());
          EXPECT_EQ(told, QStringList{number});
        }
}
