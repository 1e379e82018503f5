#include "designer/design_screen.h"

#include "core/screen_layout.h"
#include "core/solution.h"
#include "designer/blank_template.h"
#include "designer/paint_box.h"
#include "form/main_form.h"
#include "screen/button_rows.h"
#include "screen/composition.h"
#include "screen/icons.h"
#include "screen/screens.h"

namespace {

void ShowDesignButtons(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  ShowButtonRow(f, ButtonRow::Design);
  for (Icon icon :
       {Icon::New, Icon::Save, Icon::DesignOpen, Icon::Cancel, Icon::Done, Icon::DesignPrint})
    DrawIcon(f, ToBuffer, icon);
  WriteSmallText(f, g.NewLeft + 15, g.CaptionTop, QStringLiteral("Neu"));
  WriteSmallText(f, g.SaveLeft, g.CaptionTop, QStringLiteral("Speichern"));
  WriteSmallText(f, g.DesignOpenLeft + 5, g.CaptionTop, QString::fromUtf8("Öffnen"));
  WriteSmallText(f, g.DesignPrintLeft, g.CaptionTop, QStringLiteral("Drucken"));
  WriteSmallText(f, g.EscLeft, g.CaptionTop, QStringLiteral("Abbruch"));
  WriteSmallText(f, g.OkLeft + 20, g.CaptionTop, QStringLiteral("Fertig"));
}

}  // namespace

void EnterDesigner(TForm1& f) {
  AppState& s = f.s;
  KeepPatternToReturnTo(s);
  f.EraseAllFromBackground();
  if (s.ExerciseKind == ekContinue) NarrowToMotif(s);
  ClearPattern(s.Pattern);
  s.PatternName.clear();
  s.AppMode = msDesign;
  ShowDesignScreen(f);
  // The name line, empty until the design is saved, over the blank grid.
  DrawPatternTemplate(f);
  s.UnsavedChanges = false;
  f.CopyAllToWindow();
  f.SaveDialog1.fileName.clear();
  s.DesignFile.clear();
}

void ShowDesignScreen(TForm1& f) {
  // The paint box's shapes come back with the paint box in the column.
  ShowTemplateShapeAlone(f);
  ShowDesignButtons(f);
  ShowBlankTemplate(f);
  ShowDesignColumn(f);
}

void ShowDesignColumn(TForm1& f) {
  TGeometry& g = f.s.Geo;
  // The bar is brought to the grid's count first, so that a count it changes is the one the
  // column below is laid out for.
  f.sb_Cols.SetPosition(g.ColCount);
  LayOutDesignColumn(g);
  f.EraseFromBackground(QRect(g.W / 2, 0, g.W / 2, g.H - 100));
  const int B = DesignColumnBase(g);
  DrawKindPanel(f);
  WriteText(f, g.PaintBoxLeft, B - 120,
            QStringLiteral("3. Festlegen, wie das Muster zu malen ist!"));
  DrawPaintBox(f);
  PlacePaintBox(f);
  WriteText(f, g.PaintBoxLeft, B - 310,
            QString::fromUtf8("2. Malfarbe wählen und Muster zeichnen"));
  f.sb_Cols.SetBounds(g.PaintBoxLeft + 25, B - 365, g.PaintBoxWidth - 25, 17);
  f.sb_Cols.Show();
  WriteText(f, g.PaintBoxLeft, B - 390,
            QStringLiteral("1. Zahl der Zeilen und Spalten einstellen"));
  // The heading 50 above the first line; where that lies above the screen, the name line's
  // drawing writes it above the template instead.
  if (DesignHeadingPlace(g).InColumn) WriteDesignHeading(f);
}

void ShowDesignName(TForm1& f) {
  DrawPatternTemplate(f);
  const TGeometry& g = f.s.Geo;
  f.CopyToWindow(NameLineRect(g).united(HeadingBandRect(g)));
}

void ChooseDesignKind(TForm1& f, TExerciseKind kind) {
  AppState& s = f.s;
  if (s.ExerciseKind == kind) return;
  s.ExerciseKind = kind;
  s.Pattern.Kind = kind;
  QString& name = f.SaveDialog1.fileName;
  if (!name.isEmpty()) {
    const qsizetype nameStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= nameStart) name.truncate(dot);
    f.SaveDialog1.filterIndex = s.Pattern.Kind + 1;
  }
  // The kind is part of what a write stores: a change of it alone is a change to save.
  s.UnsavedChanges = true;
  ShowDesignColumn(f);
  const TGeometry& g = s.Geo;
  f.CopyToWindow(QRect(g.W / 2, 0, g.W / 2, g.H - 100));
  // The name line follows the kind: a continue design is named as a template.
  ShowDesignName(f);
}
