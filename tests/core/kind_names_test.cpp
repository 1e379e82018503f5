// The names that belong to each kind: its caption and its file extension.
#include <gtest/gtest.h>

#include <string>

#include "core/kinds.h"

namespace {

// The caption is compared as UTF-8 bytes, so its umlaut is written as two escaped bytes; each
// extension includes its dot.
TEST(KindNames, EveryKindHasItsCaptionAndExtension) {
  struct Case {
    TExerciseKind kind;
    std::string caption;
    std::string extension;
  };
  const Case cases[] = {{ekCopy, "Nachmalen", ".mcp"},
                        {ekMirror, "Spiegeln", ".msp"},
                        {ekContinue, "Weitermalen", ".mwt"},
                        {ekUpsideDown, "St\xC3\xBCrzen", ".m18"},
                        {ekTiltRight, "Nach rechts kippen", ".m09"},
                        {ekTiltLeft, "Nach links kippen", ".m27"}};
  for (const Case& test : cases) {
    EXPECT_EQ(KindCaption(test.kind), test.caption);
    EXPECT_EQ(PatternExtension(test.kind), test.extension);
  }
}

// Values 0, 7 and 255 name no kind: the caption is empty and the extension falls back to the copy
// kind's. KindCaption's result is wrapped in std::string so that contents are compared.
TEST(KindNames, AValueOutsideTheKindsHasNoCaptionAndNamesACopy) {
  for (const int value : {0, 7, 255}) {
    const auto kind = static_cast<TExerciseKind>(value);
    EXPECT_EQ(std::string(KindCaption(kind)), "") << value;
    EXPECT_EQ(std::string(PatternExtension(kind)), ".mcp") << value;
  }
}

}  // namespace
