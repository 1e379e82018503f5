#pragma once
// The German word for a colour, as a child would say it: for reading a cell or a swatch aloud to
// a child who cannot see it. The program reads it out translated (context "Colours").
#include "core/color.h"

// The nearest of a short list of colour words ("rot", "hellblau", "dunkelgrün", ...), nearest as
// the eye sees colours (the distance in CIELAB), so that a dark blue is "dunkelblau" and not the
// "lila" it may lie closer to in red, green and blue. UTF-8.
const char* ColourName(TColor colour);
