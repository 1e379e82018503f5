#pragma once
// Work for the start screen that needs no window, done on a second thread while the main thread
// connects to the display and makes the window: it reads the pictures, then sets up the font
// database, which the first text on the screen would otherwise wait for (reading the system's
// font configuration takes several frames). Make it once the application object exists.
#include <QString>
#include <future>
#include <thread>

#include "form/pictures.h"

class StartPreparation {
 public:
  explicit StartPreparation(const QString& picturesFolder);
  // Waits for the thread's end.
  ~StartPreparation();
  StartPreparation(const StartPreparation&) = delete;
  StartPreparation& operator=(const StartPreparation&) = delete;

  // The pictures, as soon as they are read; to be taken once.
  PictureSet TakePictures();

 private:
  std::promise<PictureSet> read_;
  std::future<PictureSet> pictures_;
  std::thread thread_;
};
