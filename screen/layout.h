#pragma once
// Laying out the screen at start-up.
class TForm1;

// Sizes the form and the background, tiles "back2.bmp", fills the geometry
// record and gives the state its start values. False when the background picture could not
// be loaded (the user has been told).
bool SetUpLayout(TForm1& f);
