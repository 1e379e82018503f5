#pragma once
// The pictures of the program's buttons. Each draws in the pixel coordinates of its picture,
// whose size is given beside it, keeping a transparent margin of at least one pixel.
#include <QPainter>

namespace pictures {

void DrawOpenIcon(QPainter& p);     // 46 × 50: a folder with a patterned sheet
void DrawDeleteIcon(QPainter& p);   // 53 × 50: a patterned sheet with a red cross badge
void DrawDesignIcon(QPainter& p);   // 60 × 50: a pencil over a grid
void DrawEndIcon(QPainter& p);      // 54 × 50: an open door with an arrow leading out
void DrawNewIcon(QPainter& p);      // 48 × 50: a blank sheet with a star
void DrawSaveIcon(QPainter& p);     // 54 × 50: a floppy disk
void DrawEscIcon(QPainter& p);      // 48 × 50: a red round button with a white cross
void DrawOkIcon(QPainter& p);       // 64 × 50: a green tick
void DrawPrinterIcon(QPainter& p);  // 52 × 50: a printer printing a pattern
void DrawHelpIcon(QPainter& p);     // 69 × 50: a shining light bulb

}  // namespace pictures
