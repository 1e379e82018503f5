/*
 * Decides from the command line whether the program runs as the results overview, picks its
 * folder, and runs the overview window's message loop.
 */
#include "overview/overview_start.h"

#include <QApplication>

#include "overview/overview_window.h"
#include "platform/school_settings.h"

namespace {

const QString kOption = QStringLiteral("--ergebnisse");

}  // namespace

bool AsksForOverview(const QStringList& arguments) {
  return arguments.contains(kOption);
}

QString OverviewFolder(const QStringList& arguments, const QString& configured) {
  const qsizetype at = arguments.indexOf(kOption);
  // The next argument counts as the folder only when it exists and does not start with "--";
  // "--ergebnisse --x" falls back to the configured folder.
  if (at >= 0 && at + 1 < arguments.size() && !arguments[at + 1].startsWith(QStringLiteral("--")))
    return arguments[at + 1];
  return configured;
}

int RunOverview(const QStringList& arguments) {
  const QString configured = ConfiguredResultsFolder();
  OverviewWindow window(
      {.folder = OverviewFolder(arguments, configured), .configuredFolder = configured});
  window.show();
  return QApplication::exec();
}
