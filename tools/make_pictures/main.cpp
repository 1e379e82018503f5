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
#include <cstdio>
#include <cstring>
#include <vector>

#include "background.h"
#include "button_icons.h"
#include "icon_style.h"
#include "kind_icons.h"
#include "mascot.h"
#include "message_card.h"
#include "paint_box_icons.h"
#include "sound_icons.h"

namespace {

struct Picture {
  const char* file_name;
  QSize size;
  void (*draw)(QPainter&);
};

// Every picture on a transparent ground, with the size the program shows it at.
const std::vector<Picture> kPictures = {
    {"ic_open.bmp", {46, 50}, pictures::DrawOpenIcon},
    {"ic_delete.bmp", {53, 50}, pictures::DrawDeleteIcon},
    {"ic_color.bmp", {62, 50}, pictures::DrawColourIcon},
    {"ic_design.bmp", {60, 50}, pictures::DrawDesignIcon},
    {"ic_end.bmp", {54, 50}, pictures::DrawEndIcon},
    {"ic_new.bmp", {48, 50}, pictures::DrawNewIcon},
    {"ic_save.bmp", {54, 50}, pictures::DrawSaveIcon},
    {"ic_esc.bmp", {48, 50}, pictures::DrawEscIcon},
    {"ic_ok.bmp", {64, 50}, pictures::DrawOkIcon},
    {"ic_printer.bmp", {52, 50}, pictures::DrawPrinterIcon},
    {"ic_SoundOn.bmp", {43, 43}, pictures::DrawSoundOnIcon},
    {"ic_SoundOff.bmp", {40, 40}, pictures::DrawSoundOffIcon},
    {"msgscrn.bmp", {200, 100}, pictures::DrawMessageCard},
    {"ic_copy.bmp", {92, 50}, pictures::DrawCopyIcon},
    {"ic_mirror.bmp", {92, 50}, pictures::DrawMirrorIcon},
    {"ic_continue.bmp", {92, 50}, pictures::DrawContinueIcon},
    {"ic_180.bmp", {92, 50}, pictures::DrawUpsideDownIcon},
    {"ic_90.bmp", {92, 50}, pictures::DrawTurnRightIcon},
    {"ic_270.bmp", {92, 50}, pictures::DrawTurnLeftIcon},
    {"ic_help.bmp", {69, 50}, pictures::DrawHelpIcon},
    {"zimbalu.bmp", {342, 337}, pictures::DrawLargeMascot},
    {"zimbalu2.bmp", {93, 71}, pictures::DrawSmallMascot},
    {"ic_pipette.bmp", {60, 50}, pictures::DrawPipetteIcon},
};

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
  if (!Save(tile, folder, "back2.bmp")) return 1;
  // The program shows every picture over the tiled background, so their edges blend into it.
  const QColor backdrop = pictures::MeanColour(tile);
  for (const Picture& picture : kPictures) {
    const QImage image = pictures::RenderKeyed(picture.size, backdrop, picture.draw);
    if (!Save(image, folder, picture.file_name)) return 1;
  }
  return 0;
}
