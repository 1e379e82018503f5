#pragma once
// What a school's administrator may set for the program, read from the standard configuration
// files: the user's $XDG_CONFIG_HOME/zimbalu/zimbalu.conf (by default under ~/.config) before
// zimbalu/zimbalu.conf under each folder of $XDG_CONFIG_DIRS (by default /etc/xdg). The
// program only reads them; without them it behaves as it always does.
#include <QString>

// The class pattern folder: key "Ordner" in group "Muster", without surrounding blanks; empty
// when no file names one.
QString ConfiguredClassFolder();

// The results folder: key "Ordner" in group "Ergebnisse", read as the class folder is; empty when
// no file names one, and then nothing is recorded.
QString ConfiguredResultsFolder();
