#include "designer/designer_buttons.h"

#include <QCoreApplication>
#include <QDir>

#include "core/solution.h"
#include "designer/repeat_screen.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "form/sound.h"
#include "pattern/kind_step.h"
#include "pattern/pattern_files.h"
#include "pattern/pattern_storage.h"
#include "print/worksheet.h"
#include "screen/show.h"

namespace {

MsgButton AskToSave(TForm1& f) {
  return f.dialogs.Message(MsgKind::Warning,
                           QCoreApplication::translate(
                               "Designer", "Muster noch nicht gespeichert!\r\rMuster speichern?"),
                           {MsgButton::Yes, MsgButton::No, MsgButton::Abort});
}

// An empty design would give an exercise that is finished before the child starts: it is not
// written, and the user is told why.
bool DesignCanBeSaved(TForm1& f) {
  if (!IsPatternEmpty(f.s)) return true;
  f.dialogs.Message(
      MsgKind::Plain,
      QCoreApplication::translate("Designer",
                                  "Das Muster ist noch leer!\r\rMale zuerst ein Muster, "
                                  "dann kannst du es speichern."),
      {MsgButton::Ok});
  return false;
}

// Keeps the design to return to as a write would store it, its counts taken from the grid that
// is shown, so that going back to it restores the size the user saw.
void KeepDesignAsWritten(AppState& s) {
  KeepDesignToReturnTo(s);
  TPatternRecord& p = s.SavedPattern;
  const bool motifShown = s.AppMode == msDesign && p.Kind == ekContinue;
  p.Columns = motifShown ? ContinueWidth(s.Geo.ColCount) : s.Geo.ColCount;
  p.Rows = s.Geo.RowCount;
}

// Changes that a write would store. An empty design has nothing to store: it cannot be saved,
// and leaving it loses nothing.
bool HasUnsavedDesign(TForm1& f) {
  return f.s.UnsavedChanges && !IsPatternEmpty(f.s);
}

// What follows a save that the question about unsaved changes led to: the step that asked is
// taken (leaving the designer), or not (a new or another pattern: the user takes the step again
// once the design is safe).
enum class AfterSaving { GoOn, Stay };

// Asks before unsaved changes are given up. True when the step that asked may go on: nothing
// was unsaved, the user chose not to save, or (AfterSaving::GoOn) the save has been written.
// False when the user aborted, cancelled the save dialog, declined an overwrite, or the write
// failed; and when a continue design went on to its repeat step, where it is saved.
bool MayGiveUpDesign(TForm1& f, AfterSaving after) {
  AppState& s = f.s;
  if (!HasUnsavedDesign(f)) return true;
  switch (AskToSave(f)) {
    case MsgButton::Yes: {
      KeepDesignAsWritten(s);
      const TAppMode mode = s.AppMode;
      SaveDesign(f);
      return after == AfterSaving::GoOn && !s.UnsavedChanges && s.AppMode == mode;
    }
    case MsgButton::No:
      // The design stays unsaved: the step that asked discards it, or, when that step does not
      // happen after all (the end question answered No), it is asked about again next time.
      return true;
    default:
      return false;
  }
}

void StartNewPattern(TForm1& f) {
  AppState& s = f.s;
  s.UnsavedChanges = false;
  ClearPattern(s.Pattern);
  s.PatternName.clear();
  f.SaveDialog1.fileName.clear();
  s.DesignFile.clear();
  ShowScreen(f);
}

// From the repeat step back to drawing the motif.
void BackToDrawing(TForm1& f) {
  AppState& s = f.s;
  if (s.ExerciseKind == ekContinue) NarrowToMotif(s);
  s.AppMode = msDesign;
  s.DesignFinishing = false;
  // What was saved on the repeat step stays saved: the flag says whether the design, with the
  // repeat width chosen there, differs from what was last written.
  ShowScreen(f);
  PlayBeep(f);
}

// Writes the design under the remembered name without a dialog. Only the file the design came
// from or was last written to is overwritten silently; any other file that exists (a name whose
// overwrite was declined, the same name with another kind's extension) is asked about first.
void WriteUnderRememberedName(TForm1& f) {
  AppState& s = f.s;
  // A continue design is written with its stored width, as the repeat step writes it.
  const bool motifShown = s.Pattern.Kind == ekContinue && s.AppMode == msDesign;
  if (motifShown) s.Geo.ColCount = ContinueWidth(s.Geo.ColCount);
  const QString& name = f.SaveDialog1.fileName;
  const QString target = PatternTargetFor(name, KindOrCopy(s.Pattern.Kind)).path;
  WritePatternFile(f, name, QDir::cleanPath(target) != QDir::cleanPath(s.DesignFile));
  if (!s.UnsavedChanges) return;
  // Not written (declined or failed): the design stays, named after its kind's file all the same.
  if (motifShown) s.Geo.ColCount = MotifWidth(s.Geo.ColCount);
  ShowScreen(f);
}

}  // namespace

void SaveDesign(TForm1& f) {
  AppState& s = f.s;
  if (!DesignCanBeSaved(f)) return;
  if (s.Pattern.Kind == ekContinue && s.AppMode == msDesign) {
    EnterRepeatStep(f);
    return;
  }
  if (s.Pattern.Kind == 0) s.Pattern.Kind = ekCopy;
  f.SaveDialog1.filterIndex = s.Pattern.Kind + 1;
  if (!f.dialogs.SaveFile(f.SaveDialog1)) return;
  WritePatternFile(f, f.SaveDialog1.fileName, true);
  // The name line names the file the design now is.
  ShowScreen(f);
}

void NewDesign(TForm1& f) {
  if (f.s.AppMode != msDesign) return;
  if (MayGiveUpDesign(f, AfterSaving::Stay)) StartNewPattern(f);
}

void OpenDesign(TForm1& f) {
  AppState& s = f.s;
  if (s.AppMode != msDesign) return;
  if (!MayGiveUpDesign(f, AfterSaving::Stay)) return;
  if (!f.dialogs.OpenFile(f.OpenDialog1)) return;
  const QString path = f.OpenDialog1.fileName;
  // What was opened is the design now, as the file holds it; the bar, brought to its size on
  // the way, changed nothing of it.
  if (OpenDesignFile(f, path)) s.UnsavedChanges = false;
}

bool OpenDesignFile(TForm1& f, const QString& path) {
  const bool read = LoadPatternFile(f, path, path, LoadSource::Designer);
  ShowScreen(f);
  if (!read) return false;
  f.SaveDialog1.fileName = path;
  f.s.DesignFile = path;
  return true;
}

void PrintDesign(TForm1& f) {
  if (f.s.AppMode != msDesign) return;
  // An empty worksheet is no sheet to paint: the teacher is told, and nothing is printed.
  if (IsPatternEmpty(f.s)) {
    f.dialogs.Message(
        MsgKind::Plain,
        QCoreApplication::translate("Designer",
                                    "Das Muster ist noch leer!\r\rMale zuerst ein Muster, "
                                    "dann kannst du es drucken."),
        {MsgButton::Ok});
    return;
  }
  PrintWorksheet(f);
}

void CancelDesign(TForm1& f) {
  if (f.s.AppMode == msDesignRepeat) {
    BackToDrawing(f);
    return;
  }
  if (MayGiveUpDesign(f, AfterSaving::GoOn)) RestartWithSavedPattern(f);
}

void DesignDone(TForm1& f) {
  AppState& s = f.s;
  if (HasUnsavedDesign(f)) {
    if (!f.SaveDialog1.fileName.isEmpty()) {
      WriteUnderRememberedName(f);
      if (s.UnsavedChanges) return;
    } else if (s.DesignFinishing) {
      // Asked on the way into the repeat step, and answered Yes: the save follows at once.
      SaveDesign(f);
      if (s.UnsavedChanges) return;
    } else {
      const TAppMode mode = s.AppMode;
      if (!MayGiveUpDesign(f, AfterSaving::GoOn)) {
        // A continue design saved by choice goes through its repeat step first; Fertig there
        // saves it and leads on to the painting.
        if (mode == msDesign && s.AppMode == msDesignRepeat) s.DesignFinishing = true;
        return;
      }
    }
  }
  // Done, from drawing as from the repeat step, leaves the designer: with the design saved, to
  // painting it.
  RestartWithSavedPattern(f);
}

bool MayLeaveDesigner(TForm1& f) {
  return f.s.AppMode < msDesign || MayGiveUpDesign(f, AfterSaving::GoOn);
}
