#include "pattern/pattern_files.h"

#include <QFileInfo>
#include <algorithm>

#include "core/screen_layout.h"
#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "pattern/pattern_storage.h"
#include "screen/composition.h"
#include "screen/screens.h"

void WritePatternFile(TForm1& f, const QString& chosenPath, bool askBeforeOverwrite) {
  AppState& s = f.s;
  TPatternRecord& p = s.Pattern;
  PrepareRecordForWriting(p, s.Geo.ColCount, s.Geo.RowCount);

  const TExerciseKind kind = KindOrCopy(p.Kind);
  const PatternFileTarget target = PatternTargetFor(chosenPath, kind);
  s.PatternName = target.name;
  if (askBeforeOverwrite && QFileInfo::exists(target.path)) {
    // The question names the file: with the kind's extension it may not be the one typed.
    const MsgButton answer = f.dialogs.Message(
        MsgKind::Information,
        QString::fromUtf8("Datei schon vorhanden!\r\rSoll ich sie überschreiben?\r\r") +
            target.name,
        {MsgButton::Ok, MsgButton::Abort, MsgButton::Help}, 909);
    if (answer != MsgButton::Ok) return;
  }
  if (!SavePatternFile(target.path, p)) {
    f.dialogs.Message(MsgKind::Warning,
                      QStringLiteral("Fehler beim Schreiben der Datei \r\r     ") + target.path,
                      {MsgButton::Ok, MsgButton::Help}, 900);
    return;
  }
  s.UnsavedChanges = false;
  s.DesignFile = target.path;
  KeepPatternToReturnTo(s);
  s.ExerciseKind = kind;
  // The designer shows no painting grid to pre-fill; its screens stay as they are.
  if (s.AppMode < msDesign) ShowMotifForContinue(f);
  ComputeSolution(f, kind);
}

bool LoadPatternFile(TForm1& f, const QString& path, const QString& shownName, LoadSource from) {
  AppState& s = f.s;
  TGeometry& g = s.Geo;
  const std::optional<TPatternRecord> read = ReadPatternFile(path);
  if (!read) {
    ClearPattern(s.Pattern);
    // The name line names what is shown: an empty grid is no longer the pattern named before.
    s.PatternName.clear();
    if (from == LoadSource::Chooser) {
      const QRect area(0, 0, g.W / 2, g.H - 150);
      f.EraseFromBackground(area);
    }
    DrawPatternTemplate(f);
    f.CopyAllToWindow();
    f.dialogs.Message(MsgKind::Warning,
                      QStringLiteral("Fehler beim Lesen der Datei \r\r     ") + shownName,
                      {MsgButton::Ok, MsgButton::Help}, 900);
    if (from == LoadSource::Chooser) f.FileListBox1.SetItemIndex(-1);
    return false;
  }
  s.Pattern = *read;
  TPatternRecord& p = s.Pattern;
  g.ColCount = p.Columns;
  if (s.AppMode == msDesign && p.Kind == ekContinue) NarrowToMotif(s);
  // The size bar keeps its range; when its position moves, its change runs as if the user had
  // moved it. The grid is then laid out for the pattern's own counts, which may lie beyond the
  // bar's 5..20 (a continue pattern of 24 columns is previewed whole), and a preview never uses
  // the cell size of another screen.
  const int position = std::clamp(static_cast<int>(p.Columns), f.sb_Cols.Min(), f.sb_Cols.Max());
  if (position != f.sb_Cols.Position()) f.sb_Cols.SetPosition(position);
  g.ColCount = p.Columns;
  g.RowCount = p.Rows;
  LayOutGrids(g, false);
  if (s.AppMode != msDesign)
    f.sh_Vorlage.SetBounds(g.TemplateLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
  s.ExerciseKind = static_cast<TExerciseKind>(p.Kind);
  s.PatternName = PatternNameOf(path);

  f.EraseFromBackground(QRect(0, 0, g.W / 2, g.H - 130));
  return true;
}
