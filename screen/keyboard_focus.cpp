/*
 * Keeps the form's keyboard focus in AppState and shows it as frames around places on the screen.
 * FocusScreenOf reads which buttons and areas are visible, with the buttons sorted left to right,
 * and FocusOrder turns that into the tab order; PlaceFocus resets the focus when the mode changed
 * or its place left that order, and MoveFocus steps through the order. ShowFocus hands real
 * keyboard focus to the file list or a bar when one of them is the place and to the form
 * otherwise, clamps both cell cursors to the grid and sets the frame rectangles.
 */
#include "screen/keyboard_focus.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "core/grid.h"
#include "core/palette.h"
#include "form/main_form.h"
#include "form/sound.h"

namespace {

// Pairs a focus place with the form member that is its button, read through a pointer to member so
// the table needs no form instance.
struct ButtonPlace {
  FocusPlace place;
  Shape TForm1::*shape;
};

// Every button of the bottom row with its focus place.
constexpr ButtonPlace kButtons[] = {
    {FocusPlace::Sound, &TForm1::sh_Sound},      {FocusPlace::Open, &TForm1::sh_Open},
    {FocusPlace::Again, &TForm1::sh_Delete},     {FocusPlace::Print, &TForm1::sh_Printer},
    {FocusPlace::Design, &TForm1::sh_design},    {FocusPlace::End, &TForm1::sh_Ende},
    {FocusPlace::Kind, &TForm1::sh_AArt},        {FocusPlace::Help, &TForm1::sh_help},
    {FocusPlace::DesignNew, &TForm1::sh_ENeu},   {FocusPlace::DesignSave, &TForm1::sh_ESave},
    {FocusPlace::DesignOpen, &TForm1::sh_EOpen}, {FocusPlace::DesignPrint, &TForm1::sh_Eprinter},
    {FocusPlace::Cancel, &TForm1::sh_EEsc},      {FocusPlace::Done, &TForm1::sh_EFertig},
};

// The real control standing for a focus place, or none.
QWidget* FocusControl(TForm1& f, FocusPlace place) {
  // Only the file list and the two bars are widgets of their own; every other place is drawn on
  // the form and has none.
  switch (place) {
    case FocusPlace::FileList:
      return &f.FileListBox1.Widget();
    case FocusPlace::SizeBar:
      return &f.sb_Cols.Widget();
    case FocusPlace::RepeatBar:
      return &f.sb_wdh.Widget();
    default:
      return nullptr;
  }
}

QRect CellRect(const TForm1& f, const Shape& grid, TCellCursor at) {
  const TGeometry& g = f.s.Geo;
  // Cell at.c, at.r of the grid shape: with CellW 20, column 3 begins 60 pixels right of the
  // shape's left edge.
  return {grid.Left() + at.c * g.CellW, grid.Top() + at.r * g.CellH, g.CellW, g.CellH};
}

bool InOrder(const std::vector<FocusPlace>& order, FocusPlace place) {
  return std::find(order.begin(), order.end(), place) != order.end();
}

// The rectangles the frame goes around for the focus as it stands (none while it is hidden):
// the place, and in a grid or the paint box the cell or swatch the cursor stands on.
std::vector<QRect> FocusFrameRects(TForm1& f) {
  const AppState& s = f.s;
  if (!s.FocusShown) return {};
  // A button place frames only the button, found through kButtons.
  if (Shape* button = FocusButton(f, s.Focus)) return {button->Rect()};
  switch (s.Focus) {
    case FocusPlace::Template:
      return {f.sh_Vorlage.Rect(), CellRect(f, f.sh_Vorlage, s.TemplateCursor)};
    case FocusPlace::PaintGrid:
      return {f.sh_SGemalt.Rect(), CellRect(f, f.sh_SGemalt, s.PaintCursor)};
    case FocusPlace::KindPictures:
      // The cursor is clamped to 1 to 6, so a cursor out of range still frames a kind picture.
      return {f.KindFrame(std::clamp(s.KindCursor, 1, 6)).Rect()};
    case FocusPlace::Swatches: {
      // SwatchCursor counts from 1 for the top-left swatch; index i lies in column i %
      // SwatchColumns and row i / SwatchColumns.
      const int i = std::clamp(s.SwatchCursor, 1, SwatchRows * SwatchColumns) - 1;
      const QRect box = f.sh_malkasten.Rect();
      return {box, QRect(box.left() + i % SwatchColumns * SwatchSize,
                         box.top() + i / SwatchColumns * SwatchSize, SwatchSize, SwatchSize)};
    }
    case FocusPlace::EmptyColour:
      return {f.sh_LFarbe.Rect()};
    case FocusPlace::ColourDialog:
      return {f.sh_wFarben.Rect()};
    case FocusPlace::Pipette:
      return {f.sh_pipette.Rect()};
    default:
      break;
  }
  // A widget place frames the widget's geometry; a place with neither a button nor a widget shows
  // no frame.
  if (QWidget* control = FocusControl(f, s.Focus)) return {control->geometry()};
  return {};
}

// What the screen shown offers the keyboard: its buttons from left to right and its other places.
FocusScreen FocusScreenOf(TForm1& f) {
  FocusScreen screen;
  screen.mode = f.s.AppMode;
  std::vector<const ButtonPlace*> shown;
  // Hidden buttons are left out of the order.
  for (const ButtonPlace& b : kButtons)
    if ((f.*b.shape).Visible()) shown.push_back(&b);
  // A stable sort keeps the table's order for buttons standing at the same left.
  std::stable_sort(shown.begin(), shown.end(), [&f](const ButtonPlace* a, const ButtonPlace* b) {
    return (f.*a->shape).Left() < (f.*b->shape).Left();
  });
  for (const ButtonPlace* b : shown) screen.buttons.push_back(b->place);
  screen.templateShown = f.sh_Vorlage.Visible();
  screen.paintGridShown = f.sh_SGemalt.Visible();
  screen.fileListShown = f.FileListBox1.Visible();
  // The kind pictures count as shown when the first kind frame is visible.
  screen.kindPicturesShown = f.KindFrame(1).Visible();
  screen.paintBoxShown = f.sh_malkasten.Visible();
  screen.sizeBarShown = f.sb_Cols.Visible();
  screen.repeatBarShown = f.sb_wdh.Visible();
  return screen;
}

}  // namespace

Shape* FocusButton(TForm1& f, FocusPlace place) {
  for (const ButtonPlace& b : kButtons)
    if (b.place == place) return &(f.*b.shape);
  return nullptr;
}

std::vector<FocusPlace> FocusOrderOf(TForm1& f) {
  return FocusOrder(FocusScreenOf(f));
}

bool FocusOnScreen(TForm1& f) {
  return InOrder(FocusOrderOf(f), f.s.Focus);
}

int CursorColumns(const TForm1& f) {
  return WorkingColumns(f.s.Geo.ColCount);
}
int CursorRows(const TForm1& f) {
  return WorkingRows(f.s.Geo.RowCount);
}

void PlaceFocus(TForm1& f) {
  AppState& s = f.s;
  const FocusScreen screen = FocusScreenOf(f);
  // FocusMode records the mode the focus was placed for; a different AppMode means the screen
  // changed since.
  const bool arrived = s.FocusMode != s.AppMode;
  if (arrived || !InOrder(FocusOrder(screen), s.Focus)) {
    // On arrival, or when the focused place has left the order, the screen's main place is taken
    // and FocusMoved cleared, so on the done screen presses are ignored until the focus is moved.
    s.Focus = MainFocusPlace(screen);
    s.FocusMoved = false;
  }
  if (arrived) {
    s.FocusMode = s.AppMode;
    // The kind cursor starts on the exercise's kind when that kind is valid.
    if (IsValidKind(s.ExerciseKind)) s.KindCursor = s.ExerciseKind;
    if (s.AppMode == msDesign) s.SwatchCursor = 1;
    // An exercise not begun starts at the top-left cells; one resumed keeps its cursors.
    if (s.AppMode == msPainting && s.Exercise.Phase == ExercisePhase::Ready)
      s.TemplateCursor = s.PaintCursor = TCellCursor{};
  }
  ShowFocus(f);
}

void MoveFocus(TForm1& f, bool backwards) {
  AppState& s = f.s;
  PlaceFocus(f);
  // With the frame hidden and the focus never moved, the key only reveals the frame at its place;
  // after that, each key steps on.
  if (s.FocusShown || s.FocusMoved) {
    const FocusPlace from = s.Focus;
    s.Focus = NextFocus(FocusOrderOf(f), s.Focus, backwards);
    s.FocusMoved = true;
    if (s.Focus == FocusPlace::KindPictures && IsValidKind(s.ExerciseKind))
      s.KindCursor = s.ExerciseKind;
    // A step that lands on the same place makes no sound.
    if (s.Focus != from) PlayTick(f);
  }
  s.FocusShown = true;
  ShowFocus(f);
}

// Puts the focus on place without checking it against the screen's order, and shows the frame at
// once.
void FocusOn(TForm1& f, FocusPlace place) {
  AppState& s = f.s;
  s.Focus = place;
  s.FocusMoved = true;
  s.FocusShown = true;
  ShowFocus(f);
}

void ShowFocus(TForm1& f) {
  AppState& s = f.s;
  if (s.FocusShown) {
    // The list and the bars take their own keys; every other place leaves them to the form.
    QWidget* control = FocusControl(f, s.Focus);
    QWidget* holder = control ? control : &f.Form;
    // Focus is set only when the holder lacks it, so repeated calls leave the widget's focus
    // alone.
    if (!holder->hasFocus()) {
      // The file list takes focus through its own TakeKeyboardFocus rather than setFocus.
      if (s.Focus == FocusPlace::FileList)
        f.FileListBox1.TakeKeyboardFocus();
      else
        holder->setFocus(Qt::TabFocusReason);
    }
  }
  // Both cursors are clamped on every call, so a grid made smaller since they were set never
  // leaves them outside its working area.
  s.TemplateCursor = ClampCellCursor(s.TemplateCursor, CursorColumns(f), CursorRows(f));
  s.PaintCursor = ClampCellCursor(s.PaintCursor, CursorColumns(f), CursorRows(f));
  f.Form.SetFocusRings(FocusFrameRects(f));
}

// Only the frame is hidden; Focus and FocusMoved stay, so the next MoveFocus steps on if the focus
// had been moved and otherwise only shows it again.
void HideFocusFrame(TForm1& f) {
  f.s.FocusShown = false;
  f.Form.SetFocusRings({});
}

// Off the done screen the focus always takes presses; on it, only once FocusMoved is set by
// MoveFocus or FocusOn.
bool FocusTakesPresses(const TForm1& f) {
  return f.s.AppMode != msDone || f.s.FocusMoved;
}
