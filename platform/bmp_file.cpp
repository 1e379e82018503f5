/*
 * Reads a BMP's headers by hand. For uncompressed 24- or 32-bit bottom-up pictures it copies the
 * pixels straight into an RGB32 image. Any other header goes to Qt's BMP reader, and a file too
 * short for its pixels gives a null image.
 */
#include "platform/bmp_file.h"

#include <QFile>
#include <QImageReader>

namespace {

// The file header (14 bytes) and the fields of the info header that are read.
constexpr qsizetype kFileHeader = 14;
constexpr qsizetype kInfoHeader = 40;

quint32 LittleEndian(const uchar* p, int bytes) {
  quint32 v = 0;
  // Builds the value from the last byte down: the bytes 1, 2 read as 1 + 2 · 256 = 513.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

QImage ReadWithQt(const QString& path) {
  QImageReader reader(path, "bmp");
  // Only the BMP reader is tried, not every installed format.
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage ReadBmp(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  if (bytes.size() < kFileHeader + kInfoHeader || p[0] != 'B' || p[1] != 'M') return {};
  const quint32 offset = LittleEndian(p + 10, 4);
  const quint32 header = LittleEndian(p + 14, 4);
  const auto width = static_cast<qint32>(LittleEndian(p + 18, 4));
  const auto height = static_cast<qint32>(LittleEndian(p + 22, 4));
  const quint32 planes = LittleEndian(p + 26, 2);
  const quint32 bits = LittleEndian(p + 28, 2);
  const quint32 compression = LittleEndian(p + 30, 4);
  // BI_RGB; a bottom-up picture of a sane size.
  if (header < kInfoHeader || planes != 1 || (bits != 24 && bits != 32) || compression != 0 ||
      width <= 0 || height <= 0 || width > 1 << 15 || height > 1 << 15)
    return ReadWithQt(path);
  const qsizetype pixel = bits / 8;
  // Each row is padded to a multiple of four bytes: width 5 at 24 bits is 15 bytes, stored as 16.
  const qsizetype stride = (width * pixel + 3) / 4 * 4;
  // The offset is tested against the file size first, then the bytes after it must hold every
  // padded row.
  if (offset > quint32(bytes.size()) || bytes.size() - offset < stride * height) return {};
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up, so image row y comes from stored row height − 1 − y. Bytes run
    // blue, green, red, and a 32-bit pixel's fourth byte is stepped over.
    const uchar* from = p + offset + (height - 1 - y) * stride;
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, from += pixel) to[x] = qRgb(from[2], from[1], from[0]);
  }
  return image;
}
