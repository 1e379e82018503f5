/*
 * Builds the file dialogs' filter strings from the Kinds table. Each description passes through
 * the optional translator, and its mask comes from the kind's extension.
 */
#include "core/kinds.h"

namespace {

std::string Shown(ShownTextOf shown, const char* german) {
  // Without a translator, the German text is returned as it stands.
  return shown ? shown(german) : std::string(german);
}

// "|Muster kopieren (*.mcp)|*.mcp" for every kind.
std::string KindEntries(const char* KindTexts::*description, ShownTextOf shown) {
  std::string entries;
  for (const KindTexts& kind : Kinds) {
    // Example: the extension ".mcp" gives the mask "*.mcp", which serves both as the shown text in
    // brackets and as the filter after "|".
    const std::string mask = std::string("*") + kind.extension;
    entries.append("|").append(Shown(shown, kind.*description)).append(" (");
    entries.append(mask).append(")|").append(mask);
  }
  return entries;
}

}  // namespace

std::string OpenFilter(ShownTextOf shown) {
  return Shown(shown,
               SHOWN_TEXT("Kinds", "Alle Zimbalu-Dateien (*.mcp, msp, mwt, m18, m09, m27)")) +
         "|*.mcp; *.msp; *.mwt; *.m18;*.m09;*.m27;" + KindEntries(&KindTexts::openFilter, shown) +
         "|" + Shown(shown, SHOWN_TEXT("Kinds", "Alle Dateien (*.*)")) + "|*.*";
}

std::string SaveFilter(ShownTextOf shown) {
  return Shown(shown, SHOWN_TEXT("Kinds", "Alle Dateien (*.*)")) + "|*.*" +
         KindEntries(&KindTexts::saveFilter, shown);
}
