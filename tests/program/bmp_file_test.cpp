// ReadBmp, the start-up's own reader of the pictures: every built picture reads as Qt's general
// reader reads it, other kinds of BMP go to Qt's BMP reader, and a damaged file reads as nothing.
#include "platform/bmp_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Build folder of the shipped BMP pictures, joined from the build-dir macro, with a trailing slash
// so names can be appended.
QString Pictures() {
  return QStringLiteral(ZIMBALU_BUILD_DIR "/Bilder/");
}

TEST(BmpFile, ReadsEveryBuiltPictureAsQtDoes) {
  const QStringList names = QDir(Pictures()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
  // At least 20 pictures must be found, so a wrong or empty folder fails instead of passing with
  // nothing checked.
  ASSERT_GE(names.size(), 20);
  for (const QString& name : names) {
    // Qt's general reader picks its own format; converting to RGB32 puts both sides in the format
    // ReadBmp is expected to give.
    const QImage expected = QImage(Pictures() + name).convertToFormat(QImage::Format_RGB32);
    const QImage read = ReadBmp(Pictures() + name);
    EXPECT_EQ(read.format(), QImage::Format_RGB32) << name.toStdString();
    EXPECT_TRUE(read == expected) << name.toStdString();
  }
}

TEST(BmpFile, HandsOtherKindsOfBmpToQt) {
  QTemporaryDir dir;
  QImage palette(7, 5, QImage::Format_Indexed8);
  palette.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0)});
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) palette.setPixel(x, y, (x + y) % 2);
  const QString path = dir.filePath(QStringLiteral("palette.bmp"));
  ASSERT_TRUE(palette.save(path, "BMP"));
  EXPECT_TRUE(ReadBmp(path) == palette.convertToFormat(QImage::Format_RGB32));
}

TEST(BmpFile, ADamagedOrMissingFileReadsAsNothing) {
  QTemporaryDir dir;
  QFile whole(Pictures() + QStringLiteral("back2.bmp"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  // 54 bytes is a 14-byte BMP file header plus a 40-byte info header, so "header only" keeps the
  // headers but no pixels.
  const std::pair<const char*, QByteArray> cases[] = {
      {"cut short", bytes.left(bytes.size() / 2)},
      {"header only", bytes.left(54)},
      {"not a BMP", QByteArray("GIF89a and then some more bytes than a header holds......")},
      {"empty", QByteArray()},
  };
  for (const auto& [what, content] : cases) {
    const QString path = dir.filePath(QString::fromUtf8(what) + QStringLiteral(".bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Each damaged file must give a null image, not a partly read one.
    EXPECT_TRUE(ReadBmp(path).isNull()) << what;
  }
  // The path is never created.
  EXPECT_TRUE(ReadBmp(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
}

}  // namespace
