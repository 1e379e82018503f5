#pragma once
// "Wer malt heute?": a question answered by choosing one name of a class's list, one big button
// for each, for the mouse, a finger and the keys (the arrows move between the names, Enter or
// Space chooses). It has no other answer: Escape and the window's close do nothing.
#include <QString>
#include <QStringList>

class QWidget;

// The index of the name chosen; 0 when there are no names to choose from.
int AskForName(QWidget* parent, const QString& question, const QStringList& names);
