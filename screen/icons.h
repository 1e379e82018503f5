#pragma once
// The icons of the screens: which picture each shows, where, and DrawIcon, which draws one with
// pure black as its transparent colour.
#include <QRect>

#include "core/exercise_kind.h"
#include "core/picture_files.h"
#include "form/pictures.h"

class Canvas;
struct AppState;

enum class Icon {
  Open,           // the main row's open button, at OpenLeft
  CancelOrAgain,  // while painting the cancel picture at EndLeft; when done "new" at DeleteLeft
  Colour,         // the paint box's colour dialog
  Design,
  End,
  New,  // the designer's row
  Save,
  DesignOpen,
  Cancel,  // the chooser's and the designer's cancel and done
  Done,
  DesignPrint,
  Print,  // the done screen's print button
  SoundOn,
  SoundOff,
  Help,
  Mascot,       // the large mascot of the empty start screen
  SmallMascot,  // the small mascot in the button row's corner
  Pipette,
  Copy,  // the six kind pictures, in kind order, each at its kind's place
  Mirror,
  Continue,
  UpsideDown,
  TiltRight,
  TiltLeft,
};

constexpr Icon KindIcon(TExerciseKind kind) {
  return static_cast<Icon>(static_cast<int>(Icon::Copy) + kind - 1);
}

struct IconPlace {
  Picture picture;
  QRect rect;  // where it is drawn and how much of the picture is used
};

// The picture, size and place of an icon, read from the geometry at this moment.
IconPlace IconSpec(const AppState& s, Icon icon);

// Where the icon is black the background shows, elsewhere the icon; the whole rectangle is
// replaced.
void DrawIcon(Canvas& c, const ScreenArt& art, const AppState& s, Icon icon);
