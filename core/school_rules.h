#pragma once
// What a school decides for all its computers, from the system's configuration alone (group
// "Schule"): who counts as a teacher, the sound and its button, the clock, printing, the colour
// marks. A value that is not understood keeps the default and is reported.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TSchoolRules {
  // Members of this system group are teachers; unset: everyone is.
  std::optional<std::string> TeacherGroup;
  bool SoundAtStart = true;   // "Ton"
  bool SoundSwitch = true;    // "TonSchalter": the sound button is shown
  bool Clock = true;          // "Uhr": the clock on the painting screen, the seconds when done
  bool PupilsPrint = true;    // "Drucken": the print buttons for pupils
  int PupilsPrintPause = 0;   // "Druckpause": seconds before a pupil prints again
  bool MarksAtStart = false;  // "Zeichen": the colour marks shown from the start
  friend bool operator==(const TSchoolRules&, const TSchoolRules&) = default;
};

// Something in the group that was not understood: its key and value, and why (German, to go
// after them in a line that names the file).
struct TSchoolRuleProblem {
  std::string Key;
  std::string Value;
  std::string Why;
  friend bool operator==(const TSchoolRuleProblem&, const TSchoolRuleProblem&) = default;
};

struct TSchoolRulesRead {
  TSchoolRules Rules;
  std::vector<TSchoolRuleProblem> Problems;
};

// The rules from the group's keys and values as they stand in the file. Switches take "an" or
// "aus"; the pause a whole number of seconds from 0 to 3600; the group a name of letters, digits,
// ".", "_" and "-". Keys are matched as written.
TSchoolRulesRead ReadSchoolRules(const std::vector<std::pair<std::string, std::string>>& entries);
