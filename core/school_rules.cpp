/*
 * Turns the entries of the school's group into a TSchoolRules and lists each entry it cannot use.
 * Every rule starts at its default. Each value loses its leading and trailing spaces and tabs,
 * then its key picks the check: five on/off keys share one table of member pointers, "Druckpause"
 * takes seconds, and "Lehrergruppe" takes a group name. An unknown key or an unreadable value
 * leaves the rule as it was and adds a problem with the untrimmed value. When a key appears twice,
 * the later accepted value wins.
 */
#include "core/school_rules.h"

#include <algorithm>
#include <charconv>

#include "core/shown_text.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  // A value of only blanks puts first past last, and an empty value makes them equal; both give an
  // empty string.
  return first < last ? std::string(first, last) : std::string();
}

// Matching is exact, so "An" or "ja" gives no value.
std::optional<bool> Switch(const std::string& value) {
  if (value == "an") return true;
  if (value == "aus") return false;
  return std::nullopt;
}

// Up to 32 characters, with no leading dash: "lehrer-1" passes, "-x" and "a b" do not.
bool IsGroupName(const std::string& name) {
  return !name.empty() && name.size() <= 32 && name[0] != '-' &&
         std::all_of(name.begin(), name.end(), [](char ch) {
           return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                  (ch >= '0' && ch <= '9') || ch == '.' || ch == '_' || ch == '-';
         });
}

}  // namespace

TSchoolRulesRead ReadSchoolRules(const std::vector<std::pair<std::string, std::string>>& entries) {
  TSchoolRulesRead read;
  TSchoolRules& rules = read.Rules;
  const struct {
    const char* key;
    bool TSchoolRules::*rule;
  } switches[] = {{"Ton", &TSchoolRules::SoundAtStart},
                  {"TonSchalter", &TSchoolRules::SoundSwitch},
                  {"Uhr", &TSchoolRules::Clock},
                  {"Drucken", &TSchoolRules::PupilsPrint},
                  {"Zeichen", &TSchoolRules::MarksAtStart}};
  for (const auto& [key, raw] : entries) {
    const std::string value = Trimmed(raw);
    // The problem records the raw value as written, not the trimmed one.
    const auto problem = [&read, &key, &raw](const char* why) {
      read.Problems.push_back({key, raw, why});
    };
    const auto on = std::find_if(std::begin(switches), std::end(switches),
                                 [&key](const auto& s) { return key == s.key; });
    if (on != std::end(switches)) {
      if (const std::optional<bool> state = Switch(value))
        rules.*(on->rule) = *state;
      else
        problem(
            SHOWN_TEXT("SchoolRules", "versteht Zimbalu nicht, erlaubt sind \"an\" und \"aus\""));
    } else if (key == "Druckpause") {
      // from_chars rejects "+5" and empty text. Trailing text such as "5s" fails the end check,
      // "-1" fails the range check, and a number too large for int sets an error.
      int seconds = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (error == std::errc() && end == value.data() + value.size() && seconds >= 0 &&
          seconds <= 3600)
        rules.PupilsPrintPause = seconds;
      else
        problem(SHOWN_TEXT("SchoolRules",
                           "versteht Zimbalu nicht, erlaubt sind ganze Sekunden von 0 bis 3600"));
    } else if (key == "Lehrergruppe") {
      if (IsGroupName(value))
        rules.TeacherGroup = value;
      else
        problem(SHOWN_TEXT("SchoolRules", "ist kein Name einer Gruppe"));
    } else {
      problem(SHOWN_TEXT("SchoolRules", "kennt Zimbalu nicht"));
    }
  }
  return read;
}
