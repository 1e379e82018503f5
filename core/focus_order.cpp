/*
 * Builds a screen's Tab order from what the screen shows, picks where the focus starts, and lets
 * NextFocus walk that order as a ring. The cursor functions keep a cell or picture cursor inside
 * its grid. They clamp before and after each move, so a grid that shrank never leaves the cursor
 * outside it.
 */
#include "core/focus_order.h"

#include <algorithm>

std::vector<FocusPlace> FocusOrder(const FocusScreen& screen) {
  // The buttons keep the order the caller gives them, and the other places follow them in a fixed
  // order.
  std::vector<FocusPlace> order = screen.buttons;
  if (screen.templateShown) order.push_back(FocusPlace::Template);
  if (screen.paintGridShown) order.push_back(FocusPlace::PaintGrid);
  if (screen.fileListShown) order.push_back(FocusPlace::FileList);
  // The kind pictures choose a kind in the kind step and in the designer only; elsewhere they
  // only show one.
  if (screen.kindPicturesShown && (screen.mode == msChooseKind || screen.mode == msDesign))
    order.push_back(FocusPlace::KindPictures);
  if (screen.paintBoxShown)
    order.insert(order.end(), {FocusPlace::Swatches, FocusPlace::EmptyColour,
                               FocusPlace::ColourDialog, FocusPlace::Pipette});
  if (screen.sizeBarShown) order.push_back(FocusPlace::SizeBar);
  if (screen.repeatBarShown) order.push_back(FocusPlace::RepeatBar);
  return order;
}

FocusPlace MainFocusPlace(const FocusScreen& screen) {
  const std::vector<FocusPlace> order = FocusOrder(screen);
  if (order.empty()) return FocusPlace::None;
  FocusPlace main = FocusPlace::None;
  switch (screen.mode) {
    case msStart:
      main = FocusPlace::Open;
      break;
    case msChoose:
      main = FocusPlace::FileList;
      break;
    case msChooseKind:
      main = FocusPlace::KindPictures;
      break;
    case msPainting:
      // A continue exercise shows no template: its colours are taken from the painting's own.
      main = screen.templateShown ? FocusPlace::Template : FocusPlace::PaintGrid;
      break;
    case msDone:
      main = FocusPlace::Again;
      break;
    case msDesign:
      main = FocusPlace::Swatches;
      break;
    case msDesignRepeat:
      main = FocusPlace::RepeatBar;
      break;
    default:
      break;
  }
  // If the screen lacks its main place, such as the designer's swatches without a paint box, the
  // focus falls back to the first place.
  return std::find(order.begin(), order.end(), main) != order.end() ? main : order.front();
}

FocusPlace NextFocus(const std::vector<FocusPlace>& order, FocusPlace current, bool backwards) {
  if (order.empty()) return FocusPlace::None;
  const auto at = std::find(order.begin(), order.end(), current);
  const int n = static_cast<int>(order.size());
  if (at == order.end()) return backwards ? order.back() : order.front();
  const int i = static_cast<int>(at - order.begin());
  // Adding n - 1 instead of taking away 1 keeps the sum non-negative. With four places, going
  // backwards from index 0 gives (0 + 3) % 4 = 3.
  return order[static_cast<std::size_t>((i + (backwards ? n - 1 : 1)) % n)];
}

TCellCursor ClampCellCursor(TCellCursor at, int columns, int rows) {
  // max(columns, 1) keeps the range non-empty, so a grid of 0 columns clamps to column 0 and not
  // to -1.
  return {std::clamp(at.c, 0, std::max(columns, 1) - 1),
          std::clamp(at.r, 0, std::max(rows, 1) - 1)};
}

TCellCursor MoveCellCursor(TCellCursor at, CursorMove move, int columns, int rows) {
  at = ClampCellCursor(at, columns, rows);
  switch (move) {
    case CursorMove::Left:
      --at.c;
      break;
    case CursorMove::Right:
      ++at.c;
      break;
    case CursorMove::Up:
      --at.r;
      break;
    case CursorMove::Down:
      ++at.r;
      break;
    case CursorMove::RowStart:
      at.c = 0;
      break;
    case CursorMove::RowEnd:
      // With 0 columns this gives -1, and the clamp below brings it back to 0.
      at.c = columns - 1;
      break;
  }
  return ClampCellCursor(at, columns, rows);
}

int MoveInBlock(int index, CursorMove move, int columns, int count) {
  if (count <= 0) return 0;
  columns = std::clamp(columns, 1, count);
  if (columns == count) {
    if (move == CursorMove::Up) move = CursorMove::Left;
    if (move == CursorMove::Down) move = CursorMove::Right;
  }
  // The rows are rounded up, so the last row may be short, and a move into its gap is clamped to
  // the last picture. With 5 pictures in rows of 3, Down from index 2 reaches (2, 1), which is
  // index 5 and becomes 4.
  const int rows = (count + columns - 1) / columns;
  const TCellCursor at = MoveCellCursor({index % columns, index / columns}, move, columns, rows);
  return std::clamp(at.c + at.r * columns, 0, count - 1);
}
