// The keyboard's road through each screen and the moves of its cursors: the places in screen
// order from what a screen shows, and cursors that stay inside their grid or block.
#include "core/focus_order.h"

#include <gtest/gtest.h>

namespace {

using P = FocusPlace;

// FocusOrder puts the screen's buttons first, in the order given. Then come its other places in a
// fixed order: Template, PaintGrid, FileList, KindPictures, the designer's paint-box places, then
// RepeatBar, each only where the screen's flags show it.
TEST(FocusOrder, EachScreenIsVisitedInScreenOrder) {
  struct Case {
    const char* name;
    FocusScreen screen;
    std::vector<P> order;
  };
  // The flags after the buttons switch those places on in that order. The painting case with only
  // the kind-pictures flag set shows that a flag adds nothing on a screen where that place chooses
  // nothing.
  const Case cases[] = {
      {"start without a pattern",
       {msStart, {P::Sound, P::Open, P::Design, P::End}, false, true},
       {P::Sound, P::Open, P::Design, P::End, P::PaintGrid}},
      {"painting",
       {msPainting, {P::Sound, P::Kind, P::Help, P::Again}, true, true},
       {P::Sound, P::Kind, P::Help, P::Again, P::Template, P::PaintGrid}},
      {"continue painting: one grid",
       {msPainting, {P::Sound, P::Kind, P::Help, P::Again}, false, true},
       {P::Sound, P::Kind, P::Help, P::Again, P::PaintGrid}},
      {"done, with the print button",
       {msDone, {P::Sound, P::Again, P::Print, P::Open, P::Kind, P::Design, P::End}, true, true},
       {P::Sound, P::Again, P::Print, P::Open, P::Kind, P::Design, P::End, P::Template,
        P::PaintGrid}},
      {"chooser",
       {msChoose, {P::Sound, P::Cancel, P::Done}, true, false, true},
       {P::Sound, P::Cancel, P::Done, P::Template, P::FileList}},
      {"kind step",
       {msChooseKind, {P::Sound, P::Cancel, P::Done}, true, true, false, true},
       {P::Sound, P::Cancel, P::Done, P::Template, P::PaintGrid, P::KindPictures}},
      {"kind pictures shown on the painting screen choose nothing",
       {msPainting, {P::Sound}, false, false, false, true},
       {P::Sound}},
      {"designer",
       {msDesign,
        {P::DesignNew, P::DesignSave, P::DesignOpen, P::DesignPrint, P::Cancel, P::Done},
        true,
        false,
        false,
        true,
        true,
        true},
       {P::DesignNew, P::DesignSave, P::DesignOpen, P::DesignPrint, P::Cancel, P::Done, P::Template,
        P::KindPictures, P::Swatches, P::EmptyColour, P::ColourDialog, P::Pipette, P::SizeBar}},
      {"repeat step",
       {msDesignRepeat,
        {P::DesignSave, P::Cancel, P::Done},
        false,
        false,
        false,
        false,
        false,
        false,
        true},
       {P::DesignSave, P::Cancel, P::Done, P::RepeatBar}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FocusOrder(c.screen), c.order);
  }
}

// NextFocus wraps at both ends. From None, or from a place such as Template that the order lacks,
// it starts at the first place going on and at the last going back.
TEST(FocusOrder, TabGoesRoundAndStartsAtAnEnd) {
  const std::vector<P> order = {P::Sound, P::Cancel, P::Done, P::FileList};
  struct Case {
    P from;
    bool backwards;
    P to;
  };
  const Case cases[] = {
      {P::Sound, false, P::Cancel},     {P::Done, false, P::FileList},
      {P::FileList, false, P::Sound},   {P::Sound, true, P::FileList},
      {P::FileList, true, P::Done},     {P::None, false, P::Sound},
      {P::None, true, P::FileList},     {P::Template, false, P::Sound},
      {P::Template, true, P::FileList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.from) << (c.backwards ? " back" : " on"));
    EXPECT_EQ(NextFocus(order, c.from, c.backwards), c.to);
  }
  // An empty order has no place to go to.
  EXPECT_EQ(NextFocus({}, P::Sound, false), P::None);
}

// MainFocusPlace picks the place each screen is for. When the screen does not show it, a painting
// screen turns to its PaintGrid and the chooser without its list to its first place; with no
// places at all the result is None.
TEST(FocusOrder, EachScreenIsReachedOnItsMainThing) {
  struct Case {
    const char* name;
    FocusScreen screen;
    P main;
  };
  const Case cases[] = {
      {"start: Öffnen", {msStart, {P::Sound, P::Open, P::Design, P::End}, false, true}, P::Open},
      {"chooser: its list",
       {msChoose, {P::Sound, P::Cancel, P::Done}, true, false, true},
       P::FileList},
      {"kind step: the kind pictures",
       {msChooseKind, {P::Sound, P::Cancel, P::Done}, true, true, false, true},
       P::KindPictures},
      {"painting: the template, where a colour is taken",
       {msPainting, {P::Sound, P::Kind, P::Help, P::Again}, true, true},
       P::Template},
      {"done: Noch einmal",
       {msDone, {P::Sound, P::Again, P::Print, P::Open, P::Kind, P::Design, P::End}, true, true},
       P::Again},
      {"designer: the paint box",
       {msDesign, {P::DesignNew, P::Done}, true, false, false, true, true, true},
       P::Swatches},
      {"repeat step: its bar",
       {msDesignRepeat, {P::DesignSave, P::Done}, false, false, false, false, false, false, true},
       P::RepeatBar},
      {"a continue exercise has no template: its painting, where colours are taken",
       {msPainting, {P::Sound, P::Kind, P::Help, P::Again}, false, true},
       P::PaintGrid},
      {"a screen without its main thing: its first place",
       {msChoose, {P::Sound, P::Cancel, P::Done}, true, false, false},
       P::Sound},
      {"a screen without places", {msStart, {}}, P::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MainFocusPlace(c.screen), c.main);
  }
}

// Moves never wrap: at an edge the cursor stays, and RowStart and RowEnd jump to column 0 and the
// last column of the same row.
TEST(CellCursor, MovesByOneCellAndStopsAtTheEdges) {
  using M = CursorMove;
  struct Case {
    TCellCursor from;
    M move;
    TCellCursor to;
  };
  // A grid of 5 columns and 4 rows.
  const Case cases[] = {
      {{0, 0}, M::Left, {0, 0}},   {{0, 0}, M::Up, {0, 0}},    {{0, 0}, M::Right, {1, 0}},
      {{0, 0}, M::Down, {0, 1}},   {{4, 3}, M::Right, {4, 3}}, {{4, 3}, M::Down, {4, 3}},
      {{4, 3}, M::Left, {3, 3}},   {{4, 3}, M::Up, {4, 2}},    {{2, 1}, M::RowStart, {0, 1}},
      {{2, 1}, M::RowEnd, {4, 1}}, {{9, 9}, M::Left, {3, 3}},  {{-2, 7}, M::Right, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.c << "," << c.from.r << " move " << int(c.move));
    // A cursor outside the grid is first brought to its nearest cell and then moved: (9, 9)
    // becomes (4, 3) and goes left to (3, 3), and (-2, 7) becomes (0, 3) and goes right to (1, 3).
    const TCellCursor to = MoveCellCursor(c.from, c.move, 5, 4);
    EXPECT_EQ(to, c.to) << to.c << "," << to.r;
  }
}

TEST(CellCursor, AGridThatShrankTakesTheCursorToItsNearestCell) {
  // After the grid shrinks to 7 by 5, (19, 12) lands on the corner (6, 4); a cell still inside is
  // kept.
  EXPECT_EQ(ClampCellCursor({19, 12}, 7, 5), (TCellCursor{6, 4}));
  EXPECT_EQ(ClampCellCursor({3, 2}, 7, 5), (TCellCursor{3, 2}));
}

// Pictures are numbered row by row, so index = row * columns + column. Down and Up step by columns
// and Left and Right by one; none of them crosses a row's edge or leaves the block, as 12 going
// left stays 12.
TEST(PictureBlock, ArrowsMoveAmongThePicturesOfRowsAndOfOneRow) {
  using M = CursorMove;
  struct Case {
    const char* name;
    int columns;
    int count;
    int from;
    M move;
    int to;
  };
  // From 2 in a block of 3 columns and 5 pictures, Down would give 5, past the last picture, so
  // the cursor lands on 4. On the last row itself, as at 4 of the full panel or 29 of the
  // swatches, Down stays.
  const Case cases[] = {
      // The designer's kind panel: two rows of three.
      {"panel right", 3, 6, 0, M::Right, 1},
      {"panel right at the row's end", 3, 6, 2, M::Right, 2},
      {"panel down", 3, 6, 1, M::Down, 4},
      {"panel down at the bottom", 3, 6, 4, M::Down, 4},
      {"panel up", 3, 6, 5, M::Up, 2},
      {"panel home", 3, 6, 5, M::RowStart, 3},
      // The kind step's one row of six.
      {"row right", 6, 6, 2, M::Right, 3},
      {"row down is right", 6, 6, 2, M::Down, 3},
      {"row up is left", 6, 6, 2, M::Up, 1},
      {"row left at the start", 6, 6, 0, M::Left, 0},
      {"row end", 6, 6, 1, M::RowEnd, 5},
      // The paint box: three rows of twelve swatches.
      {"swatches down", 12, 36, 5, M::Down, 17},
      {"swatches down at the bottom", 12, 36, 29, M::Down, 29},
      {"swatches left at a row's start", 12, 36, 12, M::Left, 12},
      {"swatches end", 12, 36, 13, M::RowEnd, 23},
      // A last row that is not full keeps the cursor on a picture.
      {"short last row", 3, 5, 2, M::Down, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Where columns equals count the block is one row, so Down moves like Right and Up like Left.
    EXPECT_EQ(MoveInBlock(c.from, c.move, c.columns, c.count), c.to);
  }
}

}  // namespace
