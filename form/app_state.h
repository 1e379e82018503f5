#pragma once
// The whole state of the program, owned by the main form for the whole run. Plain data:
// the handlers of every subsystem read and change it.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "core/app_mode.h"
#include "core/exercise.h"
#include "core/exercise_kind.h"
#include "core/focus_order.h"
#include "core/geometry.h"
#include "core/grid.h"
#include "core/pattern_record.h"
#include "core/school_rules.h"
#include "core/solution.h"

constexpr TColor StartPaintColor = MakeColor(255, 0, 64);

// Why the status line explains a refused press instead of saying what to do.
enum class Refusal : std::uint8_t { None, EmptyInTemplate, WrongColour };

// Where the last sheet went, as the status line says for a few seconds after it.
enum class SheetWentNote : std::uint8_t { None, Printed, SavedAsPdf };

// Whose pattern folder the program works in: the user's own (beside the program or in her data
// folder), the class folder that the school's configuration names, or, when no folder of her own
// can be made, the starter patterns that came with the program, which no one may change.
enum class PatternFolderOrigin { Own, Class, Shipped };

struct AppState {
  TAppMode AppMode = msStart;
  TExerciseKind ExerciseKind = ekCopy;

  TPatternRecord Pattern;       // the current pattern
  TPatternRecord SavedPattern;  // the pattern to return to when the chooser is cancelled
  QString PatternName;
  QString SavedPatternName;  // the name of SavedPattern, which comes back with it
  bool UnsavedChanges = false;
  // The file the design was opened from or last written to: the one file that the designer's
  // Done may write over without asking.
  QString DesignFile;

  // The child's exercise: its phase, painting and counters. While the chooser or the designer is
  // open it waits, untouched, for the way back to it.
  TExercise Exercise;
  TGrid SolutionGrid = EmptyGrid();  // of the pattern and the kind shown

  TColor PaintColor = StartPaintColor;
  bool DragPainting = false;
  bool SolutionShown = false;  // the painting grid shows the solution; the painting is kept
  Refusal RefusalShown = Refusal::None;
  bool SoundOn = true;
  // Every coloured cell, box and swatch carries its colour's mark as well (TColourMarks), for a
  // child who cannot tell some colours apart. Lasts one run; nothing stores it.
  bool ColourMarks = false;
  bool PipetteArmed = false;
  // The chooser shows the pattern of the list's selected name; before a name is chosen it shows
  // the program's welcome instead.
  bool ChooserPreview = false;
  // The designer's Fertig asked to save a continue design and was answered Yes: its repeat step
  // saves without asking again and leads on to the painting.
  bool DesignFinishing = false;

  // The last point of the painting grid handled during a drag; moves in between are filled in.
  std::optional<std::pair<int, int>> LastDragPoint;

  TGeometry Geo;

  // The keyboard's focus: the place Tab reached, and whether its frame is shown (from the first key
  // of the keyboard's road, across screens, until the next mouse press). Each grid keeps the cell
  // its cursor stands on while the focus is elsewhere; the kind cursor holds the kind picture (1 to
  // 6), the swatch cursor the palette entry (1 to 36) the arrows reached.
  FocusPlace Focus = FocusPlace::None;
  bool FocusShown = false;
  // The screen (its mode) the focus was placed on: a screen reached anew puts it on its main
  // thing, shown at once while the keys are in use.
  std::optional<TAppMode> FocusMode;
  // Whether the frame moved since its screen was reached. Until it has, the first Tab shows the
  // frame where it stands, and on the done screen Enter and Space wait: one key too many after
  // the last cell must not wipe the finished sheet.
  bool FocusMoved = false;
  TCellCursor TemplateCursor;
  TCellCursor PaintCursor;
  int KindCursor = 1;
  int SwatchCursor = 1;

  QString ProgramFolder;   // each ends with a separator
  QString UserDataFolder;  // this user's own data folder of the program
  QString PatternFolder;
  QString PicturesFolder;
  QString ClassFolder;  // as the school's configuration names it; empty: none
  // Where the results go, as the school's configuration names it; empty: nowhere. Who paints:
  // the name chosen from the class list, or the account's full name; the login name; the
  // computer's name.
  QString ResultsFolder;
  // What the school decides for all its computers, and whether the user is one of its teachers
  // (everyone is where the school names no teachers' group).
  TSchoolRules School;
  bool Teacher = true;
  // When a pupil's last sheet went to the printer (milliseconds of the system clock), and the
  // seconds she is told to wait before the next one; 0: nothing to tell.
  qint64 LastPrintAt = 0;
  int PrintWaitSeconds = 0;
  SheetWentNote SheetNote = SheetWentNote::None;
  // The unsaved design as the recovery file would keep it, how many seconds it has rested so, and
  // what the file holds now (empty: no file).
  std::string RecoveryPending;
  int RecoveryRest = 0;
  std::string RecoveryKept;
  QString Child;
  QString Account;
  QString Computer;
  PatternFolderOrigin PatternFolderFrom = PatternFolderOrigin::Own;

  bool EndRequested = false;
};

// Keeps the current pattern, with its name, as the one to return to.
inline void KeepPatternToReturnTo(AppState& s) {
  s.SavedPattern = s.Pattern;
  s.SavedPatternName = s.PatternName;
}

// The design becomes the pattern to return to; the exercise waiting for the way back was one of
// another pattern, so it is a new one now.
inline void KeepDesignToReturnTo(AppState& s) {
  KeepPatternToReturnTo(s);
  s.Exercise = TExercise{};
}

// Brings back the pattern kept to return to, with its name, so the name line always names the
// pattern that is shown.
inline void TakeBackSavedPattern(AppState& s) {
  s.Pattern = s.SavedPattern;
  s.PatternName = s.SavedPatternName;
}

// A continue pattern is drawn as its motif and painted twice as wide (less one column when the
// motif's width is odd): the grid's columns and the pattern's stored width change together.
inline void NarrowToMotif(AppState& s) {
  s.Geo.ColCount = MotifWidth(s.Geo.ColCount);
  s.Pattern.Columns = s.Geo.ColCount;
}
