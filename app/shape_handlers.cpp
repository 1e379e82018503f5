#include "app/shape_handlers.h"

#include <algorithm>
#include <optional>

#include "app/colour_marks_switch.h"
#include "app/main_buttons.h"
#include "core/palette.h"
#include "designer/design_screen.h"
#include "designer/designer_buttons.h"
#include "designer/paint_box.h"
#include "designer/repeat_screen.h"
#include "designer/template_drawing.h"
#include "exercise/exercise_actions.h"
#include "exercise/exercise_steps.h"
#include "exercise/painting.h"
#include "form/end_question.h"
#include "form/main_form.h"
#include "pattern/chooser.h"
#include "pattern/kind_step.h"
#include "print/print_sheet.h"
#include "screen/keyboard_focus.h"

void PressMainButton(TForm1& f, MainButton button) {
  switch (button) {
    case MainButton::Sound:
      ToggleSound(f);
      break;
    case MainButton::Open:
      OpenChooser(f);
      break;
    case MainButton::Delete:
      // One button: "Abbrechen" while painting, "Noch einmal" when done.
      if (f.s.AppMode == msPainting)
        CancelExercise(f);
      else if (f.s.AppMode == msDone)
        PaintAgain(f);
      break;
    case MainButton::Printer:
      PrintSheet(f);
      break;
    case MainButton::Design:
      EnterDesigner(f);
      break;
    case MainButton::End:
      AskToEnd(f);
      break;
    case MainButton::Kind:
      NextKind(f);
      break;
    case MainButton::Help:
      ToggleSolution(f);
      break;
  }
}

void PressDesignerButton(TForm1& f, DesignerButton button) {
  switch (f.s.AppMode) {
    case msChoose:
      if (button == DesignerButton::Done)
        ChooserDone(f);
      else if (button == DesignerButton::Cancel)
        ChooserCancel(f);
      break;
    case msChooseKind:
      if (button == DesignerButton::Done)
        KindStepDone(f);
      else if (button == DesignerButton::Cancel)
        RestartWithSavedPattern(f);
      break;
    case msDesign:
    case msDesignRepeat:
      switch (button) {
        case DesignerButton::New:
          NewDesign(f);
          break;
        case DesignerButton::Save:
          SaveDesign(f);
          break;
        case DesignerButton::Open:
          OpenDesign(f);
          break;
        case DesignerButton::Print:
          PrintDesign(f);
          break;
        case DesignerButton::Cancel:
          CancelDesign(f);
          break;
        case DesignerButton::Done:
          DesignDone(f);
          break;
      }
      break;
    default:
      break;
  }
}

void ChooseKind(TForm1& f, TExerciseKind kind) {
  f.s.KindCursor = kind;
  if (f.s.AppMode == msChooseKind) ChooseKindForExercise(f, kind);
  if (f.s.AppMode == msDesign) ChooseDesignKind(f, kind);
}

void sh_EndeMouseUp(TForm1& f, Shape& sender) {
  PressMainButton(f, static_cast<MainButton>(sender.Tag));
}

void sh_EFertigMouseUp(TForm1& f, Shape& sender) {
  PressDesignerButton(f, static_cast<DesignerButton>(sender.Tag));
}

void sh_aa1MouseUp(TForm1& f, Shape& sender) {
  if (IsValidKind(sender.Tag)) ChooseKind(f, static_cast<TExerciseKind>(sender.Tag));
}

void sh_SGemaltMouseDown(TForm1& f, MouseButton button, int X, int Y) {
  AppState& s = f.s;
  const TGeometry& g = s.Geo;
  if (InsideGrid(g, X, Y)) {
    // The start screen's grid leads to the chooser.
    if (s.AppMode == msStart)
      OpenChooser(f);
    else if (button == MouseButton::Right)
      TakeColourFromPainting(f, X / g.CellW, Y / g.CellH);
    else
      PaintCell(f, X / g.CellW, Y / g.CellH);
  }
  s.LastDragPoint = std::make_pair(X, Y);
}

void sh_SGemaltMouseMove(TForm1& f, int X, int Y) {
  DragPaintTo(f, X, Y);
}

void sh_SGemaltMouseUp(TForm1& f) {
  EndPaintStroke(f);
}

void sh_VorlageMouseDown(TForm1& f, MouseButton button, int X, int Y) {
  const TGeometry& g = f.s.Geo;
  if (f.s.AppMode >= msDesign)
    DesignerTemplateDown(f, button, X, Y);
  else if (InsideGrid(g, X, Y))
    TakeColourFromTemplate(f, X / g.CellW, Y / g.CellH);
}

void sh_VorlageMouseMove(TForm1& f, int X, int Y) {
  if (f.s.AppMode >= msDesign) DesignerTemplateMove(f, X, Y);
}

void sh_VorlageMouseUp(TForm1& f) {
  f.s.DragPainting = false;
  f.s.LastDragPoint.reset();
  // In the chooser the preview on the left is the pattern chosen: a click on it is Done.
  if (f.s.AppMode == msChoose) ChooserDone(f);
}

void sh_malkastenMouseUp(TForm1& f, int X, int Y) {
  TakePaletteColour(f, PaletteIndexAt(X, Y));
}

void sh_LFarbeMouseUp(TForm1& f) {
  TakeEmptyColour(f);
}

void sh_wFarbenMouseUp(TForm1& f) {
  ChooseColourInDialog(f);
}

void sh_pipetteMouseUp(TForm1& f) {
  ArmPipette(f);
}

void Timer1Timer(TForm1& f) {
  TickClock(f);
}

void sb_ColsChange(TForm1& f) {
  ResizeDesign(f, f.sb_Cols.Position());
}

void sb_wdhChange(TForm1& f) {
  SetRepeatWidth(f, f.sb_wdh.Position());
}

void FileListBox1Change(TForm1& f) {
  PreviewSelectedPattern(f);
}

void FileListBox1DblClick(TForm1& f) {
  // The list is shown in the chooser only: a double click on a name is Done.
  if (f.s.AppMode == msChoose) ChooserDone(f);
}

namespace {

std::optional<CursorMove> CursorMoveOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return CursorMove::Left;
    case Qt::Key_Right:
      return CursorMove::Right;
    case Qt::Key_Up:
      return CursorMove::Up;
    case Qt::Key_Down:
      return CursorMove::Down;
    case Qt::Key_Home:
      return CursorMove::RowStart;
    case Qt::Key_End:
      return CursorMove::RowEnd;
    default:
      return std::nullopt;
  }
}

bool IsPressKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

// Enter or Space on a cell of the painting grid: a left press on it and the release.
void PressPaintCell(TForm1& f, TCellCursor at) {
  if (f.s.AppMode == msStart) {
    OpenChooser(f);
    return;
  }
  PaintCell(f, at.c, at.r);
  EndPaintStroke(f);
}

// Enter or Space on a cell of the template: a left press on it and the release.
void PressTemplateCell(TForm1& f, TCellCursor at) {
  if (f.s.AppMode >= msDesign) {
    if (f.s.PipetteArmed)
      TakeDesignColour(f, at.c, at.r);
    else
      DrawDesignCell(f, at.c, at.r);
    f.s.DragPainting = false;
    f.s.LastDragPoint.reset();
    return;
  }
  TakeColourFromTemplate(f, at.c, at.r);
  if (f.s.AppMode == msChoose) ChooserDone(f);
}

bool PressButtonAt(TForm1& f, FocusPlace place) {
  const Shape* button = FocusButton(f, place);
  if (!button) return false;
  // The eight main buttons come first among the focus places, the designer's after them; each
  // shape's Tag says which of its row it is.
  if (place <= FocusPlace::Help)
    PressMainButton(f, static_cast<MainButton>(button->Tag));
  else
    PressDesignerButton(f, static_cast<DesignerButton>(button->Tag));
  return true;
}

namespace {

// A kind chosen by a key on the kind pictures or by its number: in the kind step the choice is
// made, and the frame goes on to Fertig, which starts the exercise.
void ChooseKindByKey(TForm1& f, TExerciseKind kind) {
  ChooseKind(f, kind);
  if (f.s.AppMode == msChooseKind)
    FocusOn(f, FocusPlace::Done);
  else
    FocusOn(f, FocusPlace::KindPictures);
}

// The letters of the buttons a child uses most, where they are shown: the first letter of the
// caption, none shared by two buttons of a screen. Ende, Entwerfen and the designer's buttons
// have none: they end or leave the exercise, and Escape is Abbruch already.
std::optional<FocusPlace> ButtonOfLetter(int key) {
  switch (key) {
    case Qt::Key_O:
      return FocusPlace::Open;  // Öffnen
    case Qt::Key_L:
      return FocusPlace::Help;  // Lösung zeigen, Lösung verstecken
    case Qt::Key_D:
      return FocusPlace::Print;  // Drucken
    case Qt::Key_F:
      return FocusPlace::Done;  // Fertig
    default:
      return std::nullopt;
  }
}

// A key on the place that has the focus, as a click or a press there does; true when used.
bool KeyOnFocus(TForm1& f, int key) {
  AppState& s = f.s;
  const std::optional<CursorMove> move = CursorMoveOf(key);
  const bool press = IsPressKey(key);
  // The finished sheet stays until the child moves the frame on purpose.
  if (press && !FocusTakesPresses(f)) return true;
  if (FocusButton(f, s.Focus)) return press && PressButtonAt(f, s.Focus);
  switch (s.Focus) {
    case FocusPlace::Template:
    case FocusPlace::PaintGrid: {
      TCellCursor& cursor = s.Focus == FocusPlace::Template ? s.TemplateCursor : s.PaintCursor;
      if (move) cursor = MoveCellCursor(cursor, *move, CursorColumns(f), CursorRows(f));
      if (press && s.Focus == FocusPlace::Template) PressTemplateCell(f, cursor);
      if (press && s.Focus == FocusPlace::PaintGrid) PressPaintCell(f, cursor);
      return move || press;
    }
    case FocusPlace::FileList:
      // Enter on the list is a double click on the entry selected; its other keys are its own.
      if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
      if (f.FileListBox1.ItemIndex() >= 0) ChooserDone(f);
      return true;
    case FocusPlace::KindPictures: {
      // The kind step shows the six in a row, the designer's panel in two rows of three.
      const int columns = s.AppMode == msChooseKind ? 6 : 3;
      if (move)
        ChooseKind(
            f, static_cast<TExerciseKind>(1 + MoveInBlock(s.KindCursor - 1, *move, columns, 6)));
      if (press) ChooseKindByKey(f, static_cast<TExerciseKind>(s.KindCursor));
      return move || press;
    }
    case FocusPlace::Swatches:
      if (move)
        s.SwatchCursor =
            1 + MoveInBlock(s.SwatchCursor - 1, *move, SwatchColumns, SwatchColumns * SwatchRows);
      if (press) TakePaletteColour(f, s.SwatchCursor);
      return move || press;
    case FocusPlace::EmptyColour:
      if (press) TakeEmptyColour(f);
      return press;
    case FocusPlace::ColourDialog:
      if (press) ChooseColourInDialog(f);
      return press;
    case FocusPlace::Pipette:
      if (press) ArmPipette(f);
      return press;
    case FocusPlace::SizeBar:
    case FocusPlace::RepeatBar: {
      // Left lowers, Right raises, as the bar's arrows at its ends do (the bar's own keys go
      // the other way round); the bar's change is the operation a drag of it calls.
      ScrollBar& bar = s.Focus == FocusPlace::SizeBar ? f.sb_Cols : f.sb_wdh;
      if (key == Qt::Key_Left || key == Qt::Key_Right)
        bar.SetPosition(bar.Position() + (key == Qt::Key_Right ? 1 : -1));
      else if (key == Qt::Key_Home || key == Qt::Key_End)
        bar.SetPosition(key == Qt::Key_End ? bar.Max() : bar.Min());
      else
        return false;
      return true;
    }
    default:
      return false;
  }
}

// The keys that stand for a thing of the screen wherever the focus is: a button's letter, which
// takes the frame to it and presses it, and the kinds' numbers where the kind pictures choose.
// While the chooser's list has the focus, its letters are its own: they find a name.
bool KeyOnShownScreen(TForm1& f, int key) {
  const std::vector<FocusPlace> order = FocusOrderOf(f);
  const auto shown = [&order](FocusPlace place) {
    return std::find(order.begin(), order.end(), place) != order.end();
  };
  if (key >= Qt::Key_1 && key <= Qt::Key_6 && shown(FocusPlace::KindPictures)) {
    ChooseKindByKey(f, static_cast<TExerciseKind>(ekCopy + (key - Qt::Key_1)));
    return true;
  }
  const std::optional<FocusPlace> button = ButtonOfLetter(key);
  if (!button || !shown(*button) || f.s.Focus == FocusPlace::FileList) return false;
  FocusOn(f, *button);
  return KeyOnFocus(f, Qt::Key_Return);
}

// The keyboard's road reaches the chooser, its focus on the list: the pattern shown before is
// selected there, or else the first, and previewed, so that the arrows go on from a name the child
// sees and Enter goes on at once.
void SelectInChooserOnArrival(TForm1& f) {
  const AppState& s = f.s;
  FileList& list = f.FileListBox1;
  if (s.Focus != FocusPlace::FileList || list.ItemIndex() >= 0 || list.Items().isEmpty()) return;
  list.SetItemIndex(std::max(0, static_cast<int>(list.Items().indexOf(s.SavedPatternName))));
}

}  // namespace

void FormPointerPress(TForm1& f) {
  HideFocusFrame(f);
}

bool FormKeyDown(TForm1& f, int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_F2) {
    ToggleColourMarks(f);
    return true;
  }
  // Escape is the "Abbruch" button where one is shown, and nothing elsewhere: a child who leans
  // on the keyboard must not end anything.
  if (key == Qt::Key_Escape) {
    if (f.sh_EEsc.Visible()) PressDesignerButton(f, DesignerButton::Cancel);
    ShowFocus(f);
    return true;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    MoveFocus(f, key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier));
    return true;
  }
  // The other keys act on the place that has the focus, and only while its frame shows which:
  // a key pressed by chance does nothing.
  if (!f.s.FocusShown) return false;
  if (!FocusOnScreen(f)) return false;
  const TAppMode before = f.s.AppMode;
  const bool used = KeyOnShownScreen(f, key) || KeyOnFocus(f, key);
  if (f.s.AppMode == msChoose && before != msChoose) SelectInChooserOnArrival(f);
  ShowFocus(f);
  return used;
}
