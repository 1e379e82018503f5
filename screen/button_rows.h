#pragma once
// Which buttons of the bottom row each screen offers: one table. A screen shows its own and
// hides every other, so no button of the screen before stays clickable.
class TForm1;

enum class ButtonRow { Start, Painting, Done, Chooser, Design, RepeatStep };

void ShowButtonRow(TForm1& f, ButtonRow row);
