// Icon buttons: the table of pictures, sizes and places, and DrawIcon, which draws
// with pure black as the transparent colour and replaces the whole rectangle.
#include "screen/icons.h"

#include <QColor>
#include <QImage>
#include <string>

#include "core/geometry.h"
#include "harness.h"
#include "screen_checks.h"

using screen_checks::kMarker;
using screen_checks::SameIn;
using screen_checks::ShowsIcon;
using screen_checks::Snapshot;

namespace {

// Pixels outside `rect` that no longer show the marker.
int ChangedOutside(const Canvas& surface, const QRect& rect) {
  // QRect::contains counts the last column and row, e.g. (110, 505, 43, 43) covers x 110..152 and
  // y 505..547.
  int changed = 0;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (!rect.contains(x, y) && surface.Pixel(x, y) != kMarker) ++changed;
  return changed;
}

void FillWithMarker(TForm1& f) {
  // After this fill, any pixel that a drawing touches no longer equals the marker.
  f.ScreenBuffer.Image().fill(ToQColor(kMarker));
}

void Draw(TForm1& f, Icon icon) {
  // The icon's place is read from f.s at this call, so changes made to the geometry before it are
  // taken into account.
  DrawIcon(f.ScreenBuffer, f.Art(), f.s, icon);
}

}  // namespace

TEST(Icons, ThePicturesAreLoadedInTheirOrder) {
  const std::vector<std::string> expected = {
      "ic_open.bmp",     "ic_delete.bmp",   "ic_color.bmp",  "ic_design.bmp", "ic_end.bmp",
      "ic_new.bmp",      "ic_save.bmp",     "ic_esc.bmp",    "ic_ok.bmp",     "ic_printer.bmp",
      "ic_SoundOn.bmp",  "ic_SoundOff.bmp", "msgscrn.bmp",   "ic_copy.bmp",   "ic_mirror.bmp",
      "ic_continue.bmp", "ic_180.bmp",      "ic_90.bmp",     "ic_270.bmp",    "ic_help.bmp",
      "zimbalu.bmp",     "zimbalu2.bmp",    "ic_pipette.bmp"};
  ASSERT_EQ(PictureFiles.size(), expected.size());
  // The index is the picture's slot, so the order itself is checked, not only the names.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(PictureFiles[i], expected[i]) << i;

  ProgramHarness h;
  TForm1& f = h.Start();
  // Each loaded picture is compared with its file by size and centre pixel only.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QImage file(f.s.PicturesFolder + QString::fromStdString(expected[i]));
    EXPECT_EQ(f.Pictures[i].size(), file.size()) << expected[i];
    EXPECT_EQ(f.Pictures[i].pixel(f.Pictures[i].width() / 2, f.Pictures[i].height() / 2),
              file.pixel(file.width() / 2, file.height() / 2))
        << expected[i];
  }
}

// The two quarter turns differ at a glance: the arrow between the grids comes down, under its
// head, on the side the pattern turns to (right for the clockwise turn), far from the middle.
TEST(Icons, EachQuarterTurnsArrowComesDownOnTheSideItTurnsTo) {
  ProgramHarness h;
  TForm1& f = h.Start();
  for (const auto& [picture, side] : {std::pair{Picture::TiltRight, 1}, {Picture::TiltLeft, -1}}) {
    const QImage& image = f.Pictures[Slot(picture)];
    SCOPED_TRACE(side > 0 ? "right" : "left");
    // The arrow's orange pixel lowest in the picture is the tip of its head.
    QPoint tip(-1, -1);
    // Rows are scanned top to bottom and every match overwrites tip, so it ends on the lowest
    // matching pixel, and the rightmost one in that row.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 100 && c.green() < 190 && c.blue() < 90) tip = {x, y};
      }
    ASSERT_GE(tip.y(), 0);
    // Multiplying by side turns both directions into one test, e.g. with a width of 92 the centre
    // is 46 and a right tip must lie at x ≥ 51.
    EXPECT_GT(side * (tip.x() - image.width() / 2), 4) << tip.x();
  }
}

TEST(Icons, EachIconHasItsPictureSizeAndPlaceReadAtTheMomentOfDrawing) {
  AppState s;
  s.Geo = StartupGeometry(800, 600);
  TGeometry& g = s.Geo;
  // Places no screen would choose, so that every place is seen to come from the record.
  g.OpenLeft = 11;
  g.DeleteLeft = 22;
  g.PrinterLeft = 33;
  g.ColorIconLeft = 44;
  g.ColorIconTop = 45;
  g.PipetteIconLeft = 66;
  g.PipetteIconTop = 67;
  g.SoundLeft = 111;
  for (int k = 1; k <= 6; ++k) {
    g.KindIconLeft[k] = 100 + k;
    g.KindIconTop[k] = 200 + k;
  }
  s.AppMode = msPainting;
  // Icons without a top of their own sit on the button row.
  const int top = g.ButtonTop;
  struct Case {
    Icon icon;
    Picture picture;
    QRect rect;
  };
  const Case cases[] = {
      {Icon::Open, Picture::Open, {11, top, 46, 50}},
      {Icon::CancelOrAgain, Picture::Delete, {g.EndLeft, top, 53, 50}},  // while painting
      {Icon::Colour, Picture::Colour, {44, 45, 62, 50}},
      {Icon::Design, Picture::Design, {g.DesignLeft, top, 60, 50}},
      {Icon::End, Picture::End, {g.EndLeft, top, 54, 50}},
      {Icon::New, Picture::New, {40, top, 48, 50}},
      {Icon::Save, Picture::Save, {120, top, 54, 50}},
      {Icon::DesignOpen, Picture::Open, {200, top, 46, 50}},
      {Icon::Cancel, Picture::Esc, {g.EscLeft, top, 48, 50}},
      {Icon::Done, Picture::Ok, {g.OkLeft, top, 64, 50}},
      {Icon::DesignPrint, Picture::Printer, {280, top, 52, 50}},
      {Icon::Print, Picture::Printer, {33, top, 52, 50}},
      {Icon::SoundOn, Picture::SoundOn, {111, top, 43, 43}},
      {Icon::SoundOff, Picture::SoundOff, {111, top, 40, 40}},
      {Icon::Copy, Picture::Copy, {101, 201, 92, 50}},
      {Icon::Mirror, Picture::Mirror, {102, 202, 92, 50}},
      {Icon::Continue, Picture::Continue, {103, 203, 92, 50}},
      {Icon::UpsideDown, Picture::UpsideDown, {104, 204, 92, 50}},
      {Icon::TiltRight, Picture::TiltRight, {105, 205, 92, 50}},
      {Icon::TiltLeft, Picture::TiltLeft, {106, 206, 92, 50}},
      {Icon::Help, Picture::Help, {g.HelpLeft, top, 69, 50}},
      {Icon::Mascot, Picture::Mascot, {40, 130, 342, 337}},
      {Icon::SmallMascot, Picture::SmallMascot, {5, top - 10, 93, 71}},
      {Icon::Pipette, Picture::Pipette, {66, 67, 60, 50}},
  };
  for (const Case& c : cases) {
    const IconPlace place = IconSpec(s, c.icon);
    EXPECT_EQ(place.picture, c.picture) << "icon " << int(c.icon);
    EXPECT_EQ(place.rect, c.rect) << "icon " << int(c.icon);
  }
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(KindIcon(TExerciseKind(k)), cases[13 + k].icon) << "kind " << k;
  s.AppMode = msDone;
  // When the painting is done the same icon moves to DeleteLeft and shows the New picture at that
  // picture's size.
  EXPECT_EQ(IconSpec(s, Icon::CancelOrAgain).picture, Picture::New) << "the new-pattern picture";
  EXPECT_EQ(IconSpec(s, Icon::CancelOrAgain).rect, QRect(22, top, 48, 50));
  g.OpenLeft = 370;
  // Nothing is cached: IconSpec reads the geometry on every call.
  EXPECT_EQ(IconSpec(s, Icon::Open).rect.left(), 370) << "a place just moved counts at once";
}

TEST(Icons, TheLargeMascotStandsHigherOnlyOnAScreenExactly600High) {
  struct Case {
    int W, H, left, top;
  };
  const Case cases[] = {
      {800, 600, 40, 130}, {800, 601, 40, 200}, {800, 480, 40, 200}, {1024, 768, 96, 200}};
  for (const Case& c : cases) {
    AppState s;
    s.Geo = StartupGeometry(c.W, c.H);
    EXPECT_EQ(IconSpec(s, Icon::Mascot).rect, QRect(c.left, c.top, 342, 337))
        << c.W << " x " << c.H;
  }
}

TEST(Icons, PureBlackShowsTheBackgroundAndEveryOtherColourCovers) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const QRect rect(110, 505, 43, 43);  // the sound-on icon
  QImage cornered(43, 43, QImage::Format_RGB32);
  cornered.fill(QColor(0, 160, 60));
  // Each corner gets a 6×6 black square, with 42 − x mirroring x = 0 onto the last column.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      for (const auto& [cx, cy] :
           {std::pair{x, y}, std::pair{42 - x, y}, std::pair{x, 42 - y}, std::pair{42 - x, 42 - y}})
        cornered.setPixel(cx, cy, qRgb(0, 0, 0));
  cornered.setPixel(20, 20, qRgb(1, 0, 0));  // almost black is a colour
  cornered.setPixel(21, 20, qRgb(0, 0, 1));
  QImage plain(43, 43, QImage::Format_RGB32);
  plain.fill(QColor(30, 90, 200));
  // The second picture has no pure black at all, so it must cover the whole rectangle.
  for (const QImage* picture : {&cornered, &plain}) {
    SCOPED_TRACE(picture == &plain ? "no black pixel" : "black corners");
    f.Pictures[Slot(Picture::SoundOn)] = *picture;
    FillWithMarker(f);
    Draw(f, Icon::SoundOn);
    EXPECT_TRUE(ShowsIcon(f.ScreenBuffer, *picture, rect, f.BackgroundBitmap.Picture()));
    EXPECT_EQ(ChangedOutside(f.ScreenBuffer, rect), 0);
  }
  // The same facts spelt out for the picture with black corners.
  f.Pictures[Slot(Picture::SoundOn)] = cornered;
  Draw(f, Icon::SoundOn);
  const Canvas background = f.BackgroundBitmap.Picture();
  for (const auto& [x, y] :
       {std::pair{0, 0}, std::pair{42, 0}, std::pair{0, 42}, std::pair{42, 42}, std::pair{5, 5}})
    EXPECT_EQ(h.BufferPixel(110 + x, 505 + y), background.Pixel(110 + x, 505 + y));
  // (5, 5) is the last pixel of the black square, and (6, 6) is the first green one.
  EXPECT_EQ(h.BufferPixel(110 + 6, 505 + 6), MakeColor(0, 160, 60));
  EXPECT_EQ(h.BufferPixel(110 + 20, 505 + 20), MakeColor(1, 0, 0));
  EXPECT_EQ(h.BufferPixel(110 + 21, 505 + 20), MakeColor(0, 0, 1));
}

TEST(Icons, SoundOffRewritesOnlyItsOwn40x40) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const QRect on(110, 505, 43, 43), off(110, 505, 40, 40);
  // The marker covers only the larger rectangle, which shares its top-left corner with the smaller
  // one.
  f.ScreenBuffer.brush = Brush{kMarker, BrushStyle::Solid};
  f.ScreenBuffer.FillRect(on);
  Draw(f, Icon::SoundOff);
  EXPECT_TRUE(ShowsIcon(f.ScreenBuffer, f.Pictures[Slot(Picture::SoundOff)], off,
                        f.BackgroundBitmap.Picture()));
  // The 3-pixel strips on the right and bottom of the 43×43 rectangle must keep the marker.
  for (int y = on.top(); y <= on.bottom(); ++y)
    for (int x = on.left(); x <= on.right(); ++x)
      if (!off.contains(x, y)) {
        ASSERT_EQ(f.ScreenBuffer.Pixel(x, y), kMarker) << "(" << x << ", " << y << ")";
      }
}

TEST(Icons, TheSoundButtonLeavesTheEdgesOfTheLargerPicture) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const QRect on(110, 505, 43, 43), off(110, 505, 40, 40);
  ASSERT_TRUE(ShowsIcon(f.Form.Window(), f.Pictures[Slot(Picture::SoundOn)], on,
                        f.BackgroundBitmap.Picture()));
  const Canvas before = Snapshot(f.Form.Window());
  h.Click(f.sh_Sound);
  ASSERT_FALSE(f.s.SoundOn);
  EXPECT_TRUE(ShowsIcon(f.Form.Window(), f.Pictures[Slot(Picture::SoundOff)], off,
                        f.BackgroundBitmap.Picture()));
  // Columns 150..152 and rows 545..547 lie outside the 40×40 picture, so they keep the larger
  // picture's edges.
  EXPECT_TRUE(SameIn(f.Form.Window(), before, QRect(150, 505, 3, 43)));
  EXPECT_TRUE(SameIn(f.Form.Window(), before, QRect(110, 545, 43, 3)));
}

TEST(Icons, CancelOrAgainIsCancelWhilePaintingAndNewPatternWhenDone) {
  struct Case {
    TAppMode mode;
    int picture;
    QRect rect;
  };
  const Case cases[] = {
      {msPainting, int(Slot(Picture::Delete)), {700, 505, 53, 50}},
      {msDone, int(Slot(Picture::New)), {170, 505, 48, 50}},
  };
  ProgramHarness h;
  TForm1& f = h.Start();
  // DeleteLeft is moved so that the done case lands on a place of its own, showing it is read from
  // DeleteLeft.
  f.s.Geo.DeleteLeft = 170;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode});
    f.s.AppMode = c.mode;
    FillWithMarker(f);
    Draw(f, Icon::CancelOrAgain);
    EXPECT_TRUE(ShowsIcon(f.ScreenBuffer, f.Pictures[static_cast<std::size_t>(c.picture)], c.rect,
                          f.BackgroundBitmap.Picture()));
    EXPECT_EQ(ChangedOutside(f.ScreenBuffer, c.rect), 0);
  }
}

TEST(Icons, DrawingAgainAtThePlaceNeverAccumulates) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const QRect rect = IconSpec(f.s, Icon::SmallMascot).rect;
  // Whatever lay under the rectangle is gone: the transparent parts show the background.
  FillWithMarker(f);
  Draw(f, Icon::SmallMascot);
  EXPECT_TRUE(ShowsIcon(f.ScreenBuffer, f.Pictures[Slot(Picture::SmallMascot)], rect,
                        f.BackgroundBitmap.Picture()));
  const Canvas once = Snapshot(f.ScreenBuffer);
  // Drawing a second time must give the very same image, because the transparent parts show the
  // background and not the first drawing.
  Draw(f, Icon::SmallMascot);
  EXPECT_EQ(f.ScreenBuffer.Image(), once.Image());
}
