/*
 * Runs two threads from construction: one fills the font database, the other reads the pictures
 * and then scales them, passing each set through its own promise. The accessors wait on the
 * matching future once and keep its set in an optional; the destructor joins both threads.
 */
#include "app/start_preparation.h"

#include <QFontDatabase>

// The threads are declared after the promises and futures, so those exist before the picture
// thread sets them.
StartPreparation::StartPreparation(const QString& picturesFolder, double ratio)
    : ratio_(ratio),
      readFuture_(reading_.get_future()),
      drawnFuture_(drawing_.get_future()),
      fontThread_([] { QFontDatabase::families(); }),  // the database is filled on its first use
      pictureThread_([this, picturesFolder, ratio] {
        // The read set is delivered before scaling starts, so Read can return while Scaled still
        // waits.
        reading_.set_value(ReadPictures(picturesFolder));
        drawing_.set_value(ratio != 1.0 ? PicturesAt(ratio) : PictureSet{});
      }) {}

StartPreparation::~StartPreparation() {
  fontThread_.join();
  pictureThread_.join();
}

const PictureSet& StartPreparation::Read() {
  if (!read_) read_ = readFuture_.get();
  return *read_;
}

const PictureSet& StartPreparation::Scaled() {
  if (!scaled_) scaled_ = drawnFuture_.get();
  return *scaled_;
}

QImage StartPreparation::SmallMascot() {
  if (!mascot_) {
    const auto slot = static_cast<std::size_t>(Picture::SmallMascot);
    const QImage& read = Read()[slot];
    mascot_ = ratio_ == 1.0 || read.isNull() ? read : Scaled()[slot];
  }
  return *mascot_;
}

PictureSet StartPreparation::TakePictures() {
  SmallMascot();
  PictureSet taken = Read();
  // An empty set rather than nullopt keeps Read from calling get on the used future again.
  read_ = PictureSet{};
  return taken;
}

PictureSet StartPreparation::TakeScaledPictures() {
  SmallMascot();
  PictureSet taken = Scaled();
  scaled_ = PictureSet{};
  return taken;
}
