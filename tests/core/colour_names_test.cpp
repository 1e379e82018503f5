// The German colour words that cells and swatches are read aloud with.
#include "core/colour_names.h"

#include <gtest/gtest.h>

#include <string>

#include "core/grid.h"

TEST(ColourNames, EachColourIsCalledAsAChildWouldCallIt) {
  struct Case {
    const char* what;
    TColor colour;
    std::string expected;
  };
  const Case cases[] = {
      {"black", MakeColor(0, 0, 0), "schwarz"},
      {"white", MakeColor(255, 255, 255), "weiß"},
      {"the grids' empty colour is a white", EmptyColor, "weiß"},
      {"middle grey", MakeColor(128, 128, 128), "grau"},
      {"a lighter grey", MakeColor(160, 160, 160), "grau"},
      {"nearly black", MakeColor(30, 30, 30), "schwarz"},
      // Red and blue lie at opposite ends of the packed value: a swap of the two is heard.
      {"red", MakeColor(255, 0, 0), "rot"},
      {"blue", MakeColor(0, 0, 255), "blau"},
      {"red with a little blue: the designer's first paint colour", MakeColor(255, 0, 64), "rot"},
      {"a red off the word's own", MakeColor(250, 10, 10), "rot"},
      {"dark red", MakeColor(140, 0, 0), "dunkelrot"},
      {"navy", MakeColor(0, 0, 128), "dunkelblau"},
      {"a blue between navy and blue", MakeColor(0, 0, 200), "blau"},
      {"a blue with some grey in it", MakeColor(100, 100, 255), "blau"},
      {"sky blue", MakeColor(135, 206, 250), "hellblau"},
      {"a pale blue is blue, not grey", MakeColor(173, 216, 230), "hellblau"},
      {"green", MakeColor(0, 255, 0), "grün"},
      {"dark green", MakeColor(0, 100, 0), "dunkelgrün"},
      {"yellow", MakeColor(255, 255, 0), "gelb"},
      // Nearest in red, green and blue this would be beige; the eye sees a light yellow.
      {"a light yellow", MakeColor(255, 255, 128), "gelb"},
      {"orange", MakeColor(255, 140, 0), "orange"},
      {"brown", MakeColor(139, 69, 19), "braun"},
      {"pink as in a rose", MakeColor(255, 182, 193), "rosa"},
      {"magenta", MakeColor(255, 0, 255), "pink"},
      {"purple", MakeColor(128, 0, 128), "lila"},
      {"turquoise", MakeColor(64, 224, 208), "türkis"},
      {"teal", MakeColor(0, 128, 128), "blaugrün"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColourName(c.colour), c.expected) << c.what;
}
