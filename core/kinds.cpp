#include "core/kinds.h"

namespace {

// "|Muster kopieren (*.mcp)|*.mcp" for every kind.
std::string KindEntries(const char* KindTexts::*description) {
  std::string entries;
  for (const KindTexts& kind : Kinds) {
    const std::string mask = std::string("*") + kind.extension;
    entries += "|" + std::string(kind.*description) + " (" + mask + ")|" + mask;
  }
  return entries;
}

}  // namespace

std::string OpenFilter() {
  return "Alle Zimbalu-Dateien (*.mcp, msp, mwt, m18, m09, m27)|*.mcp; *.msp; *.mwt; *.m18;*.m09;"
         "*.m27;" +
         KindEntries(&KindTexts::openFilter) + "|Alle Dateien (*.*)|*.*";
}

std::string SaveFilter() {
  return "Alle Dateien (*.*)|*.*" + KindEntries(&KindTexts::saveFilter);
}
