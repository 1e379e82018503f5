#pragma once
// The button and mascot pictures and DrawIcon, which draws a numbered icon with pure black as
// its transparent colour into any of the background, the buffer and the window.
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

class TForm1;
struct AppState;

constexpr std::size_t PictureCount = 25;
using PictureSet = std::array<QImage, PictureCount>;

// The pictures in the order they are loaded; the index is the picture's slot.
extern const std::array<const char*, PictureCount> PictureFiles;

// Reads every picture of the folder (ending with a separator); one that cannot be read stays
// null. Needs no window: the program reads them on a second thread while its window is made.
PictureSet ReadPictures(const QString& folder);

// Gives the form its pictures, read from the pictures folder or, where the form was given one,
// taken from a reading begun before. On the first that is missing it shows a message naming the
// file and returns false.
bool LoadPictures(TForm1& f);

struct IconPlace {
  int picture = -1;  // slot in PictureFiles; -1: no such icon
  QRect rect;        // where it is drawn and how much of the picture is used
};

// The picture, size and place of an icon, read from the geometry at this moment.
IconPlace IconSpec(const AppState& s, int iconId);

// Where the icon is black the background shows, elsewhere the icon; the whole rectangle
// of every chosen target is replaced.
void DrawIcon(TForm1& f, bool toBackground, bool toBuffer, bool toWindow, int iconId);
