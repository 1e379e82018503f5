#include "app/start_preparation.h"

#include <QFontDatabase>

StartPreparation::StartPreparation(const QString& picturesFolder)
    : pictures_(read_.get_future()), thread_([this, picturesFolder] {
        read_.set_value(ReadPictures(picturesFolder));
        QFontDatabase::families();  // the database is filled on its first use
      }) {}

StartPreparation::~StartPreparation() {
  thread_.join();
}

PictureSet StartPreparation::TakePictures() {
  return pictures_.get();
}
