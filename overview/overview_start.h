#pragma once
// The program started as the teacher's overview: "zimbalu --ergebnisse [ORDNER]" opens it in a
// window of its own beside the painting, on the folder named or else on the school's results
// folder.
#include <QString>
#include <QStringList>

bool AsksForOverview(const QStringList& arguments);

// The folder named after "--ergebnisse" (an argument that is no option), else `configured`.
QString OverviewFolder(const QStringList& arguments, const QString& configured);

// Shows the overview and runs the message loop until it is closed; the application exists.
int RunOverview(const QStringList& arguments);
