#pragma once
// One printed sheet: the template on the left, the painting on the right, under a title line
// with the date and the pattern's name; a finished exercise also gets its counters.
class TForm1;

void PrintSheet(TForm1& f);
