#pragma once
// The button and mascot pictures, read from the pictures folder.
#include <QImage>
#include <QString>
#include <array>

#include "core/picture_files.h"

class TForm1;

using PictureSet = std::array<QImage, PictureCount>;

// Reads every picture of the folder (ending with a separator); one that cannot be read stays
// null. Needs no window: the program reads them on a second thread while its window is made.
PictureSet ReadPictures(const QString& folder);

// Gives the form its pictures, read from the pictures folder or, where the form was given one,
// taken from a reading begun before. On the first that is missing it shows a message naming the
// file and returns false.
bool LoadPictures(TForm1& f);
