#pragma once
// Choosing how a chosen pattern is painted: the six kind frames with their red highlight, the
// preview of the finished painting, and the way back to the pattern from before.
class TForm1;
class Shape;

void HideKindFrames(TForm1& f);
// Shows the red outline on the frame of the current kind only.
void HighlightKindFrame(TForm1& f);
// A kind frame was clicked: the kind becomes the frame's.
void sh_aa1MouseUp(TForm1& f, Shape& sender);
// Copies the solution's working area into the painting grid and draws it.
void ShowSolutionInPaintGrid(TForm1& f);
// Done in the kind step: the exercise starts in the chosen kind.
void KindStepDone(TForm1& f);
// Back to the pattern in SavedPattern, or into the chooser when there is none.
void RestartWithSavedPattern(TForm1& f);
