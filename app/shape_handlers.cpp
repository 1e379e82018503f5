#include "app/shape_handlers.h"

#include "app/colour_marks_switch.h"
#include "app/main_buttons.h"
#include "core/palette.h"
#include "designer/blank_template.h"
#include "designer/design_screen.h"
#include "designer/designer_buttons.h"
#include "designer/paint_box.h"
#include "designer/repeat_screen.h"
#include "designer/template_drawing.h"
#include "exercise/exercise_actions.h"
#include "exercise/exercise_steps.h"
#include "exercise/painting.h"
#include "form/main_form.h"
#include "pattern/chooser.h"
#include "pattern/kind_step.h"
#include "print/print_sheet.h"
#include "screen/screens.h"

void sh_EndeMouseUp(TForm1& f, Shape& sender) {
  switch (static_cast<MainButton>(sender.Tag)) {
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
      else
        FormPaint(f);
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

void sh_EFertigMouseUp(TForm1& f, Shape& sender) {
  const auto button = static_cast<DesignerButton>(sender.Tag);
  switch (f.s.AppMode) {
    case msChoose:
      if (button == DesignerButton::Done) ChooserDone(f);
      if (button == DesignerButton::Cancel) ChooserCancel(f);
      break;
    case msChooseKind:
      if (button == DesignerButton::Done) KindStepDone(f);
      if (button == DesignerButton::Cancel) RestartWithSavedPattern(f);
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

void sh_aa1MouseUp(TForm1& f, Shape& sender) {
  if (!IsValidKind(sender.Tag)) return;
  const auto kind = static_cast<TExerciseKind>(sender.Tag);
  if (f.s.AppMode == msChooseKind) ChooseKindForExercise(f, kind);
  if (f.s.AppMode == msDesign) ChooseDesignKind(f, kind);
}

void sh_SGemaltMouseDown(TForm1& f, MouseButton button, int X, int Y) {
  AppState& s = f.s;
  const TGeometry& g = s.Geo;
  if (InsideGrid(g, X, Y)) {
    // The start screen without a pattern: the grid leads to the chooser.
    if (s.AppMode == msStart && IsPatternEmpty(f))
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

bool FormKeyDown(TForm1& f, int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_F2) {
    ToggleColourMarks(f);
    return true;
  }
  // Escape is the "Abbruch" button where one is shown, and nothing elsewhere: a child who leans
  // on the keyboard must not end anything.
  if (key == Qt::Key_Escape) {
    if (f.sh_EEsc.Visible()) sh_EFertigMouseUp(f, f.sh_EEsc);
    return true;
  }
  return false;
}
