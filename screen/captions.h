#pragma once
// The words drawn under the buttons and beside the counters, each in this one place: the screens
// draw them and assistive technology reads them, so both say the same. UTF-8 and German, marked
// for the translation tools; ShownCaption gives them in the program's language.
#include <QCoreApplication>
#include <QString>

// The bottom row's buttons.
constexpr char kCaptionSound[] = QT_TRANSLATE_NOOP("Screens", "Sound");
constexpr char kCaptionOpen[] = QT_TRANSLATE_NOOP("Screens", "Öffnen");
constexpr char kCaptionEnd[] = QT_TRANSLATE_NOOP("Screens", "Ende");
constexpr char kCaptionDesign[] = QT_TRANSLATE_NOOP("Screens", "Entwerfen");
constexpr char kCaptionCancel[] =
    QT_TRANSLATE_NOOP("Screens", "Abbruch");  // the chooser's, the kind step's and the designer's
constexpr char kCaptionDone[] = QT_TRANSLATE_NOOP("Screens", "Fertig");
constexpr char kCaptionShowSolution[] = QT_TRANSLATE_NOOP("Screens", "Lösung zeigen");
constexpr char kCaptionHideSolution[] = QT_TRANSLATE_NOOP("Screens", "Lösung verstecken");
constexpr char kCaptionStopExercise[] = QT_TRANSLATE_NOOP("Screens", "Abbrechen");
constexpr char kCaptionAgain[] = QT_TRANSLATE_NOOP("Screens", "Noch einmal");
constexpr char kCaptionPrint[] = QT_TRANSLATE_NOOP("Screens", "Drucken");
constexpr char kCaptionNew[] = QT_TRANSLATE_NOOP("Screens", "Neu");
constexpr char kCaptionSave[] = QT_TRANSLATE_NOOP("Screens", "Speichern");

// The counters' labels and the paint colour's, on the painting and done screens.
constexpr char kLabelRight[] = QT_TRANSLATE_NOOP("Screens", "Richtige:");
constexpr char kLabelErrors[] = QT_TRANSLATE_NOOP("Screens", "Fehler:");
constexpr char kLabelTime[] = QT_TRANSLATE_NOOP("Screens", "Zeit:");
constexpr char kLabelPaintColour[] = QT_TRANSLATE_NOOP("Screens", "Malfarbe");

// A caption or label of this file as it is shown and read out: translated.
inline QString ShownCaption(const char* caption) {
  return QCoreApplication::translate("Screens", caption);
}
