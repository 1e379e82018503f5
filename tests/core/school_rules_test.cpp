// The school's rules from its configuration: each key with its values, the defaults where a key
// is missing or its value is not understood, and each such value reported with its key.
#include "core/school_rules.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// With no entries at all the test expects the default rules, no teacher group and an empty problem
// list.
TEST(SchoolRules, WithoutKeysEverythingStaysAsItIs) {
  const TSchoolRulesRead read = ReadSchoolRules({});
  EXPECT_EQ(read.Rules, TSchoolRules{});
  EXPECT_FALSE(read.Rules.TeacherGroup);
  EXPECT_TRUE(read.Problems.empty());
}

TEST(SchoolRules, EachKeySetsItsRule) {
  // Every key is given a value it understands; the blanks around 120 are expected to be accepted,
  // so a number may stand padded.
  const TSchoolRulesRead read = ReadSchoolRules({{"Lehrergruppe", "lehrer"},
                                                 {"Ton", "aus"},
                                                 {"TonSchalter", "aus"},
                                                 {"Uhr", "aus"},
                                                 {"Drucken", "aus"},
                                                 {"Druckpause", " 120 "},
                                                 {"Zeichen", "an"}});
  TSchoolRules expected;
  expected.TeacherGroup = "lehrer";
  expected.SoundAtStart = false;
  expected.SoundSwitch = false;
  expected.Clock = false;
  expected.PupilsPrint = false;
  expected.PupilsPrintPause = 120;
  expected.MarksAtStart = true;
  // The whole record is compared, so any key that also changed some other rule would fail here.
  EXPECT_EQ(read.Rules, expected);
  EXPECT_TRUE(read.Problems.empty());
}

// A value that is not understood leaves all rules at their defaults and yields exactly one problem
// holding the key, the value as given and the reason text.
TEST(SchoolRules, AValueNotUnderstoodKeepsTheDefaultAndIsReported) {
  struct Case {
    std::string key, value;
    const char* why;
  };
  // Keys and values are matched case-sensitively: "ton" is an unknown key and "An" is not a switch
  // value. An empty value and 3601 are refused, so the pause stays within 0 to 3600.
  const Case cases[] = {
      {"Ton", "leise", "versteht Zimbalu nicht, erlaubt sind \"an\" und \"aus\""},
      {"Uhr", "", "versteht Zimbalu nicht, erlaubt sind \"an\" und \"aus\""},
      {"Zeichen", "An", "versteht Zimbalu nicht, erlaubt sind \"an\" und \"aus\""},
      {"Druckpause", "zwei Minuten",
       "versteht Zimbalu nicht, erlaubt sind ganze Sekunden von 0 bis 3600"},
      {"Druckpause", "-5", "versteht Zimbalu nicht, erlaubt sind ganze Sekunden von 0 bis 3600"},
      {"Druckpause", "3601", "versteht Zimbalu nicht, erlaubt sind ganze Sekunden von 0 bis 3600"},
      {"Lehrergruppe", "lehrer; rm -rf", "ist kein Name einer Gruppe"},
      {"Lehrergruppe", "-lehrer", "ist kein Name einer Gruppe"},
      {"Farbe", "rot", "kennt Zimbalu nicht"},
      {"ton", "aus", "kennt Zimbalu nicht"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + "=" + c.value);
    const TSchoolRulesRead read = ReadSchoolRules({{c.key, c.value}});
    EXPECT_EQ(read.Rules, TSchoolRules{});
    ASSERT_EQ(read.Problems.size(), 1u);
    EXPECT_EQ(read.Problems[0], (TSchoolRuleProblem{c.key, c.value, c.why}));
  }
  // The keys understood still count beside one that is not.
  const TSchoolRulesRead mixed = ReadSchoolRules({{"Ton", "aus"}, {"Uhr", "nie"}});
  EXPECT_FALSE(mixed.Rules.SoundAtStart);
  // The clock stays at its default, which the test expects to be on.
  EXPECT_TRUE(mixed.Rules.Clock);
  EXPECT_EQ(mixed.Problems.size(), 1u);
}

}  // namespace
