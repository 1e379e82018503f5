// Colour marks: which mark each colour of a pattern gets, and which ink stands out on a colour.
#include "core/colour_marks.h"

#include <gtest/gtest.h>

#include "grid_art.h"

namespace {

// Fills the grid with EmptyColor before drawing, so that cells the art leaves alone carry no
// colour; ColourMarksOf then counts only the first columns and rows given.
TColourMarks MarksOfArt(const Art& art, int columns, int rows) {
  TGrid grid;
  grid.fill(EmptyColor);
  DrawArt(grid, art);
  return ColourMarksOf(grid, columns, rows);
}

}  // namespace

TEST(ColourMarks, ColoursAreNumberedInReadingOrder) {
  struct Case {
    const char* what;
    Art art;
    int columns, rows;
    std::string expected;  // the letters of the art in the order of their marks
  };
  const Case cases[] = {
      {"one colour", {"aa", "aa"}, 2, 2, "a"},
      {"row by row, not column by column", {"ab", "ca"}, 2, 2, "abc"},
      {"the first cell met decides, not how often", {"..b", "aaa", "aaa"}, 3, 3, "ba"},
      {"empty cells carry no mark", {"...", ".x.", "..."}, 3, 3, "x"},
      {"an empty pattern has no marks", {"...", "..."}, 3, 2, ""},
      {"black (0) is a colour like any other", {"0a", "a0"}, 2, 2, "0a"},
      {"cells outside the working area count not", {"ab", "cd"}, 1, 1, "a"},
      {"counts beyond the grid are bounded", {"ab"}, 200, 200, "ab"},
  };
  // Each case maps its marks back to art letters, so the order of marks.colours is checked as a
  // string: for {"ab", "ca"} reading row by row meets a, b, then c, while the second a is already
  // numbered, giving "abc".
  for (const Case& c : cases) {
    const TColourMarks marks = MarksOfArt(c.art, c.columns, c.rows);
    std::string letters;
    for (TColor colour : marks.colours) letters += ArtLetter(colour);
    EXPECT_EQ(letters, c.expected) << c.what;
  }
}

TEST(ColourMarks, EveryColourOfThePatternHasItsOwnMark) {
  const TColourMarks marks = MarksOfArt({"abcde", "fghij", "klmnp"}, 5, 3);
  ASSERT_EQ(marks.colours.size(), 15u);
  // Every mark met so far is kept here; a count of zero before each push proves that no two
  // colours share a mark.
  std::vector<std::string> seen;
  for (TColor colour : marks.colours) {
    const std::string mark = marks.MarkOf(colour);
    EXPECT_FALSE(mark.empty());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), mark), 0) << mark;
    seen.push_back(mark);
  }
  // 'a' is the first cell in reading order, so it gets number 0, whose mark is "1".
  EXPECT_EQ(marks.MarkOf(ArtColor('a')), "1");
  EXPECT_EQ(marks.MarkOf(EmptyColor), "");
  EXPECT_EQ(marks.MarkOf(ArtColor('z')), "") << "a colour the pattern does not use";
  EXPECT_EQ(TColourMarks{}.MarkOf(ArtColor('a')), "") << "no table, no marks";
}

TEST(ColourMarks, MarksRunFromDigitsToLettersToNumbers) {
  struct Case {
    int n;
    std::string mark;
  };
  const Case cases[] = {{0, "1"},  {8, "9"},  {9, "A"},   {16, "H"},  {17, "J"}, {21, "N"},
                        {22, "P"}, {32, "Z"}, {33, "10"}, {34, "11"}, {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(MarkOfNumber(c.n), c.mark) << c.n;
  // No mark repeats, and none is I or O, which a child reads as 1 and 0.
  std::vector<std::string> all;
  // 400 numbers reach well past the letters into the numbered marks.
  for (int n = 0; n < 400; ++n) all.push_back(MarkOfNumber(n));
  for (const std::string& mark : all) {
    EXPECT_EQ(std::count(all.begin(), all.end(), mark), 1) << mark;
    EXPECT_EQ(mark.find_first_of("IO"), std::string::npos) << mark;
  }
}

TEST(ColourMarks, InkIsBlackOrWhiteWhicheverContrastsMore) {
  struct Case {
    const char* what;
    TColor colour;
    TColor ink;
  };
  const TColor black = MakeColor(0, 0, 0), white = MakeColor(255, 255, 255);
  const Case cases[] = {
      {"white", white, black},
      {"black", black, white},
      {"yellow", MakeColor(255, 252, 0), black},
      {"light green", MakeColor(0, 255, 63), black},
      {"dark blue", MakeColor(0, 0, 192), white},
      {"dark red", MakeColor(128, 0, 0), white},
      {"pure red: luminance 0.2126, black gives 5.25:1, white 4.0:1", MakeColor(255, 0, 0), black},
      {"mid grey above the turn at L 0.1791 (L 0.1812)", MakeColor(118, 118, 118), black},
      {"mid grey below it (L 0.1779)", MakeColor(117, 117, 117), white},
      {"the empty colour", EmptyColor, black},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkInkFor(c.colour), c.ink) << c.what;
}

TEST(ColourMarks, RelativeLuminanceFollowsTheWcagFormula) {
  struct Case {
    TColor colour;
    double luminance;
  };
  // The pure primaries give back the WCAG channel weights 0.2126, 0.7152 and 0.0722; grey 10 falls
  // in the formula's linear segment (10/255/12.92 = 0.0030353), grey 128 in its power curve.
  const Case cases[] = {{MakeColor(0, 0, 0), 0.0},
                        {MakeColor(255, 255, 255), 1.0},
                        {MakeColor(255, 0, 0), 0.2126},
                        {MakeColor(0, 255, 0), 0.7152},
                        {MakeColor(0, 0, 255), 0.0722},
                        {MakeColor(10, 10, 10), 0.0030353},
                        {MakeColor(128, 128, 128), 0.2158605}};
  // std::hex prints the packed colour value in hexadecimal when a case fails.
  for (const Case& c : cases)
    EXPECT_NEAR(RelativeLuminance(c.colour), c.luminance, 1e-6) << std::hex << c.colour;
}
