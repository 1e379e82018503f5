#pragma once
// Work for the start screen that needs no window, done on threads of its own while the main
// thread connects to the display and makes the window: one sets up the font database, which the
// first text on the screen would otherwise wait for (reading the system's font configuration
// takes several frames); another reads the pictures and, on a scaled screen, draws them anew at
// its ratio (at 200 % some twenty milliseconds, on a few threads side by side). Make it once the
// application object exists; use it from the main thread.
#include <QImage>
#include <QString>
#include <future>
#include <optional>
#include <thread>

#include "form/pictures.h"

class StartPreparation {
 public:
  // ratio: the device pixels to a logical pixel of the screen the window goes on.
  explicit StartPreparation(const QString& picturesFolder, double ratio = 1.0);
  // Waits for the threads' end.
  ~StartPreparation();
  StartPreparation(const StartPreparation&) = delete;
  StartPreparation& operator=(const StartPreparation&) = delete;

  // The small mascot as the message boxes show it: as read, or drawn at the ratio where it is
  // not 1; missing where its file cannot be read. Kept when the pictures are taken.
  QImage SmallMascot();
  // The pictures as read, as soon as they are read; one that cannot be read stays missing. To
  // be taken once.
  PictureSet TakePictures();
  // Where the ratio is not 1, every picture drawn at it (PicturesAt), as soon as they are drawn;
  // none where it is 1. To be taken once.
  PictureSet TakeScaledPictures();

 private:
  const PictureSet& Read();
  const PictureSet& Scaled();
  const double ratio_;
  std::promise<PictureSet> reading_;
  std::promise<PictureSet> drawing_;
  std::future<PictureSet> readFuture_;
  std::future<PictureSet> drawnFuture_;
  std::optional<PictureSet> read_;
  std::optional<PictureSet> scaled_;
  std::optional<QImage> mascot_;
  std::thread fontThread_;
  std::thread pictureThread_;
};
