#pragma once
// The button and mascot pictures and DrawIcon, which draws a numbered icon with pure black as
// its transparent colour into any of the background, the buffer and the window.
#include <QRect>
#include <QString>
#include <array>

class TForm1;
struct AppState;

// The pictures in the order they are loaded; the index is the picture's slot.
extern const std::array<const char*, 25> PictureFiles;

// Loads every picture from the pictures folder. On the first that cannot be loaded it shows a
// message naming the file and returns false.
bool LoadPictures(TForm1& f);

struct IconPlace {
  int picture = -1;  // slot in PictureFiles; -1: no such icon
  QRect rect;        // where it is drawn and how much of the picture is used
};

// The picture, size and place of an icon, read from the geometry at this moment.
IconPlace IconSpec(const AppState& s, int iconId);

// Where the icon is black the BackgroundBitmap shows, elsewhere the icon; the whole rectangle
// of every chosen target is replaced.
void DrawIcon(TForm1& f, bool toBackground, bool toBuffer, bool toWindow, int iconId);
