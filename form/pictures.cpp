#include "form/pictures.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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

PictureSet PicturesAt(double ratio) {
  const QColor backdrop = Backdrop();
  PictureSet drawn;
  // Side by side on a few threads, each taking the next picture not yet begun: at 200 % the
  // pictures take some twenty milliseconds one after another. Each is painted on an image of
  // its own, which Qt allows on any thread.
  std::atomic<std::size_t> next{0};
  const auto draw = [&] {
    for (std::size_t i = next++; i < PictureCount; i = next++)
      drawn[i] = PictureOver(static_cast<Picture>(i), backdrop, ratio);
  };
  const unsigned helpers = std::min(std::max(std::thread::hardware_concurrency(), 1u), 6u) - 1;
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(draw);
  draw();
  for (std::thread& thread : threads) thread.join();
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
      f.dialogs.Message(MsgKind::Warning,
                        QStringLiteral("Fehler beim Laden des Bildes \r\r     ") +
                            f.s.PicturesFolder + QString::fromUtf8(PictureFiles[i]) +
                            QStringLiteral("\r\rProgramm wird abgebrochen!"),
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
