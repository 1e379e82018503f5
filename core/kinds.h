#pragma once
// The six kinds' names and texts: one table that says which text serves where. Texts are UTF-8.
#include <array>
#include <cstddef>
#include <string>

#include "core/exercise_kind.h"

struct KindTexts {
  const char* extension;   // of its pattern files, with the dot
  const char* openFilter;  // the designer's open dialog's entry
  const char* saveFilter;  // the save dialog's entry
  const char* hint;        // the kind frame's tooltip
  // Under the kind's picture on the painting screen, and how far right of the picture it starts.
  const char* paintingCaption;
  int paintingOffset;
  const char* doneCaption;  // the same on the done screen
  int doneOffset;
  const char* instructionEnding;  // the painting screen's status line ends with it
  // Under the six pictures of the kind step (bar) and of the designer's kind panel (panel),
  // both starting this far right of the picture.
  const char* barCaption;
  const char* panelCaption;
  int pictureCaptionOffset;
  // The worksheet's one sentence that tells a child what to do on paper.
  const char* worksheetTask;
};

// Indexed by kind - 1.
constexpr std::array<KindTexts, 6> Kinds = {{
    {".mcp", "Muster kopieren", "Muster kopieren", "Muster nachmalen", "Nachmalen", 18,
     "Muster kopieren", 3, "und male das Muster rechts nach!", "Nachmalen", "Nachmalen", 10,
     "Male das Muster im rechten Feld genauso nach."},
    {".msp", "Muster spiegeln", "Muster spiegeln", "Muster spiegeln", "Spiegeln", 23,
     "Muster spiegeln", 3, "und spiegle sie im rechten Feld!", "Spiegeln", "Spiegeln", 20,
     "Male das Muster im rechten Feld gespiegelt, wie in einem Spiegel."},
    {".mwt", "Muster weitermalen", "Muster weiter malen", "Muster weitermalen", "Weitermalen", 13,
     "Muster weitermalen", 3, "und stelle das Muster fertig!", "Weitermalen", "Weitermalen", 10,
     "Male das Muster im rechten Feld immer weiter, bis das Feld voll ist."},
    {".m18", "Muster auf den Kopf stellen", "Muster auf den Kopf stellen", "Muster stürzen",
     "Stürzen", 23, "Muster stürzen", 3, "und stelle sie rechts auf den Kopf!", "Stürzen",
     "Stürzen", 20, "Male das Muster im rechten Feld auf dem Kopf: Oben wird unten."},
    {".m09", "Muster rechts drehen", "Muster rechts drehen", "Nach rechts kippen",
     "Nach rechts kippen", 0, "Nach rechts kippen", 0, "und male sie nach rechts gekippt!",
     "Rechts kippen", "Rechts drehen", 4, "Male das Muster im rechten Feld nach rechts gekippt."},
    {".m27", "Muster links drehen", "Muster links drehen", "Nach links kippen", "Nach links kippen",
     0, "Nach links kippen", 0, "und male sie nach links gekippt!", "Links kippen", "Links drehen",
     10, "Male das Muster im rechten Feld nach links gekippt."},
}};

// The texts of a kind of 1..6.
constexpr const KindTexts& TextsOf(TExerciseKind kind) {
  return Kinds[static_cast<std::size_t>(kind - 1)];
}

// The extension, with its dot, of a kind; a value outside 1..6 (a stored 0 among them) names a
// copy pattern, as such a record is painted as one.
constexpr const char* PatternExtension(TExerciseKind kind) {
  return TextsOf(KindOrCopy(kind)).extension;
}

// The painting screen's caption of a kind; an empty text for a value outside 1..6.
constexpr const char* KindCaption(TExerciseKind kind) {
  return IsValidKind(kind) ? TextsOf(kind).paintingCaption : "";
}

// The file dialogs' filter lists ("description|mask|..."): every kind's entry between an entry
// for all pattern files and one for all files (open), or after one for all files (save).
std::string OpenFilter();
std::string SaveFilter();
