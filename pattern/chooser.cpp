#include "pattern/chooser.h"

#include <QCoreApplication>

#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "form/end_question.h"
#include "form/main_form.h"
#include "pattern/pattern_files.h"
#include "pattern/slow_folder.h"
#include "screen/show.h"

void OpenChooser(TForm1& f) {
  AppState& s = f.s;
  KeepPatternToReturnTo(s);
  s.AppMode = msChoose;
  s.ChooserPreview = false;
  // A folder that does not answer gives an empty list: Abbruch leads on.
  f.FileListBox1.SetFolder(s.PatternFolder, ListPatternFolder(f).value_or(QStringList()));
  ShowScreen(f);
}

void PreviewSelectedPattern(TForm1& f) {
  AppState& s = f.s;
  // Only the chooser's own list changes the pattern: a selection that moves at any other time
  // (a key that reached the hidden list) must not swap the exercise.
  if (!f.Form.isVisible() || s.AppMode != msChoose) return;
  const QString name = f.FileListBox1.SelectedName();
  if (name.isEmpty()) return;
  // A file that cannot be read shows as an empty template, with the message why.
  LoadPatternFile(f, s.PatternFolder + name, name, LoadSource::Chooser);
  s.ChooserPreview = true;
  ShowScreen(f);
}

void ChooserDone(TForm1& f) {
  AppState& s = f.s;
  if (f.FileListBox1.ItemIndex() < 0) {
    f.dialogs.Message(
        MsgKind::Plain,
        QCoreApplication::translate("Patterns", "Du hast noch kein Muster\raus der Liste gewählt!"),
        {MsgButton::Ok});
    return;
  }
  s.ExerciseKind = KindOrCopy(s.Pattern.Kind);
  s.AppMode = msChooseKind;
  PrepareSolution(s);
  ShowScreen(f);
}

void ChooserCancel(TForm1& f) {
  AppState& s = f.s;
  // The pattern kept is tested with its own counts: those of the last preview could leave all
  // of its colours outside.
  const TPatternRecord& kept = s.SavedPattern;
  if (!IsPatternEmpty(kept, kept.Columns, kept.Rows)) {
    ReturnToExercise(f);
    return;
  }
  if (!AskToEnd(f)) return;
  TakeBackSavedPattern(s);
  s.AppMode = msStart;
  ShowScreen(f);
}
