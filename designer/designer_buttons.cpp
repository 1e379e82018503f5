#include "designer/designer_buttons.h"

#include "app/main_form.h"
#include "app/sound.h"
#include "designer/blank_template.h"
#include "designer/design_screen.h"
#include "designer/repeat_screen.h"
#include "exercise/exercise_steps.h"
#include "exercise/solution.h"
#include "pattern/chooser.h"
#include "pattern/kind_step.h"
#include "pattern/pattern_files.h"
#include "print/print_sheet.h"
#include "screen/composition.h"
#include "screen/screens.h"

namespace {

enum DesignerTag { kNew = 1, kSave = 2, kOpen = 3, kPrint = 4, kCancel = 5, kDone = 6 };

MsgButton AskToSave(TForm1& f) {
  return f.dialogs.Message(MsgKind::Warning,
                           QStringLiteral("Muster noch nicht gespeichert!\r\rMuster speichern?"),
                           {MsgButton::Yes, MsgButton::No, MsgButton::Abort});
}

// An empty design would give an exercise that is finished before the child starts: it is not
// written, and the user is told why.
bool DesignCanBeSaved(TForm1& f) {
  if (!IsPatternEmpty(f)) return true;
  f.dialogs.Message(MsgKind::Plain,
                    QString::fromUtf8("Das Muster ist noch leer!\r\rMale zuerst ein Muster, "
                                      "dann kannst du es speichern."),
                    {MsgButton::Ok});
  return false;
}

// Writes the design. The colour the user draws with stays: the write prepares the exercise and
// would otherwise make the pattern's first colour the paint colour behind the user's back.
void WriteDesign(TForm1& f, const QString& path, bool askBeforeOverwrite) {
  const TColor paintColor = f.s.PaintColor;
  WritePatternFile(f, path, askBeforeOverwrite);
  f.s.PaintColor = paintColor;
}

// Keeps the design to return to as a write would store it, its counts taken from the grid that
// is shown, so that going back to it restores the size the user saw.
void KeepDesignToReturnTo(AppState& s) {
  KeepPatternToReturnTo(s);
  TPatternRecord& p = s.SavedPattern;
  const bool motifShown = s.AppMode == msDesign && p.Kind == ekContinue;
  p.Columns = motifShown ? ContinueWidth(s.Geo.ColCount) : s.Geo.ColCount;
  p.Rows = s.Geo.RowCount;
}

void Save(TForm1& f) {
  AppState& s = f.s;
  if (!DesignCanBeSaved(f)) return;
  if (s.Pattern.Kind == ekContinue && s.AppMode == msDesign) {
    s.ExerciseKind = ekContinue;
    s.Pattern.Rows = s.Geo.RowCount;
    s.Pattern.Columns = ContinueWidth(s.Geo.ColCount);
    s.AppMode = msDesignRepeat;
    f.sb_Cols.Hide();
    WaitWithMessages(50);
    ShowRepeatScreen(f);
    f.CopyAllToWindow();
    return;
  }
  if (s.Pattern.Kind == 0) s.Pattern.Kind = ekCopy;
  f.SaveDialog1.filterIndex = s.Pattern.Kind + 1;
  if (f.dialogs.SaveFile(f.SaveDialog1)) WriteDesign(f, f.SaveDialog1.fileName, true);
}

void NewPattern(TForm1& f) {
  AppState& s = f.s;
  if (s.UnsavedChanges) {
    switch (AskToSave(f)) {
      case MsgButton::Yes:
        KeepDesignToReturnTo(s);
        Save(f);
        return;
      case MsgButton::No:
        s.UnsavedChanges = false;
        NewPattern(f);
        return;
      default:
        return;
    }
  }
  ClearPattern(s.Pattern);
  DrawBlankTemplate(f);
  s.PatternName.clear();
  DrawPatternTemplate(f);
  f.CopyAllToWindow();
  f.SaveDialog1.fileName.clear();
}

void OpenDesign(TForm1& f) {
  if (!f.dialogs.OpenFile(f.OpenDialog1)) return;
  const QString path = f.OpenDialog1.fileName;
  LoadPatternFile(f, path, path, LoadSource::Designer);
}

void BackToDrawing(TForm1& f) {
  AppState& s = f.s;
  f.EraseAllFromBackground();
  if (s.ExerciseKind == ekContinue) {
    s.Geo.ColCount = MotifWidth(s.Geo.ColCount);
    s.Pattern.Columns = s.Geo.ColCount;
  }
  s.AppMode = msDesign;
  ShowDesignScreen(f);
  s.UnsavedChanges = true;
  DrawPatternTemplate(f);
  f.CopyAllToWindow();
  PlayBeep(f);
}

void Cancel(TForm1& f) {
  if (f.s.AppMode == msDesignRepeat)
    BackToDrawing(f);
  else
    RestartWithSavedPattern(f);
}

void Done(TForm1& f) {
  AppState& s = f.s;
  if (s.UnsavedChanges && !f.SaveDialog1.fileName.isEmpty()) {
    // A continue design is written with its stored width, as the repeat step writes it.
    const bool motifShown = s.Pattern.Kind == ekContinue && s.AppMode == msDesign;
    if (motifShown) s.Geo.ColCount = ContinueWidth(s.Geo.ColCount);
    if (DesignCanBeSaved(f)) WriteDesign(f, f.SaveDialog1.fileName, false);
    if (s.UnsavedChanges) {
      if (motifShown) s.Geo.ColCount = MotifWidth(s.Geo.ColCount);
      return;
    }
    Cancel(f);
  } else if (s.UnsavedChanges) {
    switch (AskToSave(f)) {
      case MsgButton::Yes:
        KeepDesignToReturnTo(s);
        Save(f);
        Cancel(f);
        return;
      case MsgButton::No:
        Cancel(f);
        return;
      default:
        return;
    }
  } else {
    Cancel(f);
    if (IsPatternEmpty(f)) WaitWithMessages(100);
  }
}

void DesignerButton(TForm1& f, int tag) {
  switch (tag) {
    case kNew:
      if (f.s.AppMode == msDesign) NewPattern(f);
      break;
    case kSave:
      Save(f);
      break;
    case kOpen:
      if (f.s.AppMode == msDesign) OpenDesign(f);
      break;
    case kPrint:
      if (f.s.AppMode == msDesign) PrintSheet(f);
      break;
    case kCancel:
      Cancel(f);
      break;
    case kDone:
      Done(f);
      break;
    default:
      break;
  }
}

}  // namespace

void sh_EFertigMouseUp(TForm1& f, Shape& sender) {
  switch (f.s.AppMode) {
    case msChoose:
      if (sender.Tag == kDone) ChooserDone(f);
      if (sender.Tag == kCancel) ChooserCancel(f);
      break;
    case msChooseKind:
      if (sender.Tag == kDone) KindStepDone(f);
      if (sender.Tag == kCancel) RestartWithSavedPattern(f);
      break;
    case msDesign:
    case msDesignRepeat:
      DesignerButton(f, sender.Tag);
      break;
    default:
      break;
  }
}
