#pragma once
// What a school's administrator may set for the program, read from the standard configuration
// files: the user's $XDG_CONFIG_HOME/zimbalu/zimbalu.conf (by default under ~/.config) before
// zimbalu/zimbalu.conf under each folder of $XDG_CONFIG_DIRS (by default /etc/xdg). The
// program only reads them; without them it behaves as it always does.
#include <QString>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/school_rules.h"

// The class pattern folder: key "Ordner" in group "Muster", without surrounding blanks; empty
// when no file names one.
QString ConfiguredClassFolder();

// The results folder: key "Ordner" in group "Ergebnisse", read as the class folder is; empty when
// no file names one, and then nothing is recorded.
QString ConfiguredResultsFolder();

// A key of the school's group "Schule" with its value as written, and the file it stands in.
struct SchoolEntry {
  std::string key;
  std::string value;
  QString file;
};

// The group "Schule" from the system's configuration files alone (zimbalu/zimbalu.conf under
// each folder of $XDG_CONFIG_DIRS, by default /etc/xdg): a user's own file cannot change what
// the school decides. Where two files set a key, the one of the earlier folder wins, as Qt reads
// them.
std::vector<SchoolEntry> ConfiguredSchoolEntries();

// Whether the running user belongs to the system group, as her own group or as a member.
bool BelongsToGroup(const std::string& group);

// The school's rules as the system's files set them. Each key or value not understood is told in
// one German line on `err`, naming the file, the key and the value; its default holds.
TSchoolRules ConfiguredSchoolRules(std::FILE* err);
