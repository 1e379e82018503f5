#include "screen/icons.h"

#include "app/main_form.h"
#include "platform/bmp_file.h"

const std::array<const char*, PictureCount> PictureFiles = {
    "ic_open.bmp", "ic_delete.bmp",  "ic_color.bmp",    "ic_design.bmp",   "ic_end.bmp",
    "ic_new.bmp",  "ic_save.bmp",    "ic_open.bmp",     "ic_color.bmp",    "ic_esc.bmp",
    "ic_ok.bmp",   "ic_printer.bmp", "ic_SoundOn.bmp",  "ic_SoundOff.bmp", "msgscrn.bmp",
    "ic_copy.bmp", "ic_mirror.bmp",  "ic_continue.bmp", "ic_180.bmp",      "ic_90.bmp",
    "ic_270.bmp",  "ic_help.bmp",    "zimbalu.bmp",     "zimbalu2.bmp",    "ic_pipette.bmp",
};

namespace {

enum Slot {
  kOpen = 0,
  kDelete = 1,
  kColor = 2,
  kDesign = 3,
  kEnd = 4,
  kNew = 5,
  kSave = 6,
  kOpen2 = 7,
  kEsc = 9,
  kOk = 10,
  kPrinter = 11,
  kSoundOn = 12,
  kSoundOff = 13,
  kCopy = 15,  // the six kind pictures follow in kind order
  kHelp = 21,
  kZimbalu = 22,
  kZimbalu2 = 23,
  kPipette = 24,
};

}  // namespace

PictureSet ReadPictures(const QString& folder) {
  PictureSet pictures;
  for (std::size_t i = 0; i < PictureCount; ++i)
    pictures[i] = ReadBmp(folder + QString::fromUtf8(PictureFiles[i]));
  return pictures;
}

bool LoadPictures(TForm1& f) {
  PictureSet pictures = f.takePictures ? f.takePictures() : ReadPictures(f.s.PicturesFolder);
  for (std::size_t i = 0; i < PictureCount; ++i) {
    if (pictures[i].isNull()) {
      f.dialogs.Message(MsgKind::Warning,
                        QStringLiteral("Fehler beim Laden des Bildes \r\r     ") +
                            f.s.PicturesFolder + QString::fromUtf8(PictureFiles[i]) +
                            QStringLiteral("\r\rProgramm wird abgebrochen!"),
                        {MsgButton::Ok});
      return false;
    }
    f.Pictures[i] = std::move(pictures[i]);
  }
  return true;
}

IconPlace IconSpec(const AppState& s, int id) {
  const TGeometry& g = s.Geo;
  const int top = g.ButtonTop;
  auto at = [](int picture, int x, int y, int w, int h) {
    return IconPlace{picture, {x, y, w, h}};
  };
  switch (id) {
    case 1:
      return at(kOpen, g.OpenLeft, top, 46, 50);
    case 2:
      if (s.AppMode == msDone) return at(kNew, g.DeleteLeft, top, 48, 50);
      return at(kDelete, g.EndLeft, top, 53, 50);
    case 3:
      return at(kColor, g.ColorIconLeft, g.ColorIconTop, 62, 50);
    case 4:
      return at(kDesign, g.DesignLeft, top, 60, 50);
    case 5:
      return at(kEnd, g.EndLeft, top, 54, 50);
    case 6:
      return at(kNew, g.NewLeft, top, 48, 50);
    case 7:
      return at(kSave, g.SaveLeft, top, 54, 50);
    case 8:
      return at(kOpen2, g.DesignOpenLeft, top, 46, 50);
    case 10:
      return at(kEsc, g.EscLeft, top, 48, 50);
    case 11:
      return at(kOk, g.OkLeft, top, 64, 50);
    case 12:
      return at(kPrinter, g.DesignPrintLeft, top, 52, 50);
    case 13:
      return at(kPrinter, g.PrinterLeft, top, 52, 50);
    case 14:
      return at(kSoundOn, g.SoundLeft, top, 43, 43);
    case 15:
      return at(kSoundOff, g.SoundLeft, top, 40, 40);
    case 23:
      return at(kHelp, g.HelpLeft, top, 69, 50);
    case 24:
      return at(kZimbalu, g.W / 4 - 160, g.H == 600 ? 130 : 200, 342, 337);
    case 25:
      return at(kZimbalu2, 5, top - 10, 93, 71);
    case 39:
      return at(kPipette, g.PipetteIconLeft, g.PipetteIconTop, 60, 50);
    default:
      break;
  }
  const int kind = id >= 26 && id <= 31 ? id - 25 : id >= 17 && id <= 22 ? id - 16 : 0;
  if (kind == 0) return {};
  return at(kCopy + kind - 1, g.KindIconLeft[kind], g.KindIconTop[kind], 92, 50);
}

void DrawIcon(TForm1& f, bool toBackground, bool toBuffer, bool toWindow, int iconId) {
  if (iconId == 2 && f.s.AppMode != msPainting && f.s.AppMode != msDone) return;
  const IconPlace place = IconSpec(f.s, iconId);
  if (place.picture < 0) return;
  const QImage& picture = f.Pictures[static_cast<std::size_t>(place.picture)];
  const QRect& r = place.rect;
  // R: the background under the icon, overwritten where the picture is not pure black. A part
  // of the rectangle that the picture does not cover shows the background too.
  QImage result = f.BackgroundBitmap.Copy(r);
  for (int y = 0; y < r.height() && y < picture.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < r.width() && x < picture.width(); ++x)
      if ((from[x] & 0xFFFFFFu) != 0) to[x] = from[x];
  }
  const QRect whole(0, 0, r.width(), r.height());
  if (toBackground) f.BackgroundBitmap.Stamp(r.x(), r.y(), result);
  if (toBuffer) f.ScreenBuffer.CopyImage(r.x(), r.y(), result, whole);
  if (toWindow)
    f.DrawOnWindow([&](Canvas& window) {
      window.CopyImage(r.x(), r.y(), result, whole);
      return r;
    });
}
