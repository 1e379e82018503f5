#include "form/pictures.h"

#include <QCoreApplication>

#include "form/main_form.h"
#include "pictures/background.h"
#include "pictures/picture_drawings.h"
#include "platform/bmp_file.h"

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

QImage PictureAt(Picture picture, double ratio) {
  return PictureOver(picture, Backdrop(), ratio);
}

PictureSet PicturesAt(double ratio) {
  const QColor backdrop = Backdrop();
  PictureSet drawn;
  for (std::size_t i = 0; i < PictureCount; ++i)
    drawn[i] = PictureOver(static_cast<Picture>(i), backdrop, ratio);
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
  if (ratio != 1.0) f.Pictures = PicturesAt(ratio);
  return true;
}
