#include "form/pictures.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "form/main_form.h"
#include "pictures/background.h"
#include "pictures/picture_drawings.h"
#include "platform/bmp_file.h"
#include "platform/side_by_side.h"

PictureSet ReadPictures(const QString& folder) {
  PictureSet pictures;
  for (std::size_t i = 0; i < PictureCount; ++i)
    pictures[i] = ReadBmp(folder + QString::fromUtf8(PictureFiles[i]));
  return pictures;
}

namespace {

// The build draws the files over the mean colour of the tile at ratio 1; so does the program.
QColor Backdrop() {
  return pictures::MeanColour(pictures::DrawBackgroundTile());
}

QImage PictureOver(Picture picture, const QColor& backdrop, double ratio) {
  return pictures::DrawPicture(picture, backdrop, ratio).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

PictureSet PicturesAt(double ratio) {
  const QColor backdrop = Backdrop();
  // Side by side, the largest first: at 200 % the pictures take some twenty milliseconds one
  // after another, most of them the large mascot's. Each is painted on an image of its own,
  // which Qt allows on any thread.
  std::array<Picture, PictureCount> order;
  for (std::size_t i = 0; i < PictureCount; ++i) order[i] = static_cast<Picture>(i);
  std::stable_sort(order.begin(), order.end(), [](Picture a, Picture b) {
    const QSize sa = pictures::PictureSize(a), sb = pictures::PictureSize(b);
    return sa.width() * sa.height() > sb.width() * sb.height();
  });
  PictureSet drawn;
  RunSideBySide(static_cast<int>(PictureCount), [&](int i) {
    const Picture picture = order[static_cast<std::size_t>(i)];
    drawn[Slot(picture)] = PictureOver(picture, backdrop, ratio);
  });
  return drawn;
}

QImage BackgroundTileAt(const QImage& read, double ratio) {
  if (ratio == 1.0 || read.isNull()) return read;
  return pictures::DrawBackgroundTile(ratio).convertToFormat(QImage::Format_RGB32);
}

bool LoadPictures(TForm1& f) {
  PictureSet pictures = f.takePictures ? f.takePictures() : ReadPictures(f.s.PicturesFolder);
  for (std::size_t i = 0; i < PictureCount; ++i) {
    if (pictures[i].isNull()) {
      f.dialogs.Message(
          MsgKind::Warning,
          QCoreApplication::translate(
              "Startup", "Fehler beim Laden des Bildes \r\r     %1\r\rProgramm wird abgebrochen!")
              .arg(f.s.PicturesFolder + QString::fromUtf8(PictureFiles[i])),
          {MsgButton::Ok});
      return false;
    }
    f.Pictures[i] = std::move(pictures[i]);
  }
  // On a scaled screen every picture is drawn anew at the screen's device pixels; the files,
  // made at ratio 1, were read all the same, so that a missing one is named as on any screen.
  const double ratio = f.Form.PixelRatio();
  if (ratio == 1.0) return true;
  PictureSet scaled = f.takeScaledPictures ? f.takeScaledPictures() : PictureSet{};
  if (scaled[0].isNull() || scaled[0].devicePixelRatio() != ratio) scaled = PicturesAt(ratio);
  f.Pictures = std::move(scaled);
  return true;
}
