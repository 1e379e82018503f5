// The start's second thread: it hands over the very pictures the form would read itself, a
// picture that cannot be read stays missing (the form then names it), and the large surfaces
// begin on a huge-page boundary, so that most of one is mapped by a single fault.
#include "app/start_preparation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/surface_image.h"

namespace {

QString Pictures() {
  return QStringLiteral(ZIMBALU_BUILD_DIR "/Bilder/");
}

TEST(StartPreparation, HandsOverWhatTheFormWouldRead) {
  const PictureSet expected = ReadPictures(Pictures());
  StartPreparation preparation(Pictures());
  const PictureSet taken = preparation.TakePictures();
  for (std::size_t i = 0; i < PictureCount; ++i) {
    EXPECT_FALSE(taken[i].isNull()) << PictureFiles[i];
    EXPECT_TRUE(taken[i] == expected[i]) << PictureFiles[i];
  }
}

TEST(StartPreparation, APictureThatCannotBeReadStaysMissing) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  for (const char* name : PictureFiles)
    QFile::copy(Pictures() + QString::fromUtf8(name), folder + QString::fromUtf8(name));
  QFile::remove(folder + QStringLiteral("ic_help.bmp"));
  QFile spoilt(folder + QStringLiteral("msgscrn.bmp"));
  ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
  spoilt.write("BM not a picture");
  spoilt.close();

  StartPreparation preparation(folder);
  const PictureSet taken = preparation.TakePictures();
  for (std::size_t i = 0; i < PictureCount; ++i) {
    const QString name = QString::fromUtf8(PictureFiles[i]);
    const bool unreadable =
        name == QStringLiteral("ic_help.bmp") || name == QStringLiteral("msgscrn.bmp");
    EXPECT_EQ(taken[i].isNull(), unreadable) << PictureFiles[i];
  }
}

TEST(SurfaceImage, AScreenSizedSurfaceBeginsOnAHugePageAndBehavesAsAnImage) {
  QImage surface = NewSurfaceImage(1024, 768);
  ASSERT_EQ(surface.size(), QSize(1024, 768));
  EXPECT_EQ(surface.format(), QImage::Format_RGB32);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(surface.constBits()) % (std::uintptr_t{2} << 20), 0u);
  surface.fill(Qt::white);
  const QImage copy = surface;  // shares the pixels until one of them is written
  surface.setPixel(1023, 767, qRgb(1, 2, 3));
  EXPECT_EQ(surface.pixel(1023, 767), qRgb(1, 2, 3));
  EXPECT_EQ(copy.pixel(1023, 767), qRgb(255, 255, 255));

  const QImage small = NewSurfaceImage(40, 30);
  EXPECT_EQ(small.size(), QSize(40, 30));
  EXPECT_EQ(small.format(), QImage::Format_RGB32);
  EXPECT_TRUE(NewSurfaceImage(0, 768).isNull());
}

}  // namespace
