#include "screen/layout.h"

#include "core/picture_files.h"
#include "core/screen_layout.h"
#include "form/main_form.h"
#include "form/pictures.h"
#include "platform/bmp_file.h"

bool SetUpLayout(TForm1& f) {
  AppState& s = f.s;

  const int W = s.Geo.W;
  const int H = s.Geo.H;
  f.Form.resize(W, H);
  f.Form.SetSurfaceSize(W, H);
  s.Geo = StartupGeometry(W, H);
  LayOutGrids(s.Geo, false);

  const QString tilePath = s.PicturesFolder + QString::fromUtf8(BackgroundTileFile);
  const double ratio = f.Form.PixelRatio();
  f.BackgroundBitmap.SetRatio(ratio);
  const QImage tile = BackgroundTileAt(ReadBmp(tilePath), ratio);
  bool loaded = !tile.isNull();
  if (loaded) {
    f.BackgroundBitmap.SetTiled(W, H, tile);
  } else {
    f.dialogs.Message(MsgKind::Warning,
                      QStringLiteral("Fehler beim Laden des Bildes \r\r     ") + tilePath +
                          QStringLiteral("\r\rProgramm wird abgebrochen!"),
                      {MsgButton::Ok});
    f.BackgroundBitmap.SetFilled(W, H, MakeColor(254, 247, 194));
  }

  const TGeometry& g = s.Geo;
  f.FileListBox1.SetBounds(g.PaintLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH);

  s.PaintColor = StartPaintColor;
  s.ExerciseKind = ekCopy;
  s.SoundOn = true;
  s.UnsavedChanges = false;
  ResetCounters(s);
  return loaded;
}

void PlaceStartupShapes(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  const int top = g.ButtonTop;
  struct Place {
    Shape& shape;
    int left, top, width, height;
  };
  const Place places[] = {
      {f.sh_Sound, g.SoundLeft, top, 65, 75},
      {f.sh_Open, g.OpenLeft, top, 55, 75},
      {f.sh_Delete, g.DeleteLeft, top, 64, 75},
      {f.sh_Printer, g.PrinterLeft, top, 66, 75},
      {f.sh_design, g.DesignLeft, top, 72, 75},
      {f.sh_Ende, g.EndLeft, top, 65, 75},
      {f.sh_ENeu, g.NewLeft, top, 57, 75},
      {f.sh_ESave, g.SaveLeft, top, 65, 75},
      {f.sh_EOpen, g.DesignOpenLeft, top, 55, 75},
      {f.sh_Eprinter, g.DesignPrintLeft, top, 66, 75},
      {f.sh_EEsc, g.EscLeft, top, 57, 75},
      {f.sh_EFertig, g.OkLeft, top, 77, 75},
      {f.sh_AArt, g.OkLeft, top - 5, 100, 80},
      {f.sh_help, g.OkLeft, top, 100, 71},
      {f.sh_malkasten, g.PaintBoxLeft, g.PaintBoxTop, g.PaintBoxWidth, g.PaintBoxHeight},
      {f.sh_LFarbe, g.PaintBoxLeft + g.PaintBoxWidth + 5, g.PaintBoxTop + 50, 40, 40},
      {f.sh_Vorlage, g.TemplateLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH},
  };
  for (const Place& p : places) p.shape.SetBounds(p.left, p.top, p.width, p.height);
}
