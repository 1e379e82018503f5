#pragma once
// One printed sheet: the template on the left, the painting on the right, under a title line
// with the date and the pattern's name; a finished exercise also gets its counters.
class TForm1;

// How long the status line says where the sheet went.
inline constexpr int kSheetNoteMs = 4000;

void PrintSheet(TForm1& f);
// The status line's word on where the sheet went is over.
void ForgetSheetNote(TForm1& f);
