#include "app/main_buttons.h"

#include "app/main_form.h"
#include "app/sound.h"
#include "designer/design_screen.h"
#include "designer/designer_buttons.h"
#include "exercise/exercise_steps.h"
#include "exercise/solution.h"
#include "pattern/chooser.h"
#include "pattern/kind_step.h"
#include "print/print_sheet.h"
#include "screen/composition.h"
#include "screen/screens.h"

namespace {

// Brings the child's painting back after the solution was shown.
void HideSolution(TForm1& f) {
  DrawPaintArea(f);
  RedrawPaintGrid(f);
  f.s.SolutionShown = false;
}

void CancelOrAgain(TForm1& f) {
  AppState& s = f.s;
  if (s.SolutionShown) {
    HideSolution(f);
    f.CopyToWindow(PaintGridRect(f));
  }
  if (s.AppMode == msPainting) {
    s.AppMode = msDone;
    f.Timer1.Stop();
  } else if (s.AppMode == msDone) {
    PlayMusic(f, QStringLiteral("start.mid"));
    s.AppMode = msPainting;
    ClearPaintGrid(f);
    ResetCounters(s);
    ComposeScreen(f);
    s.PaintColor = EmptyColor;
    ComputeSolution(f, s.ExerciseKind);
    ShowMotifForContinue(f);
    f.CopyAllToWindow();
  }
  FormPaint(f);
}

void AskToEnd(TForm1& f) {
  const MsgButton answer =
      f.dialogs.Message(MsgKind::Confirmation, QString::fromUtf8("Willst du wirklich\raufhören?\r"),
                        {MsgButton::Yes, MsgButton::No});
  if (answer == MsgButton::Yes) f.RequestEnd();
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
      s.Geo.ColCount = ContinueWidth(s.Geo.ColCount);
      s.Pattern.Columns = s.Geo.ColCount;
    }
  } else if (s.ExerciseKind == ekContinue) {
    s.Geo.ColCount = MotifWidth(s.Geo.ColCount);
    s.Pattern.Columns = s.Geo.ColCount;
  }
  s.ExerciseKind = next;
  s.Pattern.Kind = s.ExerciseKind;
  ComputeSolution(f, s.ExerciseKind);
  ClearPaintGrid(f);
  ComposeScreen(f);
  ShowMotifForContinue(f);
  f.CopyAllToWindow();
}

void ShowOrHideSolution(TForm1& f) {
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

}  // namespace

void sh_EndeMouseUp(TForm1& f, Shape& sender) {
  switch (sender.Tag) {
    case 1:
      ToggleSound(f);
      break;
    case 2:
      HideKindFrames(f);
      OpenChooser(f);
      break;
    case 3:
      CancelOrAgain(f);
      break;
    case 4:
      PrintSheet(f);
      break;
    case 5:
      EnterDesigner(f);
      break;
    case 6:
      AskToEnd(f);
      break;
    case 7:
      NextKind(f);
      break;
    case 8:
      ShowOrHideSolution(f);
      break;
    default:
      break;
  }
}

bool FormCloseQuery(TForm1& f) {
  if (f.EndRequested()) return true;
  if (!MayLeaveDesigner(f)) return false;
  AskToEnd(f);
  return f.EndRequested();
}
