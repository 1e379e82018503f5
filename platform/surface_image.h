#pragma once
// Pixel memory for the screen-sized surfaces. Such a surface is 3 MB or more, and its first
// writing would touch every one of its 4 KB pages, each a page fault of its own; at start-up
// three of them are drawn. Where the kernel offers transparent huge pages, the surface is
// placed on a 2 MB boundary and asked for them, so that most of it is mapped by a single fault.
// Nothing is rounded up: the memory used stays that of the surface.
#include <QImage>

// A new RGB32 image whose pixels are left undefined. Small images and any failure of the
// kernel fall back to an ordinary QImage.
QImage NewSurfaceImage(int width, int height);

// Copies the pixels of `area` from one surface to the same place of another of its size, in
// bands of rows side by side: at 4K the first picture is 33 MB, the window system's fresh
// memory, whose pages are then faulted in by several processors at once. The target may hold
// premultiplied ARGB32, which RGB32's opaque pixels are as they stand. False, and nothing
// copied, where the two differ in size or in their pixels' layout.
bool CopySurfacePart(QImage& to, const QImage& from, const QRect& area);
