#pragma once
// The words drawn under the buttons and beside the counters, each in this one place: the screens
// draw them and assistive technology reads them, so both say the same. UTF-8.

// The bottom row's buttons.
constexpr char kCaptionSound[] = "Sound";
constexpr char kCaptionOpen[] = "Öffnen";
constexpr char kCaptionEnd[] = "Ende";
constexpr char kCaptionDesign[] = "Entwerfen";
constexpr char kCaptionCancel[] = "Abbruch";  // the chooser's, the kind step's and the designer's
constexpr char kCaptionDone[] = "Fertig";
constexpr char kCaptionShowSolution[] = "Lösung zeigen";
constexpr char kCaptionHideSolution[] = "Lösung verstecken";
constexpr char kCaptionStopExercise[] = "Abbrechen";
constexpr char kCaptionAgain[] = "Noch einmal";
constexpr char kCaptionPrint[] = "Drucken";
constexpr char kCaptionNew[] = "Neu";
constexpr char kCaptionSave[] = "Speichern";

// The counters' labels and the paint colour's, on the painting and done screens.
constexpr char kLabelRight[] = "Richtige:";
constexpr char kLabelErrors[] = "Fehler:";
constexpr char kLabelTime[] = "Zeit:";
constexpr char kLabelPaintColour[] = "Malfarbe";
