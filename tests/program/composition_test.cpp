// Off-screen composition: the tiled background, the status band, a cell of the painting grid,
// a part drawn under a clip, and the window's repaint.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <functional>
#include <iterator>
#include <set>

#include "harness.h"
#include "screen/drawing.h"
#include "screen/screens.h"
#include "screen/show.h"
#include "screen_checks.h"

using screen_checks::FirstChangedColumn;
using screen_checks::kMarker;
using screen_checks::SameIn;
using screen_checks::ShowsBackground;
using screen_checks::Snapshot;

namespace {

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

TEST(Composition, TheStatusLineTouchesTheStatusBandAlone) {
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
    ASSERT_EQ(StatusBand(f.s.Geo), c.band);
    for (const QString& text : {QString(), QStringLiteral("Hier steht etwas")}) {
      Canvas surface = Snapshot(f.ScreenBuffer);
      surface.Image().fill(ToQColor(kMarker));
      DrawStatusLine(surface, f.Art(), f.s.Geo, text);
      EXPECT_EQ(ShowsBackground(surface, f.BackgroundBitmap.Picture(), c.band), text.isEmpty());
      int touched = 0;
      for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x)
          if (!c.band.contains(x, y) && surface.Pixel(x, y) != kMarker) ++touched;
      EXPECT_EQ(touched, 0) << "pixels outside the band were changed";
    }
  }
}

TEST(Composition, AStatusLineOverAnotherLeavesOnlyItself) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const QRect band = StatusBand(f.s.Geo);
  const QString second = QStringLiteral("Zweite Zeile");
  Canvas alone = Snapshot(f.ScreenBuffer);
  DrawStatusLine(alone, f.Art(), f.s.Geo, second);
  Canvas both = Snapshot(f.ScreenBuffer);
  DrawStatusLine(
      both, f.Art(), f.s.Geo,
      QString::fromUtf8("Eine viel längere erste Zeile, die fast die ganze Breite füllt"));
  ASSERT_FALSE(SameIn(both, alone, band));
  DrawStatusLine(both, f.Art(), f.s.Geo, second);
  EXPECT_TRUE(SameIn(both, alone, band));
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
    Canvas surface = Snapshot(f.ScreenBuffer);
    DrawStatusLine(surface, f.Art(), f.s.Geo, c.text);
    const int ink = FirstChangedColumn(surface, f.BackgroundBitmap.Picture(), StatusBand(f.s.Geo));
    // A glyph starts at most a pixel or two right of its pen position.
    EXPECT_GE(ink, c.firstInk);
    EXPECT_LE(ink, c.firstInk + 2);
  }
}

TEST(Composition, AStatusLineWiderThanTheBandIsCutAtItsLeftEdge) {
  // At this size nothing else lies beside the band on its left.
  ProgramHarness h({.width = 1024, .height = 768});
  TForm1& f = h.Start();
  QString wide = QStringLiteral("Malen");
  while (ArialWidth(wide) < 900) wide += QStringLiteral(" Malen");
  ASSERT_LT((1024 - ArialWidth(wide)) / 2, 110);
  Canvas surface = Snapshot(f.ScreenBuffer);
  surface.Image().fill(ToQColor(kMarker));
  DrawStatusLine(surface, f.Art(), f.s.Geo, wide);
  const QRect band = StatusBand(f.s.Geo);
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = 0; x < 130; ++x)
      ASSERT_EQ(surface.Pixel(x, y), kMarker) << "(" << x << ", " << y << ")";
  EXPECT_EQ(FirstChangedColumn(surface, f.BackgroundBitmap.Picture(), band), 130)
      << "the line begins at the band's edge, cut";
}

TEST(Composition, APaintingCellOf0IsBlackWithTheDottedOutlineOfEveryCell) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  ASSERT_EQ(f.s.AppMode, msChoose);
  f.s.AppMode = msStart;
  const TGeometry& g = f.s.Geo;
  ASSERT_EQ(g.ColCount, 11);
  const TColor red = MakeColor(220, 20, 30);
  f.s.Exercise.PaintGrid[CellIndex(3, 2)] = 0;
  f.s.Exercise.PaintGrid[CellIndex(0, 0)] = red;
  Canvas screen = Snapshot(f.ScreenBuffer);
  DrawScreen(screen, f.s, f.Art());
  EXPECT_EQ(f.s.Exercise.PaintGrid[CellIndex(3, 2)], 0u) << "drawing changes nothing";
  auto centre = [&](int c, int r) {
    return screen.Pixel(g.PaintLeft + c * g.CellW + g.CellW / 2,
                        g.PaintTop + r * g.CellH + g.CellH / 2);
  };
  EXPECT_EQ(centre(3, 2), 0u);
  EXPECT_EQ(centre(0, 0), red);
  EXPECT_EQ(centre(1, 0), EmptyColor);
  // Each cell has its dotted silver outline on its own border pixels.
  const TColor silver = MakeColor(192, 192, 192);
  const int x0 = g.PaintLeft, y0 = g.PaintTop;
  ASSERT_EQ((x0 + y0) % 2, 0);
  EXPECT_EQ(screen.Pixel(x0, y0), silver);
  EXPECT_EQ(screen.Pixel(x0 + 1, y0), red);
  EXPECT_EQ(screen.Pixel(x0 + 2, y0), silver);
  EXPECT_EQ(screen.Pixel(x0 + g.CellW - 1, y0 + 1), silver) << "right edge of the cell";
}

// A part of the screen drawn anew under a clip is the same, pixel for pixel, as that part of the
// whole drawn at once: every screen, cut into pieces that split icons, texts, cells and the
// frame's round ends.
TEST(Composition, APartDrawnUnderAClipIsThePartOfTheWhole) {
  ProgramHarness h({.width = 1024, .height = 768});
  TForm1& f = h.Start();
  h.AddPattern(
      QStringLiteral("muster.mcp"),
      PatternFromArt({"r..b", ".rb.", "0..r"}, ekMirror,
                     {{'r', MakeColor(200, 20, 20)}, {'b', MakeColor(20, 20, 200)}, {'0', 0}}));
  const auto check = [&](const char* screen) {
    SCOPED_TRACE(screen);
    Canvas whole = Snapshot(f.ScreenBuffer);
    DrawScreen(whole, f.s, f.Art());
    Canvas pieces = Snapshot(f.ScreenBuffer);
    pieces.Image().fill(ToQColor(kMarker));
    for (int y = 0; y < 768; y += 97)
      for (int x = 0; x < 1024; x += 131) {
        pieces.SetClip(QRect(x, y, 131, 97));
        DrawScreen(pieces, f.s, f.Art());
      }
    pieces.ClearClip();
    EXPECT_TRUE(SameIn(pieces, whole, QRect(0, 0, 1024, 768)));
  };
  check("start");
  h.Click(f.sh_Open);
  h.SelectInChooser(QStringLiteral("muster.mcp"));
  check("chooser");
  h.Click(f.sh_EFertig);
  check("kind step");
  h.Click(f.sh_EFertig);
  h.ClickTemplateCell(0, 0);
  h.ClickPaintCell(3, 0);
  h.ClickPaintCell(0, 0);
  check("painting");
  h.Click(f.sh_Delete);
  check("done");
  h.Click(f.sh_design);
  check("designer");
}

TEST(Composition, ARepaintShowsTheBufferAndChangesNothing) {
  for (const TAppMode mode :
       {msStart, msPainting, msDone, msChoose, msChooseKind, msDesign, msDesignRepeat}) {
    SCOPED_TRACE(testing::Message() << "mode " << int{mode});
    ProgramHarness h;
    TForm1& f = h.Start();
    f.s.AppMode = mode;
    f.ScreenBuffer.brush = Brush{kMarker, BrushStyle::Solid};
    f.ScreenBuffer.FillRect(QRect(200, 200, 50, 50));
    const Canvas buffer = Snapshot(f.ScreenBuffer);
    FormPaint(f);
    EXPECT_EQ(f.Form.Window().Image(), f.ScreenBuffer.Image()) << "the window shows the buffer";
    EXPECT_EQ(f.ScreenBuffer.Image(), buffer.Image());
  }
}
// The window shows the buffer's own pixels: bringing the screen or a part of it to the window
// copies nothing, so no press after a new screen makes a screen-sized copy, and the window holds
// no second screen's memory.
TEST(Composition, TheWindowShowsTheBuffersOwnPixels) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.AddPattern(QStringLiteral("muster.mcp"),
               PatternFromArt({"rb", "br"}, ekCopy,
                              {{'r', MakeColor(200, 20, 20)}, {'b', MakeColor(20, 20, 200)}}));
  const uchar* const pixels = f.ScreenBuffer.Image().constBits();
  EXPECT_EQ(f.Form.Window().Image().constBits(), pixels);
  h.Click(f.sh_Open);
  h.SelectInChooser(QStringLiteral("muster.mcp"));
  h.Click(f.sh_EFertig);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
  h.ClickTemplateCell(0, 0);
  h.ClickPaintCell(0, 0);
  h.ClickPaintCell(1, 0);
  h.ProcessEvents();
  ASSERT_EQ(f.s.Exercise.RightCount, 1);
  ASSERT_EQ(f.s.Exercise.ErrorCount, 1);
  EXPECT_EQ(f.ScreenBuffer.Image().constBits(), pixels) << "a press copied the buffer";
  EXPECT_EQ(f.Form.Window().Image().constBits(), pixels) << "the window has pixels of its own";
  EXPECT_EQ(
      h.WindowPixel(f.s.Geo.PaintLeft + f.s.Geo.CellW / 2, f.s.Geo.PaintTop + f.s.Geo.CellH / 2),
      MakeColor(200, 20, 20));
}

// What the window system is given to show is the buffer, pixel for pixel: on a small screen,
// where a painter copies it, and on a large one, where a whole screen is copied straight into
// the window's backing store by several threads. Read back as the window system holds it.
TEST(Composition, TheWindowSystemIsGivenTheBuffer) {
  for (const auto& [W, H] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    ProgramHarness h({.width = W, .height = H});
    TForm1& f = h.Start();
    f.Form.repaint();
    const QImage shown = f.Form.screen()->grabWindow(f.Form.winId()).toImage();
    ASSERT_EQ(shown.size(), f.ScreenBuffer.Image().size());
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == f.ScreenBuffer.Image());
  }
}
