#pragma once
// The repeat step of a continue pattern: a scroll bar sets how many leading columns form the
// motif, and the painting grid previews the pattern continued with it.
class TForm1;

// Composes the repeat screen into the ScreenBuffer; the caller copies it to the window.
void ShowRepeatScreen(TForm1& f);
// The repeat bar moved to `width`, by the user or by the program: the motif is that many
// columns, and the preview shows the pattern continued with it.
void SetRepeatWidth(TForm1& f, int width);
