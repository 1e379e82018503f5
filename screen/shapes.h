#pragma once
// Where the form's clickable shapes and its controls stand on the screen of the state, and
// whether they are there at all. A shape stands exactly where its picture is drawn (DrawScreen
// draws from the same layout and the same facts), so nothing reacts where nothing is drawn, and
// the keyboard's road, which visits the shapes shown, never stops on an empty place.
class TForm1;

void PlaceShapes(TForm1& f);
