// Off-screen composition: the tiled background, the status band, the redraw of the painting
// grid's cells, and the window's repaint in the screens that are not composed anew.
#include "screen/composition.h"

#include <QColor>
#include <QImage>
#include <functional>
#include <iterator>
#include <set>

#include "harness.h"
#include "screen/screens.h"
#include "screen_checks.h"

using screen_checks::FirstChangedColumn;
using screen_checks::kMarker;
using screen_checks::SameIn;
using screen_checks::ShowsBackground;
using screen_checks::Snapshot;

namespace {

QRect StatusBand(const TForm1& f) {
  return QRect(130, f.s.Geo.H - 135, f.s.Geo.W - 130, 25);
}

int ArialWidth(const QString& text) {
  Canvas c;
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  return c.TextWidth(text);
}

// A line of text that is exactly `width` pixels wide in Arial 14; empty when none was found.
QString TextOfWidth(int width) {
  const QString base = QStringLiteral("Hallo Kinder, heute malen wir ein buntes Muster");
  for (int cut = static_cast<int>(base.size()); cut > 0; --cut)
    for (int dots = 0; dots < 12; ++dots)
      for (int is = 0; is < 12; ++is) {
        const QString text =
            base.left(cut) + QString(dots, QLatin1Char('.')) + QString(is, QLatin1Char('i'));
        if (ArialWidth(text) == width) return text;
      }
  return {};
}

}  // namespace

TEST(Composition, TheBackgroundIsTheTileRepeatedFromTheTopLeft) {
  const QImage tile(QStringLiteral(ZIMBALU_BUILD_DIR "/Bilder/back2.bmp"));
  ASSERT_FALSE(tile.isNull());
  std::set<QRgb> colours;
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) colours.insert(tile.pixel(x, y) & 0xFFFFFFu);
  ASSERT_GT(colours.size(), 1u) << "a plain tile would hide where the copies start";
  for (const auto& [W, H] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1001, 703}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    ASSERT_LT(tile.width(), W);
    ProgramHarness h({.width = W, .height = H});
    const Canvas background = h.Start().BackgroundBitmap.Picture();
    ASSERT_EQ(background.Width(), W);
    ASSERT_EQ(background.Height(), H);
    int wrong = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const TColor expected = FromQColor(QColor(tile.pixel(x % tile.width(), y % tile.height())));
        if (background.Pixel(x, y) != expected && ++wrong == 1)
          ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Composition, TheStatusBandIsTheOnlyPartShowStatusTouches) {
  struct Case {
    int W, H;
    QRect band;
  };
  const Case cases[] = {{800, 600, QRect(130, 465, 670, 25)},
                        {1024, 768, QRect(130, 633, 894, 25)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    ProgramHarness h({.width = c.W, .height = c.H});
    TForm1& f = h.Start();
    f.Form.Window().Image().fill(ToQColor(kMarker));
    f.ScreenBuffer.Image().fill(ToQColor(kMarker));
    ShowStatus(f, QString());
    for (const Canvas* surface : {&f.Form.Window(), &f.ScreenBuffer}) {
      SCOPED_TRACE(surface == &f.ScreenBuffer ? "buffer" : "window");
      EXPECT_TRUE(ShowsBackground(*surface, f.BackgroundBitmap.Picture(), c.band));
      int touched = 0;
      for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x)
          if (!c.band.contains(x, y) && surface->Pixel(x, y) != kMarker) ++touched;
      EXPECT_EQ(touched, 0) << "pixels outside the band were changed";
    }
  }
}

TEST(Composition, AnEmptyStatusTextLeavesTheBandEmpty) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const QRect band = StatusBand(f);
  ShowStatus(f, QStringLiteral("Hier steht noch etwas"));
  ASSERT_FALSE(ShowsBackground(f.Form.Window(), f.BackgroundBitmap.Picture(), band));
  ShowStatus(f, QString());
  EXPECT_TRUE(ShowsBackground(f.Form.Window(), f.BackgroundBitmap.Picture(), band));
  EXPECT_TRUE(ShowsBackground(f.ScreenBuffer, f.BackgroundBitmap.Picture(), band));
}

TEST(Composition, TwoStatusLinesInARowLeaveOnlyTheSecond) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const QRect band = StatusBand(f);
  const QString second = QStringLiteral("Zweite Zeile");
  ShowStatus(f, second);
  const Canvas alone = Snapshot(f.Form.Window());
  ShowStatus(f,
             QString::fromUtf8("Eine viel längere erste Zeile, die fast die ganze Breite füllt"));
  ASSERT_FALSE(SameIn(f.Form.Window(), alone, band));
  ShowStatus(f, second);
  EXPECT_TRUE(SameIn(f.Form.Window(), alone, band));
  EXPECT_TRUE(SameIn(f.ScreenBuffer, alone, band));
}

TEST(Composition, AStatusLineIsCentredOnTheWholeWidthBlanksIncluded) {
  const QString exactly400 = TextOfWidth(400);
  ASSERT_FALSE(exactly400.isEmpty()) << "no text of 400 pixels found";
  struct Case {
    int W, H;
    QString text;
    int firstInk;  // where the text's first mark is expected
  };
  const QString blanks = QStringLiteral("      ");
  const QString hello = QStringLiteral("Hallo");
  const QString hint = QString::fromUtf8("Klicke auf ÖFFNEN und wähle ein Muster!");
  const Case cases[] = {
      {800, 600, exactly400, 200},
      {1024, 768, exactly400, 312},
      {800, 600, hello, (800 - ArialWidth(hello)) / 2},
      {800, 600, blanks + hello, (800 - ArialWidth(blanks + hello)) / 2 + ArialWidth(blanks)},
      {1024, 768, hint, (1024 - ArialWidth(hint)) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << ": " << c.text.toStdString());
    ProgramHarness h({.width = c.W, .height = c.H});
    TForm1& f = h.Start();
    ShowStatus(f, c.text);
    const int ink =
        FirstChangedColumn(f.Form.Window(), f.BackgroundBitmap.Picture(), StatusBand(f));
    // A glyph starts at most a pixel or two right of its pen position.
    EXPECT_GE(ink, c.firstInk);
    EXPECT_LE(ink, c.firstInk + 2);
  }
}

TEST(Composition, AStatusLineWiderThanTheBandIsCutAtItsLeftEdgeInTheWindow) {
  // At this size nothing else lies beside the band on its left.
  ProgramHarness h({.width = 1024, .height = 768});
  TForm1& f = h.Start();
  QString wide = QStringLiteral("Malen");
  while (ArialWidth(wide) < 900) wide += QStringLiteral(" Malen");
  const int left = (1024 - ArialWidth(wide)) / 2;
  ASSERT_LT(left, 110);
  f.Form.Window().Image().fill(ToQColor(kMarker));
  ShowStatus(f, wide);
  const QRect band = StatusBand(f);
  const QRect leftOfBand(0, band.top(), 130, band.height());
  // The buffer holds the whole line; the window gets only the band.
  const int bufferInk =
      FirstChangedColumn(f.ScreenBuffer, f.BackgroundBitmap.Picture(), leftOfBand);
  EXPECT_GE(bufferInk, left);
  EXPECT_LE(bufferInk, left + 2);
  for (int y = leftOfBand.top(); y <= leftOfBand.bottom(); ++y)
    for (int x = 0; x < 130; ++x)
      ASSERT_EQ(f.Form.Window().Pixel(x, y), kMarker) << "(" << x << ", " << y << ")";
  EXPECT_TRUE(SameIn(f.Form.Window(), f.ScreenBuffer, band));
}

TEST(Composition, RedrawingThePaintingGridTurnsAnEntryOf0IntoAnEmptyCell) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const TGeometry& g = f.s.Geo;
  ASSERT_EQ(g.ColCount, 11);
  const TColor red = MakeColor(220, 20, 30);
  f.s.PaintGrid[CellIndex(3, 2)] = 0;
  f.s.PaintGrid[CellIndex(0, 0)] = red;
  f.s.PaintGrid[CellIndex(11, 0)] = 0;  // outside the 11 x 11 working area
  const Canvas windowBefore = Snapshot(f.Form.Window());
  RedrawPaintGrid(f);
  EXPECT_EQ(f.s.PaintGrid[CellIndex(3, 2)], EmptyColor);
  EXPECT_EQ(f.s.PaintGrid[CellIndex(11, 0)], 0u) << "only the working area is redrawn";
  auto centre = [&](int c, int r) {
    return QPoint(g.PaintLeft + c * g.CellW + g.CellW / 2, g.PaintTop + r * g.CellH + g.CellH / 2);
  };
  EXPECT_EQ(h.BufferPixel(centre(3, 2).x(), centre(3, 2).y()), EmptyColor);
  EXPECT_EQ(h.BufferPixel(centre(0, 0).x(), centre(0, 0).y()), red);
  // Each cell keeps the dotted silver outline the painting area left on the buffer's pen.
  const TColor silver = MakeColor(192, 192, 192);
  const int x0 = g.PaintLeft, y0 = g.PaintTop;
  ASSERT_EQ((x0 + y0) % 2, 0);
  EXPECT_EQ(h.BufferPixel(x0, y0), silver);
  EXPECT_EQ(h.BufferPixel(x0 + 1, y0), red);
  EXPECT_EQ(h.BufferPixel(x0 + 2, y0), silver);
  EXPECT_EQ(h.BufferPixel(x0 + g.CellW - 1, y0 + 1), silver) << "right edge of the cell";
  // Nothing reaches the window until the caller copies.
  EXPECT_TRUE(SameIn(f.Form.Window(), windowBefore, PaintGridRect(f)));
}

TEST(Composition, ARepaintOutsideTheExerciseScreensShowsTheLastBufferAsItIs) {
  struct Case {
    TAppMode mode;
    bool composed;
  };
  const Case cases[] = {{msChoose, false},
                        {msChooseKind, false},
                        {msDesign, false},
                        {msDesignRepeat, false},
                        {msStart, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode});
    ProgramHarness h;
    TForm1& f = h.Start();
    f.s.AppMode = c.mode;
    f.ScreenBuffer.brush = Brush{kMarker, BrushStyle::Solid};
    f.ScreenBuffer.FillRect(QRect(200, 200, 50, 50));
    const Canvas buffer = Snapshot(f.ScreenBuffer);
    FormPaint(f);
    EXPECT_EQ(f.Form.Window().Image(), f.ScreenBuffer.Image()) << "the window shows the buffer";
    EXPECT_EQ(f.ScreenBuffer.Image() == buffer.Image(), !c.composed);
    EXPECT_EQ(h.BufferPixel(225, 225) == kMarker, !c.composed);
  }
}

// A copy of the whole buffer to the window shares its pixels until one of them is drawn on:
// drawing on either afterwards, by any of the drawing operations, leaves the other as it was.
TEST(Composition, TheWindowAndTheBufferStaySeparateAfterAWholeCopy) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const std::function<void(Canvas&)> draws[] = {
      [](Canvas& c) { c.FillRect(QRect(10, 10, 40, 40)); },
      [](Canvas& c) { c.Rectangle(10, 10, 50, 50); },
      [](Canvas& c) { c.TextOut(10, 10, QStringLiteral("Zimbalu")); },
      [](Canvas& c) { c.SetPixel(10, 10, kMarker); },
      [&f](Canvas& c) { c.CopyImage(10, 10, f.Pictures[0], f.Pictures[0].rect()); },
  };
  for (std::size_t i = 0; i < std::size(draws); ++i) {
    SCOPED_TRACE(testing::Message() << "drawing " << i);
    for (const bool onBuffer : {true, false}) {
      FormPaint(f);
      const Canvas window = Snapshot(f.Form.Window());
      const Canvas buffer = Snapshot(f.ScreenBuffer);
      ASSERT_EQ(window.Image(), buffer.Image());
      Canvas& drawn = onBuffer ? f.ScreenBuffer : f.Form.Window();
      drawn.brush = Brush{kMarker, BrushStyle::Solid};
      draws[i](drawn);
      ASSERT_NE(drawn.Image(), buffer.Image()) << "the drawing leaves a mark";
      EXPECT_EQ((onBuffer ? f.Form.Window() : f.ScreenBuffer).Image(), window.Image());
    }
  }
}
