#pragma once
// The designer's printed sheet: a worksheet for a child to paint on paper. The design on the
// left; on the right the empty grid the child paints for the design's kind (a continue design's
// wider grid with its motif given, as the exercise starts); above them the title, the kind's
// name with one sentence on what to do, and a line for the child's name.
class TForm1;

void PrintWorksheet(TForm1& f);
