#pragma once
// The six kinds' names and texts: one table that says which text serves where. Texts are UTF-8
// and German; the program shows them translated in the context "Kinds".
#include <array>
#include <cstddef>
#include <string>

#include "core/exercise_kind.h"
#include "core/shown_text.h"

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
    {".mcp", SHOWN_TEXT("Kinds", "Muster kopieren"), SHOWN_TEXT("Kinds", "Muster kopieren"),
     SHOWN_TEXT("Kinds", "Muster nachmalen"), SHOWN_TEXT("Kinds", "Nachmalen"), 18,
     SHOWN_TEXT("Kinds", "Muster kopieren"), 3,
     SHOWN_TEXT("Kinds", "und male das Muster rechts nach!"), SHOWN_TEXT("Kinds", "Nachmalen"),
     SHOWN_TEXT("Kinds", "Nachmalen"), 10,
     SHOWN_TEXT("Kinds", "Male das Muster im rechten Feld genauso nach.")},
    {".msp", SHOWN_TEXT("Kinds", "Muster spiegeln"), SHOWN_TEXT("Kinds", "Muster spiegeln"),
     SHOWN_TEXT("Kinds", "Muster spiegeln"), SHOWN_TEXT("Kinds", "Spiegeln"), 23,
     SHOWN_TEXT("Kinds", "Muster spiegeln"), 3,
     SHOWN_TEXT("Kinds", "und spiegle sie im rechten Feld!"), SHOWN_TEXT("Kinds", "Spiegeln"),
     SHOWN_TEXT("Kinds", "Spiegeln"), 20,
     SHOWN_TEXT("Kinds", "Male das Muster im rechten Feld gespiegelt, wie in einem Spiegel.")},
    {".mwt", SHOWN_TEXT("Kinds", "Muster weitermalen"), SHOWN_TEXT("Kinds", "Muster weiter malen"),
     SHOWN_TEXT("Kinds", "Muster weitermalen"), SHOWN_TEXT("Kinds", "Weitermalen"), 13,
     SHOWN_TEXT("Kinds", "Muster weitermalen"), 3,
     SHOWN_TEXT("Kinds", "und stelle das Muster fertig!"), SHOWN_TEXT("Kinds", "Weitermalen"),
     SHOWN_TEXT("Kinds", "Weitermalen"), 10,
     SHOWN_TEXT("Kinds", "Male das Muster im rechten Feld immer weiter, bis das Feld voll ist.")},
    {".m18", SHOWN_TEXT("Kinds", "Muster auf den Kopf stellen"),
     SHOWN_TEXT("Kinds", "Muster auf den Kopf stellen"), SHOWN_TEXT("Kinds", "Muster stürzen"),
     SHOWN_TEXT("Kinds", "Stürzen"), 23, SHOWN_TEXT("Kinds", "Muster stürzen"), 3,
     SHOWN_TEXT("Kinds", "und stelle sie rechts auf den Kopf!"), SHOWN_TEXT("Kinds", "Stürzen"),
     SHOWN_TEXT("Kinds", "Stürzen"), 20,
     SHOWN_TEXT("Kinds", "Male das Muster im rechten Feld auf dem Kopf: Oben wird unten.")},
    {".m09", SHOWN_TEXT("Kinds", "Muster rechts drehen"),
     SHOWN_TEXT("Kinds", "Muster rechts drehen"), SHOWN_TEXT("Kinds", "Nach rechts kippen"),
     SHOWN_TEXT("Kinds", "Nach rechts kippen"), 0, SHOWN_TEXT("Kinds", "Nach rechts kippen"), 0,
     SHOWN_TEXT("Kinds", "und male sie nach rechts gekippt!"), SHOWN_TEXT("Kinds", "Rechts kippen"),
     SHOWN_TEXT("Kinds", "Rechts drehen"), 4,
     SHOWN_TEXT("Kinds", "Male das Muster im rechten Feld nach rechts gekippt.")},
    {".m27", SHOWN_TEXT("Kinds", "Muster links drehen"), SHOWN_TEXT("Kinds", "Muster links drehen"),
     SHOWN_TEXT("Kinds", "Nach links kippen"), SHOWN_TEXT("Kinds", "Nach links kippen"), 0,
     SHOWN_TEXT("Kinds", "Nach links kippen"), 0,
     SHOWN_TEXT("Kinds", "und male sie nach links gekippt!"), SHOWN_TEXT("Kinds", "Links kippen"),
     SHOWN_TEXT("Kinds", "Links drehen"), 10,
     SHOWN_TEXT("Kinds", "Male das Muster im rechten Feld nach links gekippt.")},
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
// for all pattern files and one for all files (open), or after one for all files (save). Each
// description is given to `shown`, which returns it in the language shown; without it, German.
using ShownTextOf = std::string (*)(const char* german);
std::string OpenFilter(ShownTextOf shown = nullptr);
std::string SaveFilter(ShownTextOf shown = nullptr);
