#pragma once
// What the screen shown offers a person who cannot see it: one object for each thing that is
// drawn and can be used, and for each line worth reading, with its name, role and place. The
// objects follow from the facts the mouse and the keys use: the keyboard's road (FocusOrderOf)
// names the places of the screen shown, and the shapes say where they stand, so nothing is
// offered that is not drawn and nothing drawn for use is left out.
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/color.h"
#include "core/exercise_kind.h"
#include "core/focus_order.h"

class TForm1;

enum class FormObject : std::uint8_t {
  // The buttons of the bottom row, in the order of their focus places.
  Sound,
  Open,
  Again,  // "Abbrechen" while painting, "Noch einmal" when done
  Print,
  Design,
  End,
  Kind,  // the painting screen's kind picture: the next kind
  Help,
  DesignNew,
  DesignSave,
  DesignOpen,
  DesignPrint,
  Cancel,
  Done,
  // The grids, the chooser's list, the six kind pictures in kind order, the paint box, the bars.
  Template,
  PaintGrid,
  FileList,
  KindCopy,
  KindMirror,
  KindContinue,
  KindUpsideDown,
  KindTiltRight,
  KindTiltLeft,
  Swatches,
  EmptyColour,
  ColourDialog,
  Pipette,
  SizeBar,
  RepeatBar,
  // The lines to read: the status line, the three counters, the paint colour's box.
  StatusLine,
  RightCount,
  ErrorCount,
  TimeCount,
  PaintColour,
};
constexpr int kFormObjectCount = static_cast<int>(FormObject::PaintColour) + 1;

enum class ObjectKind : std::uint8_t {
  Button,   // pressed: the buttons, the kind pictures, the paint box's three icons
  Grid,     // a table of cells, each pressed: the template, the painting grid, the swatches
  Control,  // a real control over the form, which speaks for itself: the list and the bars
  Readout,  // a line to read
};
ObjectKind KindOfObject(FormObject object);

// The focus place an object stands for (a kind picture: the kind pictures), or None (a readout).
FocusPlace PlaceOfObject(FormObject object);
// The kind (1..6) of a kind picture; 0 for every other object.
int KindOfPicture(FormObject object);
FormObject KindPicture(TExerciseKind kind);

// The objects of the screen shown: the places of the keyboard's road in its order, each kind
// picture on its own, then the lines to read that the screen draws.
std::vector<FormObject> ShownObjects(TForm1& f);
bool IsShown(TForm1& f, FormObject object);

struct ObjectFacts {
  QString name;         // a button's caption as drawn; a line's text
  QString description;  // what a press does, or "gewählt" after the kind chosen
  QRect rect;           // in the form's coordinates, where it is drawn
  bool checkable = false;
  bool checked = false;  // the kind chosen, the sound on, the pipette armed
};
// The facts of an object as the screen shown has it.
ObjectFacts FactsOf(TForm1& f, FormObject object);

// A grid's cells: the template and the painting grid as their cells are drawn, the paint box's
// swatches in their rows of twelve.
struct GridSize {
  int columns = 0;
  int rows = 0;
};
GridSize GridSizeOf(TForm1& f, FormObject grid);
// The colour a cell shows; whether it shows the empty colour of a cell not painted.
TColor CellColour(TForm1& f, FormObject grid, TCellCursor at);
bool CellEmpty(TForm1& f, FormObject grid, TCellCursor at);
// The mark drawn in the cell, empty where the colour has none or marks are off.
QString CellMark(TForm1& f, FormObject grid, TCellCursor at);
// "Zeile 3, Spalte 5, rot" (counted from 1), the mark after it ("Zeichen 2") where one is drawn;
// a swatch by its colour alone, as its row and column say nothing.
QString CellName(TForm1& f, FormObject grid, TCellCursor at);
QRect CellRect(TForm1& f, FormObject grid, TCellCursor at);
// The swatch of the paint colour is the one selected.
bool CellSelected(TForm1& f, FormObject grid, TCellCursor at);
// What every cell of a grid shows, row by row, one number a cell: its colour, its mark and whether
// it is selected. Two grids that look alike to a person have the same numbers; a cell whose
// number changed has a new name or state.
std::vector<std::uint64_t> CellLooks(TForm1& f, FormObject grid);

// Where the keyboard's frame stands: its object and, on a grid, the cell; none while the frame is
// hidden or its place is not on the screen shown.
struct FramedObject {
  FormObject object;
  std::optional<TCellCursor> cell;
  bool operator==(const FramedObject&) const = default;
};
std::optional<FramedObject> Framed(TForm1& f);
