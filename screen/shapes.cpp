#include "screen/shapes.h"

#include <QSignalBlocker>

#include "core/screen_layout.h"
#include "form/main_form.h"
#include "screen/design_screens.h"
#include "screen/grids.h"
#include "screen/screens.h"

namespace {

void Place(Shape& shape, bool shown, const QRect& rect) {
  if (shown) shape.SetBounds(rect.x(), rect.y(), rect.width(), rect.height());
  shape.SetVisible(shown);
}

void PlaceButtons(TForm1& f) {
  const AppState& s = f.s;
  const TGeometry& g = s.Geo;
  const int top = g.ButtonTop;
  const TAppMode m = s.AppMode;
  const bool startOrDone = m == msStart || m == msDone;
  const bool exercise = m == msPainting || m == msDone;
  const bool choosing = m == msChoose || m == msChooseKind;
  const bool designing = m == msDesign || m == msDesignRepeat;
  Place(f.sh_Sound, SoundButtonShown(s), {g.SoundLeft, top, kSoundButtonWidth, 75});
  Place(f.sh_Open, startOrDone, {g.OpenLeft, top, 55, 75});
  Place(f.sh_Delete, exercise, {m == msPainting ? g.EndLeft : g.DeleteLeft, top, 64, 75});
  Place(f.sh_Printer, PrintButtonShown(s), {g.PrinterLeft, top, 66, 75});
  Place(f.sh_design, DesignButtonShown(s), {g.DesignLeft, top, 72, 75});
  Place(f.sh_Ende, startOrDone, {g.EndLeft, top, 65, 75});
  Place(f.sh_AArt, exercise && IsValidKind(s.ExerciseKind),
        {g.KindIconLeft[1], g.KindIconTop[1], 100, 80});
  Place(f.sh_help, m == msPainting, {g.W - 330, top, 100, 71});
  Place(f.sh_ENeu, m == msDesign, {g.NewLeft, top, 57, 75});
  Place(f.sh_ESave, designing, {g.SaveLeft, top, 65, 75});
  Place(f.sh_EOpen, m == msDesign, {g.DesignOpenLeft, top, 55, 75});
  Place(f.sh_Eprinter, m == msDesign, {g.DesignPrintLeft, top, 66, 75});
  Place(f.sh_EEsc, choosing || designing, {g.EscLeft, top, 57, 75});
  Place(f.sh_EFertig, choosing || designing, {g.OkLeft, top, 77, 75});
}

// The paint box's swatches, its crossed box, the colour dialog's icon and the pipette: while
// drawing a design.
void PlacePaintBox(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  const bool shown = f.s.AppMode == msDesign;
  Place(f.sh_malkasten, shown, SwatchesRect(g));
  Place(f.sh_LFarbe, shown, DeleteColorBoxRect(g).adjusted(0, 0, 1, 1));
  Place(f.sh_wFarben, shown, {g.ColorIconLeft, g.ColorIconTop, 62, 50});
  Place(f.sh_pipette, shown, {g.PipetteIconLeft, g.PipetteIconTop, 60, 50});
}

// The kind pictures choose a kind in the kind step (their row, the frames 5 pixels above the
// pictures) and in the designer's panel; the chosen one is framed in red.
void PlaceKindFrames(TForm1& f) {
  const AppState& s = f.s;
  const bool kindStep = s.AppMode == msChooseKind;
  const bool shown = kindStep || s.AppMode == msDesign;
  for (int k = 1; k <= 6; ++k) {
    Shape& frame = f.KindFrame(k);
    Place(frame, shown, {s.Geo.KindIconLeft[k], s.Geo.KindIconTop[k] - (kindStep ? 5 : 0), 92, 74});
    frame.SetPenStyle(shown && k == s.ExerciseKind ? PenStyle::Solid : PenStyle::Clear);
  }
}

// The list, and the bars showing the state's counts without running their change handlers.
void PlaceControls(TForm1& f) {
  const AppState& s = f.s;
  const TGeometry& g = s.Geo;
  if (s.AppMode == msChoose) {
    const QRect list = PaintGridRect(ChooserListLayout(g));
    f.FileListBox1.SetBounds(list.x(), list.y(), list.width(), list.height());
    f.FileListBox1.Show();
  } else {
    f.FileListBox1.Hide();
  }
  if (s.AppMode == msDesign) {
    const int B = DesignColumnBase(g);
    f.sb_Cols.SetQuietly(5, 20, g.ColCount);
    f.sb_Cols.SetBounds(g.PaintBoxLeft + 25, B - 365, g.PaintBoxWidth - 25, 17);
    f.sb_Cols.Show();
  } else {
    f.sb_Cols.Hide();
  }
  if (s.AppMode == msDesignRepeat) {
    f.sb_wdh.SetQuietly(1, g.ColCount / 2, s.Pattern.RepeatWidth);
    f.sb_wdh.SetBounds(RepeatBarLeft(f.ScreenBuffer, s), g.H - 130, 289, 25);
    f.sb_wdh.Show();
  } else {
    f.sb_wdh.Hide();
  }
}

}  // namespace

void PlaceShapes(TForm1& f) {
  PlaceButtons(f);
  PlacePaintBox(f);
  PlaceKindFrames(f);
  const TAppMode m = f.s.AppMode;
  // The template takes colours on the painting screens, chooses in the chooser and is drawn on
  // in the designer; the kind step's preview is for looking at.
  Place(f.sh_Vorlage, TemplateShown(f.s) && m != msChooseKind, TemplateRect(f.s.Geo));
  f.sh_Vorlage.cursor = f.s.PipetteArmed ? Qt::WhatsThisCursor : Qt::PointingHandCursor;
  Place(f.sh_SGemalt, m == msStart || m == msPainting || m == msDone, PaintGridRect(f.s.Geo));
  PlaceControls(f);
}
