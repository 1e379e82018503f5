#include "platform/school_settings.h"

#include <QSettings>

QString ConfiguredClassFolder() {
  // The native format: on Linux the INI-style zimbalu.conf files of the configuration folders.
  const QSettings settings(QStringLiteral("zimbalu"), QStringLiteral("zimbalu"));
  return settings.value(QStringLiteral("Muster/Ordner")).toString().trimmed();
}
