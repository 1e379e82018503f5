// The start's threads: they hand over the very pictures the form would read itself, a picture
// that cannot be read stays missing (the form then names it), on a scaled screen every picture
// drawn at its ratio in its own slot, and the large surfaces begin on a huge-page boundary, so
// that most of one is mapped by a single fault.
#include "app/start_preparation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "pictures/background.h"
#include "pictures/picture_drawings.h"
#include "platform/bmp_file.h"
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

TEST(StartPreparation, OnAScaledScreenHandsOverEveryPictureDrawnAtTheRatio) {
  const QColor backdrop = pictures::MeanColour(pictures::DrawBackgroundTile());
  for (const double ratio : {2.0, 1.5}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    StartPreparation preparation(Pictures(), ratio);
    const QImage mascot = preparation.SmallMascot();
    const PictureSet read = preparation.TakePictures();
    const PictureSet scaled = preparation.TakeScaledPictures();
    for (std::size_t i = 0; i < PictureCount; ++i) {
      const QImage expected = pictures::DrawPicture(static_cast<Picture>(i), backdrop, ratio)
                                  .convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(scaled[i] == expected) << PictureFiles[i];
      EXPECT_EQ(scaled[i].devicePixelRatio(), ratio) << PictureFiles[i];
      EXPECT_FALSE(read[i].isNull()) << PictureFiles[i];
    }
    EXPECT_TRUE(mascot == scaled[static_cast<std::size_t>(Picture::SmallMascot)]);
  }
  StartPreparation unscaled(Pictures());
  EXPECT_TRUE(unscaled.SmallMascot() == ReadBmp(Pictures() + QStringLiteral("zimbalu2.bmp")));
  EXPECT_TRUE(unscaled.TakeScaledPictures()[0].isNull()) << "nothing is drawn at ratio 1";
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
