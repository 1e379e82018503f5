#include "form/pictures.h"

#include "form/main_form.h"
#include "platform/bmp_file.h"

PictureSet ReadPictures(const QString& folder) {
  PictureSet pictures;
  for (std::size_t i = 0; i < PictureCount; ++i)
    pictures[i] = ReadBmp(folder + QString::fromUtf8(PictureFiles[i]));
  return pictures;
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
  return true;
}
