#include "pattern/chooser.h"

#include "core/screen_layout.h"
#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "pattern/pattern_files.h"
#include "pattern/slow_folder.h"
#include "screen/button_rows.h"
#include "screen/composition.h"
#include "screen/counters.h"
#include "screen/icons.h"
#include "screen/screens.h"

namespace {

// The motif's coloured cells come back into the painting grid; what the child painted beside
// them stays. (Pre-filling the whole working area would wipe the continued part, as the
// template is empty there.)
void RefillMotif(TForm1& f) {
  AppState& s = f.s;
  const int rows = WorkingRows(s.Geo.RowCount);
  const int columns = PrefillColumns(s.Pattern, s.Geo.ColCount, rows);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const TColor cell = s.Pattern.Cells[CellIndex(c, r)];
      if (cell != EmptyColor) s.PaintGrid[CellIndex(c, r)] = cell;
    }
}

}  // namespace

void OpenChooser(TForm1& f) {
  HideKindFrames(f);
  KeepPatternToReturnTo(f.s);
  // The list lies where an 11 x 11 painting grid lies. A grid it does not cover (a continue
  // exercise's wide grid) would stand beside it with its frame and its counters: the screen
  // above the status band is cleared, and the chooser's preview fills it.
  const TGeometry& g = f.s.Geo;
  if (PaintGridRect(f) != f.FileListBox1.Bounds()) {
    const QRect aboveStatus(0, 0, g.W, g.H - 135);
    f.EraseFromBackground(aboveStatus);
    f.CopyToWindow(aboveStatus);
  }
  f.s.AppMode = msChoose;
  ShowChooser(f);
  // A folder that does not answer gives an empty list: Abbruch leads on.
  f.FileListBox1.SetFolder(f.s.PatternFolder, ListPatternFolder(f).value_or(QStringList()));
  f.FileListBox1.Show();
}

void ShowChooser(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  ShowTemplateShapeAlone(f);
  ShowButtonRow(f, ButtonRow::Chooser);
  const QRect buttonRow(0, g.H - 100, g.W, 80);
  f.EraseFromBackground(buttonRow);
  DrawIcon(f, ToBuffer, Icon::Cancel);
  DrawIcon(f, ToBuffer, Icon::Done);
  WriteSmallText(f, g.EscLeft, g.CaptionTop, QStringLiteral("Abbruch"));
  WriteSmallText(f, g.OkLeft + 20, g.CaptionTop, QStringLiteral("Fertig"));
  // The small mascot in the row's corner, which the erased strip cut in half, stands whole again;
  // and the row is brought to the window at once, with the mascot's hat above it: a caption of
  // the screen before that reaches beyond its button's clickable area would otherwise stay there,
  // and the hat would be missing after a screen without the mascot.
  DrawIcon(f, ToBuffer, Icon::SmallMascot);
  f.CopyToWindow(buttonRow.united(IconSpec(f.s, Icon::SmallMascot).rect));
  ShowStatus(f, QString::fromUtf8("         Wähle ein Muster und klicke auf FERTIG!"));
}

void PreviewSelectedPattern(TForm1& f) {
  // Only the chooser's own list changes the pattern: a selection that moves at any other time
  // (a key that reached the hidden list) must not swap the exercise.
  if (!f.Form.isVisible() || f.s.AppMode != msChoose) return;
  const QString name = f.FileListBox1.SelectedName();
  if (name.isEmpty()) return;
  if (!LoadPatternFile(f, f.s.PatternFolder + name, name, LoadSource::Chooser)) return;
  DrawPatternTemplate(f);
  const TGeometry& g = f.s.Geo;
  f.CopyToWindow(QRect(0, 0, g.W, g.H - 130));
}

void ChooserDone(TForm1& f) {
  AppState& s = f.s;
  if (f.FileListBox1.ItemIndex() < 0) {
    f.dialogs.Message(MsgKind::Plain,
                      QString::fromUtf8("Du hast noch kein Muster\raus der Liste gewählt!"),
                      {MsgButton::Ok});
    return;
  }
  f.FileListBox1.Hide();
  // The painting area under the list may still show another screen's grid (another size, or
  // a continue exercise's wide grid): it is drawn anew for the chosen pattern's places, with
  // the counters that stood on it.
  LayOutButtonRow(s.Geo, msChooseKind);
  const TGeometry& g = s.Geo;
  const QRect rightHalf(g.W / 2, 0, g.W - g.W / 2, g.H - 135);
  f.EraseFromBackground(rightHalf);
  DrawPaintFrame(f.ScreenBuffer, g);
  if (!IsPatternEmpty(s.SavedPattern, s.SavedPattern.Columns, s.SavedPattern.Rows))
    DrawCounters(f.ScreenBuffer, f.s);
  DrawKindBar(f);
  HighlightKindFrame(f);
  ComputeSolution(f, s.ExerciseKind);
  ShowSolutionInPaintGrid(f);
  // Beside the list's place the window may still show the frame of another size.
  f.CopyToWindow(rightHalf);
  ShowStatus(
      f, QString::fromUtf8("         Lege fest, wie du das Muster malst. Klicke dann auf FERTIG!"));
  s.AppMode = msChooseKind;
}

void ChooserCancel(TForm1& f) {
  AppState& s = f.s;
  TakeBackSavedPattern(s);
  s.ExerciseKind = KindOrCopy(s.Pattern.Kind);
  // The pattern is tested with its own counts: those of the last preview could leave all of
  // its colours outside and end the program although there is a pattern to return to.
  if (IsPatternEmpty(s.Pattern, s.Pattern.Columns, s.Pattern.Rows)) {
    s.AppMode = msStart;
    ComposeScreen(f);
    f.RequestEnd();
  } else {
    s.AppMode = s.ExerciseFinished ? msDone : msPainting;
    ComposeScreen(f);
    ComputeSolution(f, s.ExerciseKind);
    if (s.ExerciseKind == ekContinue) RefillMotif(f);
    RedrawPaintGrid(f);
  }
  f.FileListBox1.Hide();
  HideKindFrames(f);
  f.CopyAllToWindow();
}
