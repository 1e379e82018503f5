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

#include "core/picture_files.h"
#include "pictures/background.h"
#include "pictures/icon_style.h"
#include "pictures/mascot.h"
#include "pictures/picture_drawings.h"

namespace {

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
  for (std::size_t slot = 0; slot < PictureCount; ++slot) {
    const QImage image = pictures::DrawPicture(static_cast<Picture>(slot), backdrop);
    if (!Save(image, folder, PictureFiles[slot])) return 1;
  }
  return 0;
}
