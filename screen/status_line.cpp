#include "screen/status_line.h"

#include "core/kinds.h"
#include "form/app_state.h"

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// The explanation of a refused press, while no later press has changed a cell.
QString RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::EmptyInTemplate:
      return U("Diese Stelle ist in der Vorlage leer!");
    case Refusal::WrongColour:
      return U("Falsche Farbe! Klicke auf die Farbe, mit der du malen willst!");
    case Refusal::None:
      break;
  }
  return {};
}

}  // namespace

QString InstructionFor(int kind) {
  return U("      Wähle eine Farbe in der Vorlage ") +
         U(IsValidKind(kind) ? TextsOf(TExerciseKind(kind)).instructionEnding : "");
}

QString CompletionText(unsigned seconds, unsigned errors) {
  return U("       Fertig! Du hast ") + QString::number(seconds) +
         U(" Sekunden gebraucht und dabei ") + QString::number(errors) + U(" Fehler gemacht!");
}

QString CompletionTextWithoutTime(unsigned errors) {
  return U("       Fertig! Du hast das ganze Muster gemalt und dabei ") + QString::number(errors) +
         U(" Fehler gemacht!");
}

QString PrintPauseText(int seconds) {
  return U("Du kannst in ") + QString::number(seconds) + U(" Sekunden wieder drucken.");
}

QString StatusLine(const AppState& s) {
  const TExercise& ex = s.Exercise;
  switch (s.AppMode) {
    case msStart:
      return U("Klicke auf ÖFFNEN und wähle ein Muster!");
    case msPainting:
      if (s.RefusalShown != Refusal::None) return RefusalText(s.RefusalShown);
      return InstructionFor(s.ExerciseKind);
    case msDone:
      // A cancelled painting may go on: its refusals are explained as while painting.
      if (s.PrintWaitSeconds > 0) return PrintPauseText(s.PrintWaitSeconds);
      if (s.SheetNote == SheetWentNote::Printed) return U("Das Blatt ist beim Drucker.");
      if (s.SheetNote == SheetWentNote::SavedAsPdf)
        return U("Das Blatt ist als PDF-Datei gespeichert.");
      if (SheetReady(ex))
        return s.School.Clock ? CompletionText(ex.ElapsedSeconds, ex.ErrorCount)
                              : CompletionTextWithoutTime(ex.ErrorCount);
      return RefusalText(s.RefusalShown);
    case msChoose:
      return U("         Wähle ein Muster und klicke auf FERTIG!");
    case msChooseKind:
      return U("         Lege fest, wie du das Muster malst. Klicke dann auf FERTIG!");
    case msDesign:
    case msDesignRepeat:
      break;
  }
  return {};
}
