#include "screen/screens.h"

#include <QCoreApplication>

#include "core/kinds.h"
#include "core/screen_layout.h"
#include "core/solution.h"
#include "form/app_state.h"
#include "platform/canvas.h"
#include "screen/captions.h"
#include "screen/colour_mark.h"
#include "screen/counters.h"
#include "screen/design_screens.h"
#include "screen/drawing.h"
#include "screen/grids.h"
#include "screen/icons.h"
#include "screen/status_line.h"

const char* const AuthorCredit =
    QT_TRANSLATE_NOOP("Screens", "Ein Malspiel der Zimbalu-Werkstatt, 2026");

namespace {

struct Screen {
  Canvas& c;
  const AppState& s;
  const ScreenArt& art;
  const TGeometry& g;

  void Icon(::Icon icon) const { DrawIcon(c, art, s, icon); }
  // A caption of screen/captions.h, translated.
  void Caption(int x, const char* caption) const {
    CaptionCentredAsGerman(x, caption, ShownCaption(caption));
  }
  // A kind's caption of core/kinds.h, translated.
  void KindCaption(int x, const char* caption) const {
    CaptionCentredAsGerman(x, caption, QCoreApplication::translate("Kinds", caption));
  }
  // The captions' places were set for the German words, which start at x. A word of another
  // language, shorter or longer, has its middle where the German word has it, under its button.
  void CaptionCentredAsGerman(int x, const char* german, const QString& shown) const {
    const QString source = QString::fromUtf8(german);
    if (shown != source) x += (TextWidth10(c, source) - TextWidth10(c, shown)) / 2;
    WriteSmallText(c, x, g.CaptionTop, shown);
  }
};

void DrawSoundButton(const Screen& d) {
  if (!SoundButtonShown(d.s)) return;
  d.Icon(d.s.SoundOn ? Icon::SoundOn : Icon::SoundOff);
  d.Caption(d.g.SoundLeft, kCaptionSound);
}

// The end and open buttons, as the start and done screens have them.
void DrawEndAndOpen(const Screen& d) {
  d.Icon(Icon::End);
  d.Caption(d.g.W - 90, kCaptionEnd);
  d.Icon(Icon::Open);
  d.Caption(d.g.OpenLeft + 5, kCaptionOpen);
}

void DrawDesignButton(const Screen& d) {
  if (!DesignButtonShown(d.s)) return;
  d.Icon(Icon::Design);
  d.Caption(d.g.W - 200, kCaptionDesign);
}

// The chooser's and the kind step's way on and back.
void DrawCancelAndDone(const Screen& d) {
  d.Icon(Icon::Cancel);
  d.Icon(Icon::Done);
  d.Caption(d.g.EscLeft, kCaptionCancel);
  d.Caption(d.g.OkLeft + 20, kCaptionDone);
}

// The welcome of a screen without a pattern: the large mascot, the title and the makers.
void DrawWelcome(const Screen& d) {
  d.Icon(Icon::Mascot);
  d.c.brush.style = BrushStyle::Clear;
  d.c.font = Font{QStringLiteral("Arial"), 20};
  d.c.TextOut(d.g.W / 4 - 160, d.g.GridTop - 30,
              QCoreApplication::translate("Program", "Malen mit Zimbalu"));
  WriteText(d.c, d.g.W / 4 - 160, 120, QCoreApplication::translate("Screens", AuthorCredit));
}

void DrawTemplate(const Screen& d) {
  DrawNameLine(d.c, d.s);
  if (TemplateShown(d.s)) DrawTemplateCells(d.c, d.s);
}

// The framed painting grid with the cells it shows: the child's painting, or the solution
// while it is shown.
void DrawPaintArea(const Screen& d, const TGrid& cells) {
  DrawPaintFrame(d.c, d.g);
  DrawGridCells(d.c, d.g.PaintLeft, d.g.PaintTop, d.g, cells, ShownColourMarks(d.s));
}

const TGrid& PaintingShown(const AppState& s) {
  return s.SolutionShown ? s.SolutionGrid : s.Exercise.PaintGrid;
}

void DrawKindIcon(const Screen& d, bool done) {
  if (!IsValidKind(d.s.ExerciseKind)) return;
  d.Icon(KindIcon(d.s.ExerciseKind));
  const KindTexts& texts = TextsOf(d.s.ExerciseKind);
  d.KindCaption(d.g.KindIconLeft[1] + (done ? texts.doneOffset : texts.paintingOffset),
                done ? texts.doneCaption : texts.paintingCaption);
}

void DrawStart(const Screen& d) {
  DrawSoundButton(d);
  DrawPaintArea(d, d.s.Exercise.PaintGrid);
  DrawEndAndOpen(d);
  DrawDesignButton(d);
  DrawWelcome(d);
}

void DrawPainting(const Screen& d) {
  const TGeometry& g = d.g;
  DrawSoundButton(d);
  DrawPaintArea(d, PaintingShown(d.s));
  d.Icon(Icon::Help);
  d.Caption(g.HelpLeft, d.s.SolutionShown ? kCaptionHideSolution : kCaptionShowSolution);
  d.Icon(Icon::CancelOrAgain);
  d.Caption(g.EndLeft, kCaptionStopExercise);
  DrawCell(d.c, PaintColorSwatchRect(g), d.s.PaintColor, ShownColourMarks(d.s));
  WriteTextRight(d.c, PaintColorLabelEnd(g), g.CounterTop, ShownCaption(kLabelPaintColour));
  DrawKindIcon(d, false);
  DrawCounters(d.c, d.s);
  d.Icon(Icon::SmallMascot);
  DrawTemplate(d);
}

void DrawDone(const Screen& d) {
  const TGeometry& g = d.g;
  DrawSoundButton(d);
  DrawPaintArea(d, d.s.Exercise.PaintGrid);
  DrawEndAndOpen(d);
  d.Icon(Icon::CancelOrAgain);
  d.Caption(g.DeleteLeft - 10, kCaptionAgain);
  DrawDesignButton(d);
  if (PrintButtonShown(d.s)) {
    d.Icon(Icon::Print);
    d.Caption(g.PrinterLeft, kCaptionPrint);
  }
  DrawKindIcon(d, true);
  DrawCounters(d.c, d.s);
  d.Icon(Icon::SmallMascot);
  DrawTemplate(d);
}

void DrawChooser(const Screen& d) {
  DrawSoundButton(d);
  d.Icon(Icon::SmallMascot);
  DrawCancelAndDone(d);
  // The list lies over the painting grid's place of an 11 x 11 pattern, in its frame.
  const TGeometry list = ChooserListLayout(d.g);
  DrawPaintFrame(d.c, list);
  DrawGridCells(d.c, list.PaintLeft, list.PaintTop, list, EmptyGrid(), {});
  if (d.s.ChooserPreview)
    DrawTemplate(d);
  else
    DrawWelcome(d);
}

void DrawKindStep(const Screen& d) {
  DrawSoundButton(d);
  d.Icon(Icon::SmallMascot);
  for (int k = 1; k <= 6; ++k) {
    const KindTexts& texts = TextsOf(TExerciseKind(k));
    d.KindCaption(d.g.KindIconLeft[k] + texts.pictureCaptionOffset, texts.barCaption);
  }
  for (int k = 1; k <= 6; ++k) d.Icon(KindIcon(TExerciseKind(k)));
  DrawCancelAndDone(d);
  DrawTemplate(d);
  // The painting grid shows what the child will have painted in the kind chosen.
  DrawPaintArea(d, d.s.SolutionGrid);
}

void DrawRepeatStep(const Screen& d) {
  d.Icon(Icon::Save);
  d.Icon(Icon::Cancel);
  d.Icon(Icon::Done);
  d.Caption(d.g.SaveLeft, kCaptionSave);
  d.Caption(d.g.EscLeft, kCaptionCancel);
  d.Caption(d.g.OkLeft + 20, kCaptionDone);
  // The painting grid shows the pattern continued with the motif's width.
  DrawPaintArea(d, d.s.SolutionGrid);
  WriteText(d.c, d.g.TemplateLeft, d.g.H - 130, RepeatLine(d.s));
}

}  // namespace

bool TemplateShown(const AppState& s) {
  switch (s.AppMode) {
    case msPainting:
    case msDone:
      return s.ExerciseKind != ekContinue;
    case msChoose:
      return s.ChooserPreview;
    case msChooseKind:
    case msDesign:
      return true;
    case msStart:
    case msDesignRepeat:
      break;
  }
  return false;
}

bool SoundButtonShown(const AppState& s) {
  if (s.AppMode >= msDesign || !s.School.SoundSwitch) return false;
  return s.AppMode != msChooseKind || s.Geo.KindIconLeft[1] >= s.Geo.SoundLeft + kSoundButtonWidth;
}

bool DesignButtonShown(const AppState& s) {
  return (s.AppMode == msStart || s.AppMode == msDone) && s.Teacher;
}

bool PrintButtonShown(const AppState& s) {
  return s.AppMode == msDone && SheetReady(s.Exercise) && (s.Teacher || s.School.PupilsPrint);
}

void DrawScreen(Canvas& c, const AppState& s, const ScreenArt& art) {
  const Screen d{c, s, art, s.Geo};
  art.background.DrawOn(c, c.Clipped(art.background.Rect()));
  switch (s.AppMode) {
    case msStart:
      DrawStart(d);
      break;
    case msPainting:
      DrawPainting(d);
      break;
    case msDone:
      DrawDone(d);
      break;
    case msChoose:
      DrawChooser(d);
      break;
    case msChooseKind:
      DrawKindStep(d);
      break;
    case msDesign:
      DrawDesignScreen(c, s, art);
      break;
    case msDesignRepeat:
      DrawRepeatStep(d);
      break;
  }
  // The screens outside the designer have a status line; the designer's use its band.
  if (s.AppMode < msDesign && !c.Clipped(StatusBand(s.Geo)).isEmpty())
    DrawStatusLine(c, art, s.Geo, StatusLine(s));
}
