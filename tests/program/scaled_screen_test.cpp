// The form on a scaled screen: this file runs in its own executable, whose test entries set
// QT_SCALE_FACTOR (2 and 1.5) before the application is made. The surfaces then hold the
// screen's device pixels: cells fill theirs exactly, grid lines are dotted every device pixel
// with neither gaps nor doubled lines between neighbouring cells, and clicks keep landing in
// the logical coordinates of the layout.
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "exercise_checks.h"
#include "harness.h"
#include "pictures/background.h"
#include "screen/icons.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(100, 0, 0);
const TColor kBlue = MakeColor(0, 0, 200);
const TColor kGreen = MakeColor(0, 160, 0);
// The dots of the grid lines.
const TColor kGrid = MakeColor(192, 192, 192);

class ScaledScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    h.AddPattern(QStringLiteral("muster.mcp"),
                 PatternFromArt({"rrrbr", "r...r", "rrrrr", ".....", "g.b.g"}, ekCopy,
                                {{'r', kRed}, {'b', kBlue}, {'g', kGreen}}));
    h.Start();
    OpenPattern(h, QStringLiteral("muster.mcp"));
    ratio = Window().Ratio();
    ASSERT_GT(ratio, 1.0) << "the entries of this test set QT_SCALE_FACTOR";
  }

  const Canvas& Window() { return h.Form().Form.Window(); }
  int Device(int logical) { return Window().ToDevice(logical); }
  TColor DevicePixel(int x, int y) { return FromQColor(Window().Image().pixelColor(x, y)); }

  // A real click of the left button on the window at a logical point.
  void ClickAt(int x, int y) {
    QTest::mouseClick(&h.Form().Form, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    h.ProcessEvents();
  }

  // Takes the colour and clicks the centre of cell (c, r) of the painting grid.
  void ClickCentre(int c, int r, TColor colour) {
    h.State().PaintColor = colour;
    const QPoint centre = PaintCell(c, r).center();
    ClickAt(centre.x(), centre.y());
  }

  QRect PaintCell(int c, int r) {
    const TGeometry& g = h.State().Geo;
    return QRect(g.PaintLeft + c * g.CellW, g.PaintTop + r * g.CellH, g.CellW, g.CellH);
  }

  // The device pixels that a cell's inside (its rectangle without its dotted border) covers.
  QRect InsideOnDevice(int c, int r) {
    return Window().ToDevice(PaintCell(c, r).adjusted(1, 1, -1, -1));
  }

  ProgramHarness h;
  double ratio = 1.0;
};

TEST_F(ScaledScreen, SurfacesHoldTheScreensDevicePixels) {
  const TForm1& f = h.Form();
  const QSize device(static_cast<int>(std::lround(f.s.Geo.W * ratio)),
                     static_cast<int>(std::lround(f.s.Geo.H * ratio)));
  EXPECT_EQ(Window().Image().size(), device);
  EXPECT_EQ(Window().Width(), f.s.Geo.W);
  EXPECT_EQ(Window().Height(), f.s.Geo.H);
  EXPECT_EQ(f.ScreenBuffer.Image().size(), device);
  EXPECT_EQ(f.BackgroundBitmap.Ratio(), ratio);
  // The pictures are drawn at the screen's device pixels, not enlarged from the files.
  for (const Icon icon : {Icon::Copy, Icon::Open, Icon::Mascot}) {
    const IconPlace place = IconSpec(f.s, icon);
    const QImage& picture = f.Pictures[Slot(place.picture)];
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::lround(place.rect.width() * ratio)),
                                    static_cast<int>(std::lround(place.rect.height() * ratio))))
        << "picture " << Slot(place.picture);
  }
}

TEST_F(ScaledScreen, ClicksAtCellCentresPaintTheirCellsOnEveryDevicePixel) {
  // Cells of the pattern's colours (a wrong colour would be refused) all over the grid, so that
  // rounding at the right and bottom counts too, and three side by side.
  const std::vector<std::pair<int, int>> cells = {{0, 0}, {3, 0}, {4, 2}, {0, 4},
                                                  {2, 4}, {1, 2}, {2, 2}};
  for (const auto& [c, r] : cells) {
    const TColor want = h.State().SolutionGrid[CellIndex(c, r)];
    ASSERT_NE(want, EmptyColor);
    ClickCentre(c, r, want);
    EXPECT_EQ(h.State().Exercise.PaintGrid[CellIndex(c, r)], want) << c << "," << r;
  }
  const TGeometry& g = h.State().Geo;
  int checked = 0;
  for (int r = 0; r < g.RowCount; ++r)
    for (int c = 0; c < g.ColCount; ++c) {
      // A cell is its colour inside its dotted border, painted or empty: a cell has one picture
      // whichever way it was drawn.
      const TColor want = h.State().Exercise.PaintGrid[CellIndex(c, r)];
      const QRect inside = InsideOnDevice(c, r);
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
          ASSERT_EQ(DevicePixel(x, y), want) << "cell " << c << "," << r << " at device " << x
                                             << "," << y << ": " << ColorText(DevicePixel(x, y));
      ++checked;
    }
  EXPECT_EQ(checked, g.RowCount * g.ColCount);
}

// Between two neighbouring empty cells lie their two dotted borders: in device pixels one band of
// dots on every other pixel, each way, whatever the ratio. A gap would show a row or column of
// the cells' own colour in it, a doubled line two dots side by side.
TEST_F(ScaledScreen, GridLinesBetweenCellsAreDottedEveryDevicePixel) {
  for (const auto& [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {1, 2}})
    ClickCentre(c, r, h.State().SolutionGrid[CellIndex(c, r)]);
  const TGeometry& g = h.State().Geo;
  // One check for both directions: `along` runs down a vertical band, `across` over it; the
  // band is the two border pixels either side of the edge, from..to (excluded) along it.
  auto checkBand = [&](bool vertical, int edge, int from, int to) {
    const int first = Device(edge - 1);
    const int last = Device(edge + 1) - 1;
    ASSERT_GE(last - first + 1, 2);
    for (int along = Device(from); along + 1 < Device(to); ++along)
      for (int across = first; across <= last; ++across) {
        const TColor here = vertical ? DevicePixel(across, along) : DevicePixel(along, across);
        const TColor next =
            vertical ? DevicePixel(across, along + 1) : DevicePixel(along + 1, across);
        const bool dot = here == kGrid;
        ASSERT_NE(dot, next == kGrid) << (vertical ? "column " : "row ") << across << " at "
                                      << along << " is not dotted every device pixel";
        if (across < last) {
          const TColor beside =
              vertical ? DevicePixel(across + 1, along) : DevicePixel(along, across + 1);
          ASSERT_NE(dot, beside == kGrid) << "two dots side by side at " << across << "/" << along;
        }
      }
  };
  // The lines are looked at between empty neighbours, where nothing else is as grey as a dot.
  auto empty = [&](int c, int r) {
    return h.State().Exercise.PaintGrid[CellIndex(c, r)] == EmptyColor;
  };
  int bands = 0;
  for (int r = 0; r < g.RowCount; ++r)
    for (int c = 0; c + 1 < g.ColCount; ++c) {
      if (!empty(c, r) || !empty(c + 1, r)) continue;
      const QRect cell = PaintCell(c, r);
      checkBand(true, cell.right() + 1, cell.top() + 1, cell.bottom());
      ++bands;
    }
  for (int r = 0; r + 1 < g.RowCount; ++r)
    for (int c = 0; c < g.ColCount; ++c) {
      if (!empty(c, r) || !empty(c, r + 1)) continue;
      const QRect cell = PaintCell(c, r);
      checkBand(false, cell.bottom() + 1, cell.left() + 1, cell.right());
      ++bands;
    }
  EXPECT_GT(bands, g.RowCount) << "too few empty neighbours to check";
}

// An icon is its picture over the background: on the window every device pixel of the picture
// shows its own colour where it is not transparent, and the background tile, continued from the
// rest of the screen without a shift, where it is.
TEST_F(ScaledScreen, IconsShowTheirPictureOverTheUnshiftedBackground) {
  const QImage tile = pictures::DrawBackgroundTile(ratio).convertToFormat(QImage::Format_RGB32);
  for (const Icon icon : {Icon::Copy, Icon::Help, Icon::SmallMascot, Icon::SoundOn}) {
    const IconPlace place = IconSpec(h.State(), icon);
    const QImage& picture = h.Form().Pictures[Slot(place.picture)];
    const QRect device = Window().ToDevice(place.rect);
    int drawn = 0;
    int through = 0;
    for (int y = 0; y < device.height() && y < picture.height(); ++y)
      for (int x = 0; x < device.width() && x < picture.width(); ++x) {
        const int wx = device.left() + x;
        const int wy = device.top() + y;
        const QRgb own = picture.pixel(x, y) & 0xFFFFFFu;
        const QRgb want = own != 0 ? own : tile.pixel(wx % tile.width(), wy % tile.height());
        ASSERT_EQ(Window().Image().pixel(wx, wy) & 0xFFFFFFu, want & 0xFFFFFFu)
            << "icon " << static_cast<int>(icon) << " at device " << wx << "," << wy;
        ++(own != 0 ? drawn : through);
      }
    EXPECT_GT(drawn, 0) << "icon " << static_cast<int>(icon);
    EXPECT_GT(through, 0) << "icon " << static_cast<int>(icon);
  }
}

// An enlarged logical picture consists of whole 2 × 2 blocks at ratio 2; text, icons and grid
// lines drawn at device pixels break them.
TEST_F(ScaledScreen, AtRatioTwoThePictureIsNotAnEnlargedOne) {
  if (ratio != 2.0) GTEST_SKIP() << "only at ratio 2 do logical pixels have whole blocks";
  const QImage& image = Window().Image();
  auto brokenBlocks = [&image](const QRect& logical) {
    int broken = 0;
    for (int y = logical.top() * 2; y <= logical.bottom() * 2; y += 2)
      for (int x = logical.left() * 2; x <= logical.right() * 2; x += 2) {
        const QRgb a = image.pixel(x, y);
        broken += a != image.pixel(x + 1, y) || a != image.pixel(x, y + 1) ||
                  a != image.pixel(x + 1, y + 1);
      }
    return broken;
  };
  const TGeometry& g = h.State().Geo;
  EXPECT_GT(brokenBlocks(PaintGridOnScreen(h)), 0) << "the painting grid";
  const IconPlace kind = IconSpec(h.State(), Icon::Copy);
  EXPECT_GT(brokenBlocks(kind.rect), 0) << "the copy kind's picture";
  EXPECT_GT(brokenBlocks(QRect(0, 0, g.W, g.H)), 0) << "the whole window";
}

}  // namespace
