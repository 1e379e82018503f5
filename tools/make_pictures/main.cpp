// Draws every picture the program loads and writes them as 24-bit BMP files into the folder
// given as the only argument, creating it if needed.
//
//   make_pictures <folder>
//   make_pictures --desktop-icons <folder> <name>
//
// The second form draws the program's icon for the desktop's menus instead: PNG files with a
// transparent ground, <folder>/hicolor/<N>x<N>/apps/<name>.png in the standard sizes.
#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "background.h"
#include "button_icons.h"
#include "core/picture_files.h"
#include "icon_style.h"
#include "kind_icons.h"
#include "mascot.h"
#include "message_card.h"
#include "paint_box_icons.h"
#include "sound_icons.h"

namespace {

struct PictureDrawing {
  Picture picture;
  QSize size;
  void (*draw)(QPainter&);
};

// Every picture on a transparent ground, with the size the program shows it at. Its file name
// comes from the program's own list, so the two cannot name a picture differently.
constexpr auto kPictures = std::to_array<PictureDrawing>({
    {Picture::Open, {46, 50}, pictures::DrawOpenIcon},
    {Picture::Delete, {53, 50}, pictures::DrawDeleteIcon},
    {Picture::Colour, {62, 50}, pictures::DrawColourIcon},
    {Picture::Design, {60, 50}, pictures::DrawDesignIcon},
    {Picture::End, {54, 50}, pictures::DrawEndIcon},
    {Picture::New, {48, 50}, pictures::DrawNewIcon},
    {Picture::Save, {54, 50}, pictures::DrawSaveIcon},
    {Picture::Esc, {48, 50}, pictures::DrawEscIcon},
    {Picture::Ok, {64, 50}, pictures::DrawOkIcon},
    {Picture::Printer, {52, 50}, pictures::DrawPrinterIcon},
    {Picture::SoundOn, {43, 43}, pictures::DrawSoundOnIcon},
    {Picture::SoundOff, {40, 40}, pictures::DrawSoundOffIcon},
    {Picture::MessageCard, {200, 100}, pictures::DrawMessageCard},
    {Picture::Copy, {92, 50}, pictures::DrawCopyIcon},
    {Picture::Mirror, {92, 50}, pictures::DrawMirrorIcon},
    {Picture::Continue, {92, 50}, pictures::DrawContinueIcon},
    {Picture::UpsideDown, {92, 50}, pictures::DrawUpsideDownIcon},
    {Picture::TiltRight, {92, 50}, pictures::DrawTurnRightIcon},
    {Picture::TiltLeft, {92, 50}, pictures::DrawTurnLeftIcon},
    {Picture::Help, {69, 50}, pictures::DrawHelpIcon},
    {Picture::Mascot, {342, 337}, pictures::DrawLargeMascot},
    {Picture::SmallMascot, {93, 71}, pictures::DrawSmallMascot},
    {Picture::Pipette, {60, 50}, pictures::DrawPipetteIcon},
});

// One drawing for every picture the program loads, in slot order, so that none is left out and
// none is drawn twice.
constexpr bool OneDrawingPerSlot() {
  if (kPictures.size() != PictureCount) return false;
  for (std::size_t slot = 0; slot < kPictures.size(); ++slot)
    if (Slot(kPictures[slot].picture) != slot) return false;
  return true;
}
static_assert(OneDrawingPerSlot(), "make_pictures must draw every Picture once, in slot order");

bool Save(const QImage& image, const QString& path, const char* format) {
  if (image.save(path, format)) return true;
  std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
  return false;
}

bool Save(const QImage& image, const QDir& folder, const char* file_name) {
  return Save(image, folder.filePath(QString::fromLatin1(file_name)), "BMP");
}

// The sizes the desktop's icon theme looks for first.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

int WriteDesktopIcons(const QDir& folder, const QString& name) {
  for (const int size : kIconSizes) {
    const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(size);
    if (!folder.mkpath(sub)) {
      std::fprintf(stderr, "make_pictures: cannot create %s\n", qPrintable(folder.filePath(sub)));
      return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
      QPainter p(&icon);
      p.setRenderHint(QPainter::Antialiasing);
      pictures::DrawMascotIcon(p, size);
    }
    if (!Save(icon, folder.filePath(sub + QLatin1Char('/') + name + QStringLiteral(".png")), "PNG"))
      return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--desktop-icons") == 0)
    return WriteDesktopIcons(QDir(QString::fromLocal8Bit(argv[2])),
                             QString::fromLocal8Bit(argv[3]));
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: make_pictures <output folder>\n"
                 "       make_pictures --desktop-icons <output folder> <icon name>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
    return 1;
  }

  const QImage tile = pictures::DrawBackgroundTile();
  if (!Save(tile, folder, BackgroundTileFile)) return 1;
  // The program shows every picture over the tiled background, so their edges blend into it.
  const QColor backdrop = pictures::MeanColour(tile);
  for (const PictureDrawing& drawing : kPictures) {
    const QImage image = pictures::RenderKeyed(drawing.size, backdrop, drawing.draw);
    if (!Save(image, folder, PictureFiles[Slot(drawing.picture)])) return 1;
  }
  return 0;
}
