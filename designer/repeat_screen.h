#pragma once
// The repeat step of a continue pattern: a scroll bar sets how many leading columns form the
// motif, and the painting grid previews the pattern continued with it.
class TForm1;

// From drawing a continue design to its repeat step: the design is laid out as wide as it is
// painted, and the motif's width found, within what the bar offers.
void EnterRepeatStep(TForm1& f);
// The repeat bar moved to `width`: the motif is that many columns, and the preview shows the
// pattern continued with it.
void SetRepeatWidth(TForm1& f, int width);
