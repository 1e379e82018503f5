/*
 * Names a colour by the nearest of a fixed list of colour words. ToLab turns the colour and each
 * of the 38 word colours into CIELAB, and ColourName keeps the word at the smallest squared
 * distance. A word listed at several colours wins if any one of them is the nearest.
 */
#include "core/colour_names.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/shown_text.h"

namespace {

struct Lab {
  double L, a, b;
};

double Linear(int channel) {
  // Undoes the sRGB gamma. Channel 255 gives 1, and channels up to 0.04045 of full scale, about
  // 10, lie on the curve's straight part.
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE's f(t) of the Lab formulas.
double LabF(double t) {
  constexpr double delta = 6.0 / 29.0;
  // Below (6/29) cubed, about 0.00886, a straight line takes the cube root's place. It meets the
  // root there at 6/29, so very dark colours get a finite slope and no jump.
  return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

// sRGB to CIELAB under the D65 white point.
Lab ToLab(int red, int green, int blue) {
  const double r = Linear(red), g = Linear(green), b = Linear(blue);
  // X and Z are divided by the D65 white's own X and Z, and Y's is 1. White therefore comes out as
  // 1, 1, 1, which gives L 100, a 0, b 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

struct ColourWord {
  const char* name;
  int red, green, blue;
};

// Each word at the colours it names best; a word whose colours spread far (blue, from navy to
// sky) stands at more than one, so that no neighbour takes its middle.
constexpr std::array<ColourWord, 38> kWords = {{
    {SHOWN_TEXT("Colours", "schwarz"), 0, 0, 0},
    {SHOWN_TEXT("Colours", "dunkelgrau"), 70, 70, 70},
    {SHOWN_TEXT("Colours", "grau"), 128, 128, 128},
    {SHOWN_TEXT("Colours", "hellgrau"), 200, 200, 200},
    {SHOWN_TEXT("Colours", "weiß"), 255, 255, 255},
    {SHOWN_TEXT("Colours", "rot"), 255, 0, 0},
    {SHOWN_TEXT("Colours", "rot"), 200, 0, 0},
    {SHOWN_TEXT("Colours", "dunkelrot"), 140, 0, 0},
    {SHOWN_TEXT("Colours", "rosa"), 255, 182, 193},
    {SHOWN_TEXT("Colours", "rosa"), 255, 105, 180},
    {SHOWN_TEXT("Colours", "pink"), 255, 0, 255},
    {SHOWN_TEXT("Colours", "pink"), 255, 0, 128},
    {SHOWN_TEXT("Colours", "lila"), 128, 0, 128},
    {SHOWN_TEXT("Colours", "lila"), 150, 60, 200},
    {SHOWN_TEXT("Colours", "orange"), 255, 140, 0},
    {SHOWN_TEXT("Colours", "gelb"), 255, 255, 0},
    {SHOWN_TEXT("Colours", "gelb"), 255, 215, 0},
    {SHOWN_TEXT("Colours", "beige"), 245, 222, 179},
    {SHOWN_TEXT("Colours", "braun"), 140, 70, 20},
    {SHOWN_TEXT("Colours", "oliv"), 128, 128, 0},
    {SHOWN_TEXT("Colours", "hellgrün"), 144, 238, 144},
    {SHOWN_TEXT("Colours", "hellgrün"), 160, 255, 60},
    {SHOWN_TEXT("Colours", "grün"), 0, 180, 0},
    {SHOWN_TEXT("Colours", "grün"), 0, 255, 0},
    {SHOWN_TEXT("Colours", "dunkelgrün"), 0, 90, 0},
    {SHOWN_TEXT("Colours", "türkis"), 64, 224, 208},
    {SHOWN_TEXT("Colours", "türkis"), 0, 255, 255},
    {SHOWN_TEXT("Colours", "blaugrün"), 0, 128, 128},
    {SHOWN_TEXT("Colours", "blaugrün"), 0, 90, 110},
    {SHOWN_TEXT("Colours", "hellblau"), 135, 206, 250},
    {SHOWN_TEXT("Colours", "hellblau"), 173, 216, 230},
    {SHOWN_TEXT("Colours", "hellblau"), 0, 170, 255},
    {SHOWN_TEXT("Colours", "blau"), 0, 0, 255},
    {SHOWN_TEXT("Colours", "blau"), 0, 0, 190},
    {SHOWN_TEXT("Colours", "blau"), 0, 90, 255},
    {SHOWN_TEXT("Colours", "blau"), 90, 90, 255},
    {SHOWN_TEXT("Colours", "dunkelblau"), 0, 0, 128},
    {SHOWN_TEXT("Colours", "dunkelblau"), 0, 0, 80},
}};

}  // namespace

const char* ColourName(TColor colour) {
  const Lab seen = ToLab(RedOf(colour), GreenOf(colour), BlueOf(colour));
  const char* nearest = kWords[0].name;
  double best = std::numeric_limits<double>::max();
  for (const ColourWord& word : kWords) {
    const Lab named = ToLab(word.red, word.green, word.blue);
    const double dL = seen.L - named.L, da = seen.a - named.a, db = seen.b - named.b;
    // The squared distance orders the words as well as the distance would. Because the test is
    // strict, the earlier word in the table keeps a tie.
    const double distance = dL * dL + da * da + db * db;
    if (distance < best) {
      best = distance;
      nearest = word.name;
    }
  }
  return nearest;
}
