/*
 * ResultOf turns the shown exercise into a TResult. RecordFinish and RecordIfRunning pass that
 * result's line to the BackgroundWriter in f.Results, and do nothing while no writer was set up.
 * RecordIfRunning writes only while the exercise is in its Running phase.
 */
#include "results/results_record.h"

#include <QDateTime>
#include <QFileInfo>

#include "form/main_form.h"
#include "platform/background_writer.h"

TResult ResultOf(const AppState& s, bool finished) {
  const TExercise& ex = s.Exercise;
  const QDateTime now = QDateTime::currentDateTime();
  TResult r;
  r.Date = now.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
  r.Time = now.toString(QStringLiteral("HH:mm")).toStdString();
  r.Child = s.Child.toStdString();
  r.Account = s.Account.toStdString();
  r.Computer = s.Computer.toStdString();
  // completeBaseName drops the folders and the last suffix: "Bilder/Katze.pat" gives "Katze".
  r.Pattern = QFileInfo(s.PatternName).completeBaseName().toStdString();
  r.Kind = s.ExerciseKind;
  // The cells to paint: where the solution differs from how the painting starts.
  const TGrid start = StartingPainting(s.Pattern, s.ExerciseKind, s.Geo.ColCount, s.Geo.RowCount);
  // Each compared cell adds its bool as 0 or 1, so three cells of the solution that differ from
  // the start give Cells 3.
  for (int c = 0; c < WorkingColumns(s.Geo.ColCount); ++c)
    for (int row = 0; row < WorkingRows(s.Geo.RowCount); ++row)
      r.Cells += s.SolutionGrid[CellIndex(c, row)] != start[CellIndex(c, row)];
  r.Right = ex.RightCount;
  r.Errors = ex.ErrorCount;
  r.Seconds = ex.ElapsedSeconds;
  r.Finished = finished;
  return r;
}

void RecordFinish(TForm1& f) {
  if (!f.Results) return;
  f.Results->Write(ResultLine(ResultOf(f.s, true)));
}

void RecordIfRunning(TForm1& f) {
  if (!f.Results || f.s.Exercise.Phase != ExercisePhase::Running) return;
  f.Results->Write(ResultLine(ResultOf(f.s, false)));
}
