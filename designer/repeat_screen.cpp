#include "designer/repeat_screen.h"

#include <algorithm>

#include "core/solution.h"
#include "form/main_form.h"
#include "screen/show.h"

namespace {

// The preview of the pattern continued. The colour the user draws with stays: the solution
// would make the motif's first colour the paint colour behind the user's back.
void PreviewContinuation(AppState& s) {
  ComputeSolution(s.Pattern, ekContinue, s.Geo.ColCount, s.Geo.RowCount, s.SolutionGrid);
}

}  // namespace

void EnterRepeatStep(TForm1& f) {
  AppState& s = f.s;
  s.ExerciseKind = ekContinue;
  s.Pattern.Rows = s.Geo.RowCount;
  s.Pattern.Columns = ContinueWidth(s.Geo.ColCount);
  s.AppMode = msDesignRepeat;
  s.PipetteArmed = false;
  LayOutScreen(s);
  // The motif as drawn, within what the bar offers: at least one column, at most half the
  // width. A width the bar cannot show would be stored without the user seeing it.
  const int found = FindRepeatWidth(s.Pattern, s.Geo.ColCount, s.Geo.RowCount);
  const auto width = static_cast<std::uint8_t>(std::clamp(found, 1, s.Geo.ColCount / 2));
  // Another width is another pattern to store.
  if (width != s.Pattern.RepeatWidth) s.UnsavedChanges = true;
  s.Pattern.RepeatWidth = width;
  PreviewContinuation(s);
  ShowScreen(f);
}

void SetRepeatWidth(TForm1& f, int position) {
  AppState& s = f.s;
  const auto width = static_cast<std::uint8_t>(position);
  if (s.AppMode != msDesignRepeat || width == s.Pattern.RepeatWidth) return;
  s.UnsavedChanges = true;
  s.Pattern.RepeatWidth = width;
  PreviewContinuation(s);
  ShowScreen(f);
}
