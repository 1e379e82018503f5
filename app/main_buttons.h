#pragma once
// The eight main buttons of the bottom row, told apart by their Tag.
class TForm1;
class Shape;

void sh_EndeMouseUp(TForm1& f, Shape& sender);
