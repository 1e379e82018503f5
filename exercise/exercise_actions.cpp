#include "exercise/exercise_actions.h"

#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "form/sound.h"
#include "screen/composition.h"
#include "screen/screens.h"

namespace {

// Before the delete button's step: the child's painting comes back in place of the solution.
void HideSolutionOnWindow(TForm1& f) {
  if (!f.s.SolutionShown) return;
  HideSolution(f);
  f.CopyToWindow(PaintGridRect(f));
}

}  // namespace

void CancelExercise(TForm1& f) {
  HideSolutionOnWindow(f);
  f.s.AppMode = msDone;
  f.Timer1.Stop();
  FormPaint(f);
}

void PaintAgain(TForm1& f) {
  HideSolutionOnWindow(f);
  PlayMusic(f, QStringLiteral("start.mid"));
  f.s.AppMode = msPainting;
  StartExercise(f);
  f.CopyAllToWindow();
  FormPaint(f);
}

void NextKind(TForm1& f) {
  AppState& s = f.s;
  TExerciseKind next = NextKind(s.ExerciseKind);
  if (s.ExerciseKind == ekMirror) {
    // Continuing doubles the width. A pattern wider than 21 columns would not fit the grid's
    // 41 columns then, so its continue kind is skipped and the width stays.
    if (ContinueWidth(s.Geo.ColCount) > MaxColumns) {
      next = NextKind(ekContinue);
    } else {
      WidenToContinue(s);
    }
  } else if (s.ExerciseKind == ekContinue) {
    NarrowToMotif(s);
  }
  s.ExerciseKind = next;
  s.Pattern.Kind = s.ExerciseKind;
  ComputeSolution(f, s.ExerciseKind);
  ClearPaintGrid(f);
  ComposeScreen(f);
  ShowMotifForContinue(f);
  f.CopyAllToWindow();
}

void ToggleSolution(TForm1& f) {
  AppState& s = f.s;
  const TGeometry& g = s.Geo;
  const char* caption;
  if (!s.SolutionShown) {
    s.ScratchGrid = s.PaintGrid;
    s.PaintGrid = s.SolutionGrid;
    RedrawPaintGrid(f);
    s.SolutionShown = true;
    s.PaintGrid = s.ScratchGrid;
    caption = "Lösung verstecken";
  } else {
    HideSolution(f);
    caption = "Lösung zeigen";
  }
  const QRect captionPlace(g.HelpLeft, g.CaptionTop, 120, 20);
  f.EraseFromBackground(captionPlace);
  f.CopyToWindow(captionPlace);
  WriteSmallText(f, g.HelpLeft, g.CaptionTop, QString::fromUtf8(caption));
  f.CopyToWindow(PaintGridRect(f));
}
