#include "screen/status_line.h"

#include <QCoreApplication>

#include "core/kinds.h"
#include "form/app_state.h"

namespace {

// The explanation of a refused press, while no later press has changed a cell.
QString RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::EmptyInTemplate:
      return QCoreApplication::translate("StatusLine", "Diese Stelle ist in der Vorlage leer!");
    case Refusal::WrongColour:
      return QCoreApplication::translate(
          "StatusLine", "Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!");
    case Refusal::None:
      break;
  }
  return {};
}

}  // namespace

QString InstructionFor(int kind) {
  // The kind's ending completes the sentence (as "und male das Muster rechts nach!").
  return QCoreApplication::translate("StatusLine", "      Wähle eine Farbe in der Vorlage ") +
         (IsValidKind(kind)
              ? QCoreApplication::translate("Kinds", TextsOf(TExerciseKind(kind)).instructionEnding)
              : QString());
}

QString CompletionText(unsigned seconds, unsigned errors) {
  // The time is a phrase of its own, so that each of the two counts takes its own plural.
  const QString time =
      QCoreApplication::translate("StatusLine", "%n Sekunden", nullptr, int(seconds));
  return QCoreApplication::translate(
             "StatusLine", "       Fertig! Du hast %1 gebraucht und dabei %n Fehler gemacht!",
             nullptr, int(errors))
      .arg(time);
}

QString CompletionTextWithoutTime(unsigned errors) {
  return QCoreApplication::translate(
      "StatusLine", "       Fertig! Du hast das ganze Muster gemalt und dabei %n Fehler gemacht!",
      nullptr, int(errors));
}

QString PrintPauseText(int seconds) {
  return QCoreApplication::translate("StatusLine", "Du kannst in %n Sekunden wieder drucken.",
                                     nullptr, seconds);
}

QString StatusLine(const AppState& s) {
  const TExercise& ex = s.Exercise;
  switch (s.AppMode) {
    case msStart:
      return QCoreApplication::translate("StatusLine", "Klicke auf ÖFFNEN und wähle ein Muster!");
    case msPainting:
      if (s.RefusalShown != Refusal::None) return RefusalText(s.RefusalShown);
      return InstructionFor(s.ExerciseKind);
    case msDone:
      // A cancelled painting may go on: its refusals are explained as while painting.
      if (s.PrintWaitSeconds > 0) return PrintPauseText(s.PrintWaitSeconds);
      if (s.SheetNote == SheetWentNote::Printed)
        return QCoreApplication::translate("StatusLine", "Das Blatt ist beim Drucker.");
      if (s.SheetNote == SheetWentNote::SavedAsPdf)
        return QCoreApplication::translate("StatusLine",
                                           "Das Blatt ist als PDF-Datei gespeichert.");
      if (SheetReady(ex))
        return s.School.Clock ? CompletionText(ex.ElapsedSeconds, ex.ErrorCount)
                              : CompletionTextWithoutTime(ex.ErrorCount);
      return RefusalText(s.RefusalShown);
    case msChoose:
      return QCoreApplication::translate("StatusLine",
                                         "         Wähle ein Muster und klicke auf FERTIG!");
    case msChooseKind:
      return QCoreApplication::translate(
          "StatusLine", "         Lege fest, wie du das Muster malst. Klicke dann auf FERTIG!");
    case msDesign:
    case msDesignRepeat:
      break;
  }
  return {};
}
