#pragma once
// Reads the uncompressed 24- and 32-bit BMP files that the program's pictures are, straight into
// the format the canvases use. Qt's general image reader would first look through every image
// format plugin installed and then convert; at start-up, with two dozen pictures, that is
// noticeable.
#include <QImage>
#include <QString>

// The picture as RGB32, or a null image when the file cannot be read. Other kinds of BMP file
// (palettes, compression) are handed to Qt's BMP reader.
QImage ReadBmp(const QString& path);
