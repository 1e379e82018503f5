#pragma once
// A design not yet saved, kept safe: a logout, a power cut or a killed program loses at most its
// last few seconds. Once the design has rested a few seconds, it is written to a recovery file in
// the user's own data folder, off the window's thread; the file goes when the design is saved or
// given up. At the next start the program offers to open it again.
#include <QString>
#include <optional>
#include <string>

#include "core/pattern_record.h"

class TForm1;
struct AppState;

// Seconds a design rests before it is kept.
inline constexpr int kRecoveryRestSeconds = 3;

// The recovery file of the user: in her own data folder.
QString RecoveryFile(const AppState& s);

// What the file holds: the design as a write would store it, then the file it came from or was
// last written to and the name the save dialog remembers, a line each (UTF-8; empty for a design
// never saved). Empty when there is no unsaved design to keep.
std::string RecoveryBytes(const TForm1& f);
struct RecoveredDesign {
  TPatternRecord pattern;
  QString designFile;
  QString rememberedName;
};
std::optional<RecoveredDesign> ReadRecoveryBytes(const std::string& bytes);

// Every second: the design kept once it rested, or the file removed where there is none to keep.
void KeepRecoveryUpToDate(TForm1& f);
// The program ends now (a logout, a SIGTERM): the design kept at once, as it is.
void KeepRecoveryNow(TForm1& f);
// At start: a design kept from before is offered; Ja opens it in the designer with its changes
// still unsaved, Nein removes it.
void OfferRecoveredDesign(TForm1& f);
