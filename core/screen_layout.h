#pragma once
// Where everything stands on each screen, computed from the screen's size, the mode, the grid's
// counts and the kind. Drawing only reads these places; the operations that show a screen, or a
// part of it, lay it out first.
#include "core/app_mode.h"
#include "core/exercise_kind.h"
#include "core/geometry.h"
#include "core/pattern_record.h"

// Whether the painting grid is the continue kind's one grid of doubled cells: on the exercise
// screens and the repeat step. The chooser, the kind step and the designer show a continue
// pattern as it is drawn.
bool WideContinueGrid(TAppMode mode, TExerciseKind kind);

// The grid's counts on an exercise screen: the pattern's working counts, or 11 x 11 for no
// pattern (no columns).
void TakeExerciseCounts(TGeometry& g, const TPatternRecord& pattern);

// The cell size and the grids' left edges for g's counts: the cells sized by the screen's width,
// doubled for the wide continue grid, then made small enough for the rows to fit the height.
void LayOutGrids(TGeometry& g, bool wideContinue);

// The small mascot in the bottom row's left corner, 10 pixels above the buttons, on every screen
// that shows it; the start screen stamps it into the background for good.
inline constexpr int kSmallMascotLeft = 5;
inline constexpr int kSmallMascotWidth = 93;
inline constexpr int kSmallMascotHeight = 71;
// The sound button's width, its picture and caption.
inline constexpr int kSoundButtonWidth = 65;
// A kind picture's size, in the kind step's row, on the exercise screens and in the designer.
inline constexpr int kKindPictureWidth = 92;
inline constexpr int kKindPictureHeight = 50;

// The bottom row's places that move with the screen: the open, again and print buttons, and
// the kind pictures (one, the current kind's, while painting and when done; the six of the
// kind step in a row, right of the small mascot and left of the cancel button). Other screens
// keep theirs.
void LayOutButtonRow(TGeometry& g, TAppMode mode);

// The line the designer's right-hand column is laid out from: its heading stands 440 above it,
// the paint box 280 above it, the kind panel's rows 70 above and 20 below it. That is the
// template's lower edge (of a template fewer rows high than wide, the edge it would have as a
// square; never so low that the kind panel reaches the button row); on a wide screen, whose template reaches further down than the column
// needs, it is the line that brings the column's heading level with the template's upper edge,
// as the template's lower edge does on a screen of 1024 x 768. The column then stands beside
// the template from its upper edge down instead of hanging at the foot of the screen.
int DesignColumnBase(const TGeometry& g);

// Where the designer's heading ("Entwirf mit der Maus ein Muster.") stands. At the head of the
// column, 50 pixels above its first line (160 above the paint box as the column was laid out),
// where that lies on the screen. A screen too low for it (800 x 600, whose column's first line
// stands 20 from the top) has the heading on the left instead, in the band above the template's
// name line, at the template's left edge.
struct TDesignHeading {
  int Left = 0;
  int Top = 0;
  bool InColumn = true;
};
TDesignHeading DesignHeadingPlace(const TGeometry& g);

// The designer's right-hand column, from DesignColumnBase: the paint box with its colour and
// pipette icons, and the kind panel's two rows of pictures.
void LayOutDesignColumn(TGeometry& g);
// The kind panel alone, beside the paint box's left edge.
void LayOutKindPanel(TGeometry& g);

// The chooser's list lies where the painting grid of an 11 x 11 pattern lies on the screen, in
// that grid's frame: the places of that grid.
TGeometry ChooserListLayout(const TGeometry& g);

// The counters stand in the painting grid's upper band, from W / 2 + 65 on. Over a continue
// exercise's one wide grid whose band ends before they would, they move left to end inside the
// band, at most as far as the box of the paint colour left of them allows.
void LayOutCounterLine(TGeometry& g, TAppMode mode, TExerciseKind kind);

// Every place of the screen of `mode` for g's screen size and counts and the kind: the grids,
// the bottom row, and in the designer its column.
TGeometry ScreenLayout(TGeometry g, TAppMode mode, TExerciseKind kind);
