/*
 * Maps each icon to a picture and a rectangle read from the current geometry and mode, then draws
 * it by compositing the picture over a copy of the background and copying the result to the canvas
 * in one step. IconSpec keeps a fixed width and height for each button and reads its place from
 * TGeometry; the six kind icons share one branch that indexes the geometry's kind places. DrawIcon
 * treats every pixel whose colour bits are zero as transparent, whatever its alpha.
 */
#include "screen/icons.h"

#include <algorithm>

#include "core/screen_layout.h"
#include "form/app_state.h"
#include "platform/canvas.h"

IconPlace IconSpec(const AppState& s, Icon icon) {
  const TGeometry& g = s.Geo;
  const int top = g.ButtonTop;
  auto at = [](Picture picture, int x, int y, int w, int h) {
    return IconPlace{picture, {x, y, w, h}};
  };
  switch (icon) {
    case Icon::Open:
      return at(Picture::Open, g.OpenLeft, top, 46, 50);
    // One button shows two pictures: on the done screen the new picture at DeleteLeft, otherwise
    // the delete picture at EndLeft.
    case Icon::CancelOrAgain:
      if (s.AppMode == msDone) return at(Picture::New, g.DeleteLeft, top, 48, 50);
      return at(Picture::Delete, g.EndLeft, top, 53, 50);
    case Icon::Colour:
      return at(Picture::Colour, g.ColorIconLeft, g.ColorIconTop, 62, 50);
    case Icon::Design:
      return at(Picture::Design, g.DesignLeft, top, 60, 50);
    case Icon::End:
      return at(Picture::End, g.EndLeft, top, 54, 50);
    case Icon::New:
      return at(Picture::New, g.NewLeft, top, 48, 50);
    case Icon::Save:
      return at(Picture::Save, g.SaveLeft, top, 54, 50);
    case Icon::DesignOpen:
      return at(Picture::Open, g.DesignOpenLeft, top, 46, 50);
    case Icon::Cancel:
      return at(Picture::Esc, g.EscLeft, top, 48, 50);
    case Icon::Done:
      return at(Picture::Ok, g.OkLeft, top, 64, 50);
    case Icon::DesignPrint:
      return at(Picture::Printer, g.DesignPrintLeft, top, 52, 50);
    case Icon::Print:
      return at(Picture::Printer, g.PrinterLeft, top, 52, 50);
    case Icon::SoundOn:
      return at(Picture::SoundOn, g.SoundLeft, top, 43, 43);
    case Icon::SoundOff:
      return at(Picture::SoundOff, g.SoundLeft, top, 40, 40);
    case Icon::Help:
      return at(Picture::Help, g.HelpLeft, top, 69, 50);
    case Icon::Mascot:
      // Placed from the screen's size: 130 from the top on a 600-high screen, otherwise 200; with
      // W 800 its left is 40.
      return at(Picture::Mascot, g.W / 4 - 160, g.H == 600 ? 130 : 200, 342, 337);
    case Icon::SmallMascot:
      return at(Picture::SmallMascot, kSmallMascotLeft, top - 10, kSmallMascotWidth,
                kSmallMascotHeight);
    case Icon::Pipette:
      return at(Picture::Pipette, g.PipetteIconLeft, g.PipetteIconTop, 60, 50);
    // The kind icons leave the switch and share the computation below.
    case Icon::Copy:
    case Icon::Mirror:
    case Icon::Continue:
    case Icon::UpsideDown:
    case Icon::TiltRight:
    case Icon::TiltLeft:
      break;
  }
  // The kind number is the icon's offset from Copy, so Copy gives 1 and TiltLeft 6; the picture is
  // taken at the same offset from Picture::Copy, so both enums must keep the kind order.
  const int kind = static_cast<int>(icon) - static_cast<int>(Icon::Copy) + 1;
  return at(static_cast<Picture>(static_cast<int>(Picture::Copy) + kind - 1), g.KindIconLeft[kind],
            g.KindIconTop[kind], kKindPictureWidth, kKindPictureHeight);
}

void DrawIcon(Canvas& c, const ScreenArt& art, const AppState& s, Icon icon) {
  const IconPlace place = IconSpec(s, icon);
  const QRect& r = place.rect;
  // An icon wholly outside the clip is not composited at all.
  if (c.Clipped(r).isEmpty()) return;
  const QImage& picture = art.pictures[Slot(place.picture)];
  // The background under the icon, overwritten where the picture is not pure black. A part of
  // the rectangle that the picture does not cover shows the background too. Both are in the
  // screen's device pixels: the pictures are made at its ratio.
  QImage result = art.background.Copy(r);
  // Only the overlap of the rectangle and the picture is composited; where the picture is smaller,
  // the background stays beyond its edge.
  const int width = std::min(result.width(), picture.width());
  const int height = std::min(result.height(), picture.height());
  const uchar* fromBits = picture.constBits();
  uchar* toBits = result.bits();  // one detach check, not one a row
  for (int y = 0; y < height; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(fromBits + y * picture.bytesPerLine());
    auto* to = reinterpret_cast<QRgb*>(toBits + y * result.bytesPerLine());
    // The low 24 bits are the colour; alpha is ignored, so a black pixel of any alpha lets the
    // background show.
    for (int x = 0; x < width; ++x)
      if ((from[x] & 0xFFFFFFu) != 0) to[x] = from[x];
  }
  // The whole composited rectangle is copied, so both background and picture replace what stood
  // there.
  c.CopyImage(r.x(), r.y(), result, QRect(0, 0, r.width(), r.height()));
}
