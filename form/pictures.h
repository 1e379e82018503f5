#pragma once
// The button and mascot pictures, read from the pictures folder.
#include <QImage>
#include <QString>
#include <array>

#include "core/picture_files.h"
#include "platform/tiled_background.h"

class TForm1;

using PictureSet = std::array<QImage, PictureCount>;

// What every screen is drawn from besides the state: the background and the pictures.
struct ScreenArt {
  const TiledBackground& background;
  const PictureSet& pictures;
};

// Reads every picture of the folder (ending with a separator); one that cannot be read stays
// null. Needs no window: the program reads them on a second thread while its window is made.
PictureSet ReadPictures(const QString& folder);

// Every picture drawn at the ratio (device pixels to a logical pixel), as the program shows it on
// a scaled screen: sharp, where the file would be enlarged. RGB32, carrying the ratio. Drawn side
// by side on a few threads.
PictureSet PicturesAt(double ratio);

// The background tile for the ratio: the one read at ratio 1, else drawn anew at the ratio (a
// tile that could not be read stays missing).
QImage BackgroundTileAt(const QImage& read, double ratio);

// Gives the form its pictures, read from the pictures folder or, where the form was given one,
// taken from a reading begun before; on a scaled screen drawn at its ratio, or taken from a
// drawing begun before at that ratio. On the first that is missing it shows a message naming the
// file and returns false.
bool LoadPictures(TForm1& f);
