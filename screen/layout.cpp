/*
 * Sizes the form and its drawing surface to the width and height the state's geometry holds,
 * rebuilds that geometry for start-up and lays out its grids. It then fills the background with
 * the tiled picture, or with a flat colour after warning the user when the picture cannot be read,
 * and last gives the state its start values.
 */
#include "screen/layout.h"

#include <QCoreApplication>

#include "core/picture_files.h"
#include "core/screen_layout.h"
#include "form/main_form.h"
#include "form/pictures.h"
#include "platform/bmp_file.h"

bool SetUpLayout(TForm1& f) {
  AppState& s = f.s;

  // Read before StartupGeometry replaces s.Geo, so the new geometry is built from the size the
  // state already held.
  const int W = s.Geo.W;
  const int H = s.Geo.H;
  f.Form.resize(W, H);
  f.Form.SetSurfaceSize(W, H);
  s.Geo = StartupGeometry(W, H);
  LayOutGrids(s.Geo, false);

  const QString tilePath = s.PicturesFolder + QString::fromUtf8(BackgroundTileFile);
  // The bitmap and the tile take the same ratio, so the tile is prepared for the bitmap it is laid
  // into.
  const double ratio = f.Form.PixelRatio();
  f.BackgroundBitmap.SetRatio(ratio);
  const QImage tile = BackgroundTileAt(ReadBmp(tilePath), ratio);
  // A null image means either reading the file or preparing the tile failed.
  bool loaded = !tile.isNull();
  if (loaded) {
    f.BackgroundBitmap.SetTiled(W, H, tile);
  } else {
    f.dialogs.Message(
        MsgKind::Warning,
        QCoreApplication::translate(
            "Startup", "Fehler beim Laden des Bildes \r\r     %1\r\rProgramm wird abgebrochen!")
            .arg(tilePath),
        {MsgButton::Ok});
    f.BackgroundBitmap.SetFilled(W, H, MakeColor(254, 247, 194));
  }

  s.PaintColor = StartPaintColor;
  s.ExerciseKind = ekCopy;
  // The school may start every computer quiet.
  s.SoundOn = s.School.SoundAtStart;
  s.UnsavedChanges = false;
  // False only when the tile failed; the start values above are set either way.
  return loaded;
}
