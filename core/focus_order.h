#pragma once
// The keyboard's road through a screen: the places Tab and Shift+Tab visit, in screen order,
// and how the arrow keys move a cursor over the cells of a grid or a block of pictures.
#include <cstdint>
#include <vector>

#include "core/app_mode.h"

// Every place of the screens that can hold the keyboard's focus.
enum class FocusPlace : std::uint8_t {
  None,
  // The buttons of the bottom row.
  Sound,
  Open,
  Again,  // "Abbrechen" while painting, "Noch einmal" when done
  Print,
  Design,
  End,
  Kind,
  Help,
  DesignNew,
  DesignSave,
  DesignOpen,
  DesignPrint,
  Cancel,  // "Abbruch"
  Done,    // "Fertig"
  // The rest of the screen.
  Template,
  PaintGrid,
  FileList,
  KindPictures,
  Swatches,
  EmptyColour,
  ColourDialog,
  Pipette,
  SizeBar,
  RepeatBar,
};

// What a screen shows that can be used: its buttons from left to right, and which of the other
// places are there.
struct FocusScreen {
  TAppMode mode = msStart;
  std::vector<FocusPlace> buttons;
  bool templateShown = false;
  bool paintGridShown = false;
  bool fileListShown = false;
  bool kindPicturesShown = false;
  bool paintBoxShown = false;
  bool sizeBarShown = false;
  bool repeatBarShown = false;
};

// The places of the screen in the order Tab visits them: the buttons, the template, the painting
// grid, the chooser's list, the kind pictures (where a click on one chooses it), the paint box's
// swatches and its three icons, the size bar and the repeat bar.
std::vector<FocusPlace> FocusOrder(const FocusScreen& screen);

// Where the focus stands when a screen is reached, so that a child who uses the keys sees at once
// where she is: the screen's main thing. The start screen's Öffnen, the chooser's list, the kind
// step's kind pictures, the template of the painting screen (a colour is taken first; in a continue
// exercise, which shows none, the painting grid), the done screen's "Noch einmal", the designer's
// paint box, the repeat step's bar. A screen without its main thing starts at its first place; a
// screen without places has none.
FocusPlace MainFocusPlace(const FocusScreen& screen);

// The place after `current` in `order` (before it, backwards), round at the ends. From a place
// that is not in the order, forwards leads to the first place, backwards to the last.
FocusPlace NextFocus(const std::vector<FocusPlace>& order, FocusPlace current, bool backwards);

// A move of a cursor by one of the arrow keys, Home or End.
enum class CursorMove : std::uint8_t { Left, Right, Up, Down, RowStart, RowEnd };

struct TCellCursor {
  int c = 0;
  int r = 0;
  friend bool operator==(const TCellCursor& a, const TCellCursor& b) {
    return a.c == b.c && a.r == b.r;
  }
};

// The cursor kept inside a grid of columns x rows (at least one cell each way).
TCellCursor ClampCellCursor(TCellCursor at, int columns, int rows);
// The cursor moved by one cell, or to its row's first or last cell, and kept inside the grid;
// a cursor outside it (the grid shrank) moves from the nearest cell.
TCellCursor MoveCellCursor(TCellCursor at, CursorMove move, int columns, int rows);

// A block of `count` pictures laid out in rows of `columns`, numbered from 0 along the rows:
// the index the move reaches, kept inside the block. A block of one row takes Up and Down as
// Left and Right, so every arrow moves among its pictures.
int MoveInBlock(int index, CursorMove move, int columns, int count);
