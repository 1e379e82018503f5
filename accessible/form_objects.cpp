/*
 * Turns the state of the form and its AppState into the objects a person who cannot see the screen
 * is offered. ShownObjects walks the keyboard's road (FocusOrderOf) in order, expanding the kind
 * pictures into those whose frames are visible, then appends the readouts the current mode draws.
 * FactsOf, the Cell* functions and CellLooks read the same state, so names, rectangles and
 * change-detection numbers always describe the screen as currently drawn. Framed maps the focus
 * place and its cursors back to an object and cell. Every function reads the current state and
 * keeps no state of its own.
 */
#include "accessible/form_objects.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/colour_marks.h"
#include "core/colour_names.h"
#include "core/kinds.h"
#include "core/palette.h"
#include "form/main_form.h"
#include "screen/captions.h"
#include "screen/colour_mark.h"
#include "screen/counters.h"
#include "screen/design_screens.h"
#include "screen/drawing.h"
#include "screen/grids.h"
#include "screen/keyboard_focus.h"
#include "screen/status_line.h"

namespace {

// The six kind pictures are consecutive enumerators starting at KindCopy, in kind order;
// KindOfPicture and KindPicture compute from this, so that block of the enum must stay contiguous.
constexpr int kFirstKindPicture = static_cast<int>(FormObject::KindCopy);

// The objects standing for the places of the keyboard's road, in the places' order; the kind
// pictures are one place and six objects.
constexpr std::pair<FocusPlace, FormObject> kPlaces[] = {
    {FocusPlace::Sound, FormObject::Sound},
    {FocusPlace::Open, FormObject::Open},
    {FocusPlace::Again, FormObject::Again},
    {FocusPlace::Print, FormObject::Print},
    {FocusPlace::Design, FormObject::Design},
    {FocusPlace::End, FormObject::End},
    {FocusPlace::Kind, FormObject::Kind},
    {FocusPlace::Help, FormObject::Help},
    {FocusPlace::DesignNew, FormObject::DesignNew},
    {FocusPlace::DesignSave, FormObject::DesignSave},
    {FocusPlace::DesignOpen, FormObject::DesignOpen},
    {FocusPlace::DesignPrint, FormObject::DesignPrint},
    {FocusPlace::Cancel, FormObject::Cancel},
    {FocusPlace::Done, FormObject::Done},
    {FocusPlace::Template, FormObject::Template},
    {FocusPlace::PaintGrid, FormObject::PaintGrid},
    {FocusPlace::FileList, FormObject::FileList},
    {FocusPlace::Swatches, FormObject::Swatches},
    {FocusPlace::EmptyColour, FormObject::EmptyColour},
    {FocusPlace::ColourDialog, FormObject::ColourDialog},
    {FocusPlace::Pipette, FormObject::Pipette},
    {FocusPlace::SizeBar, FormObject::SizeBar},
    {FocusPlace::RepeatBar, FormObject::RepeatBar},
};

// Only these two modes draw the counters.
bool ExerciseScreen(const AppState& s) {
  return s.AppMode == msPainting || s.AppMode == msDone;
}

// The caption drawn under each button of the bottom row, as the screen shown draws it.
QString Caption(const AppState& s, FormObject object) {
  // Objects without a drawn caption (grids, paint box icons, readouts, kind pictures) fall to the
  // default and get an empty name.
  switch (object) {
    case FormObject::Sound:
      return ShownCaption(kCaptionSound);
    case FormObject::Open:
    case FormObject::DesignOpen:
      return ShownCaption(kCaptionOpen);
    case FormObject::Again:
      // The same button is captioned by mode: "Noch einmal" when done, the stop caption while
      // painting.
      return ShownCaption(s.AppMode == msDone ? kCaptionAgain : kCaptionStopExercise);
    case FormObject::Print:
    case FormObject::DesignPrint:
      return ShownCaption(kCaptionPrint);
    case FormObject::Design:
      return ShownCaption(kCaptionDesign);
    case FormObject::End:
      return ShownCaption(kCaptionEnd);
    case FormObject::Kind:
      // An invalid exercise kind gives an empty name rather than indexing TextsOf with it.
      if (!IsValidKind(s.ExerciseKind)) return {};
      return QCoreApplication::translate("Kinds", s.AppMode == msDone
                                                      ? TextsOf(s.ExerciseKind).doneCaption
                                                      : TextsOf(s.ExerciseKind).paintingCaption);
    case FormObject::Help:
      return ShownCaption(s.SolutionShown ? kCaptionHideSolution : kCaptionShowSolution);
    case FormObject::DesignNew:
      return ShownCaption(kCaptionNew);
    case FormObject::DesignSave:
      return ShownCaption(kCaptionSave);
    case FormObject::Cancel:
      return ShownCaption(kCaptionCancel);
    case FormObject::Done:
      return ShownCaption(kCaptionDone);
    default:
      return {};
  }
}

// What a press of a button does, where its caption alone does not say it: the hint its tooltip
// shows, where that hint speaks of the screen shown (the chooser's and the kind step's Abbruch and
// Fertig share the designer's shapes and hints; the solution's caption says what it does).
QString ButtonDescription(const AppState& s, FormObject object, const Shape& button) {
  const bool designerHint = object == FormObject::Cancel || object == FormObject::Done;
  // Cancel and Done carry the designer's hints, which would mislead on the chooser and kind step,
  // so those screens (the modes ordered before msDesign) get no description; Help's changing
  // caption already says what it does.
  if (object == FormObject::Help || (designerHint && s.AppMode < msDesign)) return {};
  return button.hint;
}

// The designer's panel and the painting bar caption the same kind differently.
QString KindPictureCaption(const AppState& s, int kind) {
  const KindTexts& texts = TextsOf(TExerciseKind(kind));
  return QCoreApplication::translate("Kinds",
                                     s.AppMode == msDesign ? texts.panelCaption : texts.barCaption);
}

// A colour with mark "2" reads as its translated name followed by ", Zeichen 2"; with no mark, the
// name alone.
QString ColourWords(TColor colour, const QString& mark) {
  QString words = QCoreApplication::translate("Colours", ColourName(colour));
  if (!mark.isEmpty()) words += QCoreApplication::translate("Accessible", ", Zeichen ") + mark;
  return words;
}

// The line of a counter as it is drawn: its label and its number.
QString Counter(const char* label, unsigned value) {
  // For a value of 42 this gives the drawn label, a space, and "42".
  return ShownCaption(label) + QLatin1Char(' ') + QString::number(value);
}

QRect ReadoutRect(TForm1& f, FormObject object) {
  const TGeometry& g = f.s.Geo;
  switch (object) {
    case FormObject::StatusLine:
      return StatusBand(g);
    case FormObject::TimeCount:
      return TimeCountStrip(g);
    case FormObject::RightCount:
      return RightCountStrip(g);
    case FormObject::ErrorCount:
      return ErrorCountStrip(g);
    case FormObject::PaintColour:
      // In the designer the paint colour is only its box; elsewhere the rectangle also covers the
      // label drawn to its left.
      if (f.s.AppMode == msDesign) return CurrentColorBoxRect(g);
      {
        // "Malfarbe" ends left of the box that shows the colour.
        const int label = TextWidth14(f.ScreenBuffer, ShownCaption(kLabelPaintColour));
        const QRect box = PaintColorSwatchRect(g);
        // The label rectangle ends at PaintColorLabelEnd and is as wide as the measured text: a
        // 60-pixel label ending at 400 spans 340 to 399, 25 pixels high from CounterTop.
        return box.united(QRect(PaintColorLabelEnd(g) - label, g.CounterTop, label, 25));
      }
    default:
      return {};
  }
}

QString ReadoutText(TForm1& f, FormObject object) {
  const AppState& s = f.s;
  switch (object) {
    case FormObject::StatusLine:
      // Trimming makes a line of only spaces empty, which ShownObjects takes to mean no status
      // line is shown.
      return StatusLine(s).trimmed();
    case FormObject::TimeCount:
      return Counter(kLabelTime, s.Exercise.ElapsedSeconds);
    case FormObject::RightCount:
      return Counter(kLabelRight, s.Exercise.RightCount);
    case FormObject::ErrorCount:
      return Counter(kLabelErrors, s.Exercise.ErrorCount);
    case FormObject::PaintColour: {
      const QString mark = QString::fromStdString(ShownColourMarks(s).MarkOf(s.PaintColor));
      return ShownCaption(kLabelPaintColour) + QStringLiteral(": ") +
             (s.PaintColor == EmptyColor ? QCoreApplication::translate("Accessible", "leer")
                                         : ColourWords(s.PaintColor, mark));
    }
    default:
      return {};
  }
}

// The grids' cells as they are drawn.
const TGrid& CellsShown(const AppState& s, FormObject grid) {
  // Returns a reference into the state, valid only while that state is unchanged.
  if (grid == FormObject::Template) return s.Pattern.Cells;
  // The painting grid shows the solution while it is asked for, the painting otherwise.
  return s.AppMode == msPainting && s.SolutionShown ? s.SolutionGrid : s.Exercise.PaintGrid;
}

}  // namespace

// Any enumerator not listed becomes a Button, so a new grid, control or readout must be added
// here.
ObjectKind KindOfObject(FormObject object) {
  switch (object) {
    case FormObject::Template:
    case FormObject::PaintGrid:
    case FormObject::Swatches:
      return ObjectKind::Grid;
    case FormObject::FileList:
    case FormObject::SizeBar:
    case FormObject::RepeatBar:
      return ObjectKind::Control;
    case FormObject::StatusLine:
    case FormObject::TimeCount:
    case FormObject::RightCount:
    case FormObject::ErrorCount:
    case FormObject::PaintColour:
      return ObjectKind::Readout;
    default:
      return ObjectKind::Button;
  }
}

FocusPlace PlaceOfObject(FormObject object) {
  // The kind pictures are not in kPlaces; they all stand for the one KindPictures place, so they
  // are checked first.
  if (KindOfPicture(object) != 0) return FocusPlace::KindPictures;
  for (const auto& [place, standing] : kPlaces)
    if (standing == object) return place;
  return FocusPlace::None;
}

int KindOfPicture(FormObject object) {
  // KindMirror is one past KindCopy, so i is 1 and the kind is 2; any object before KindCopy gives
  // a negative i and 0.
  const int i = static_cast<int>(object) - kFirstKindPicture;
  return i >= 0 && i < 6 ? i + 1 : 0;
}

FormObject KindPicture(TExerciseKind kind) {
  // Kinds outside 1..6 are clamped: kind 0 maps to KindCopy, 9 to KindTiltLeft.
  return static_cast<FormObject>(kFirstKindPicture + std::clamp(static_cast<int>(kind), 1, 6) - 1);
}

std::vector<FormObject> ShownObjects(TForm1& f) {
  std::vector<FormObject> shown;
  // Each place appears once in kPlaces, so each non-kind place adds at most one object; a place
  // missing from kPlaces adds nothing.
  for (FocusPlace place : FocusOrderOf(f)) {
    if (place == FocusPlace::KindPictures) {
      for (int k = 1; k <= 6; ++k)
        if (f.KindFrame(k).Visible()) shown.push_back(KindPicture(TExerciseKind(k)));
      continue;
    }
    for (const auto& [p, object] : kPlaces)
      if (p == place) shown.push_back(object);
  }
  const AppState& s = f.s;
  // The screens outside the designer have a status line, shown while it says something; the
  // exercise's screens their counters from left to right (the clock where the school shows it); the
  // painting screen and the designer the paint colour.
  if (s.AppMode < msDesign && !ReadoutText(f, FormObject::StatusLine).isEmpty())
    shown.push_back(FormObject::StatusLine);
  if (ExerciseScreen(s)) {
    shown.push_back(FormObject::RightCount);
    shown.push_back(FormObject::ErrorCount);
    // Right, errors, then the clock: left-to-right drawing order, not enum order.
    if (s.School.Clock) shown.push_back(FormObject::TimeCount);
  }
  if (s.AppMode == msPainting || s.AppMode == msDesign) shown.push_back(FormObject::PaintColour);
  return shown;
}

bool IsShown(TForm1& f, FormObject object) {
  // Rebuilds the list from the current state on each call, so callers such as a delayed press see
  // the screen as it is at that moment.
  const std::vector<FormObject> shown = ShownObjects(f);
  return std::find(shown.begin(), shown.end(), object) != shown.end();
}

namespace {

ObjectFacts FactsOnScreen(TForm1& f, FormObject object) {
  const AppState& s = f.s;
  ObjectFacts facts;
  // Kind pictures take their facts from their frames, before FocusButton is asked about the place
  // they share.
  if (const int kind = KindOfPicture(object)) {
    facts.name = KindPictureCaption(s, kind);
    facts.rect = f.KindFrame(kind).Rect();
    facts.checkable = true;
    facts.checked = kind == s.ExerciseKind;
    facts.description = QCoreApplication::translate("Kinds", TextsOf(TExerciseKind(kind)).hint);
    // Only the chosen kind gets ", gewählt" appended, matching its checked state.
    if (facts.checked) facts.description += QCoreApplication::translate("Accessible", ", gewählt");
    return facts;
  }
  // Any object whose place has a shape takes caption, hint and rectangle from it; other objects
  // fall through to the switch.
  if (Shape* button = FocusButton(f, PlaceOfObject(object))) {
    facts.name = Caption(s, object);
    facts.description = ButtonDescription(s, object, *button);
    facts.rect = button->Rect();
    if (object == FormObject::Sound) {
      facts.checkable = true;
      facts.checked = s.SoundOn;
    }
    return facts;
  }
  switch (object) {
    case FormObject::Template:
      // The template grid is the draft being drawn in the designer and the template elsewhere.
      facts.name = s.AppMode >= msDesign ? QCoreApplication::translate("Accessible", "Entwurf")
                                         : QCoreApplication::translate("Accessible", "Vorlage");
      facts.description = s.AppMode >= msDesign
                              ? QCoreApplication::translate("Accessible", "Muster zeichnen")
                          : s.AppMode == msChoose
                              ? QCoreApplication::translate("Accessible", "Dieses Muster wählen")
                              : QCoreApplication::translate("Accessible", "Farbe wählen");
      facts.rect = f.sh_Vorlage.Rect();
      break;
    case FormObject::PaintGrid:
      facts.name = QCoreApplication::translate("Accessible", "Malfeld");
      facts.description = s.AppMode == msStart
                              ? QCoreApplication::translate("Accessible", "Muster laden")
                              : QCoreApplication::translate("Accessible", "Muster malen");
      facts.rect = f.sh_SGemalt.Rect();
      break;
    case FormObject::Swatches:
      facts.name = QCoreApplication::translate("Accessible", "Malkasten");
      facts.description = f.sh_malkasten.hint;
      facts.rect = f.sh_malkasten.Rect();
      break;
    case FormObject::EmptyColour:
      facts.name = QCoreApplication::translate("Accessible", "Radierer");
      facts.description = f.sh_LFarbe.hint;
      facts.rect = f.sh_LFarbe.Rect();
      break;
    case FormObject::ColourDialog:
      facts.name = QCoreApplication::translate("Accessible", "Weitere Farben");
      facts.description = f.sh_wFarben.hint;
      facts.rect = f.sh_wFarben.Rect();
      break;
    case FormObject::Pipette:
      facts.name = QCoreApplication::translate("Accessible", "Pipette");
      facts.description = f.sh_pipette.hint;
      facts.rect = f.sh_pipette.Rect();
      facts.checkable = true;
      facts.checked = s.PipetteArmed;
      break;
    default:
      // Readouts get only a name and rectangle; the list and the bars keep default facts, as they
      // speak for themselves.
      if (KindOfObject(object) == ObjectKind::Readout) {
        facts.name = ReadoutText(f, object);
        facts.rect = ReadoutRect(f, object);
      }
      break;
  }
  return facts;
}

}  // namespace

ObjectFacts FactsOf(TForm1& f, FormObject object) {
  ObjectFacts facts = FactsOnScreen(f, object);
  // A counter's place holds room for numbers wider than the screen's edge lets it have.
  facts.rect = facts.rect.intersected(QRect(0, 0, f.s.Geo.W, f.s.Geo.H));
  return facts;
}

GridSize GridSizeOf(TForm1& f, FormObject grid) {
  // The swatches have a fixed size; the other grids take the size the cursors move over.
  if (grid == FormObject::Swatches) return {SwatchColumns, SwatchRows};
  return {CursorColumns(f), CursorRows(f)};
}

TColor CellColour(TForm1& f, FormObject grid, TCellCursor at) {
  if (grid == FormObject::Swatches)
    return PaletteColors()[static_cast<std::size_t>(1 + at.c + SwatchColumns * at.r)];
  return CellsShown(f.s, grid)[static_cast<std::size_t>(CellIndex(at.c, at.r))];
}

bool CellEmpty(TForm1& f, FormObject grid, TCellCursor at) {
  // A swatch never counts as empty, whatever its colour, so it is always named by its colour.
  return grid != FormObject::Swatches && CellColour(f, grid, at) == EmptyColor;
}

QString CellMark(TForm1& f, FormObject grid, TCellCursor at) {
  if (CellEmpty(f, grid, at)) return {};
  return QString::fromStdString(ShownColourMarks(f.s).MarkOf(CellColour(f, grid, at)));
}

QString CellName(TForm1& f, FormObject grid, TCellCursor at) {
  const QString colour = CellEmpty(f, grid, at)
                             ? QCoreApplication::translate("Accessible", "leer")
                             : ColourWords(CellColour(f, grid, at), CellMark(f, grid, at));
  if (grid == FormObject::Swatches) return colour;
  // Row and column are shown counted from 1: cursor row 2, column 4 reads "Zeile 3, Spalte 5, ".
  return QCoreApplication::translate("Accessible", "Zeile %1, Spalte %2, ")
             .arg(at.r + 1)
             .arg(at.c + 1) +
         colour;
}

QRect CellRect(TForm1& f, FormObject grid, TCellCursor at) {
  if (grid == FormObject::Swatches) {
    const QRect box = f.sh_malkasten.Rect();
    // Swatches are squares of SwatchSize from the box's top left: with a size of 20, column 3, row
    // 1 starts 60 right and 20 down.
    return QRect(box.left() + at.c * SwatchSize, box.top() + at.r * SwatchSize, SwatchSize,
                 SwatchSize);
  }
  const Shape& shape = grid == FormObject::Template ? f.sh_Vorlage : f.sh_SGemalt;
  return GridCellRect(shape.Left(), shape.Top(), f.s.Geo, at.c, at.r);
}

bool CellSelected(TForm1& f, FormObject grid, TCellCursor at) {
  // Only swatches can be selected; if the palette repeats a colour, each of its swatches counts as
  // selected.
  return grid == FormObject::Swatches && CellColour(f, grid, at) == f.s.PaintColor;
}

std::vector<std::uint64_t> CellLooks(TForm1& f, FormObject grid) {
  const GridSize size = GridSizeOf(f, grid);
  const TColourMarks marks = ShownColourMarks(f.s);
  std::vector<std::uint64_t> looks;
  // One number per cell, row by row, matching the index Tell turns back into column i % columns
  // and row i / columns.
  looks.reserve(static_cast<std::size_t>(size.columns * size.rows));
  for (int r = 0; r < size.rows; ++r)
    for (int c = 0; c < size.columns; ++c) {
      const TColor colour = CellColour(f, grid, {c, r});
      const auto mark = std::find(marks.colours.begin(), marks.colours.end(), colour);
      // 0 means no mark drawn (unmarked or empty colour); a marked colour gets its 1-based
      // position in the marks list, so every mark differs from 0.
      const std::uint64_t markNumber = mark == marks.colours.end() || colour == EmptyColor
                                           ? 0
                                           : 1 + (mark - marks.colours.begin());
      const bool selected = grid == FormObject::Swatches && colour == f.s.PaintColor;
      // Colour in the low bits, mark number from bit 32, selection at bit 63, the bit Tell masks
      // out as kSelected: a selected swatch with mark 2 is colour | 2 << 32 | 1 << 63.
      looks.push_back(std::uint64_t{colour} | markNumber << 32 | std::uint64_t{selected} << 63);
    }
  return looks;
}

std::optional<FramedObject> Framed(TForm1& f) {
  const AppState& s = f.s;
  // A hidden frame, or a focus place not on the current screen, has no framed object.
  if (!s.FocusShown || !FocusOnScreen(f)) return std::nullopt;
  switch (s.Focus) {
    case FocusPlace::Template:
      return FramedObject{FormObject::Template, s.TemplateCursor};
    case FocusPlace::PaintGrid:
      return FramedObject{FormObject::PaintGrid, s.PaintCursor};
    case FocusPlace::Swatches: {
      // SwatchCursor counts from 1; after clamping, 14 with twelve columns gives index 13, so
      // column 1, row 1.
      const int i = std::clamp(s.SwatchCursor, 1, SwatchRows * SwatchColumns) - 1;
      return FramedObject{FormObject::Swatches, TCellCursor{i % SwatchColumns, i / SwatchColumns}};
    }
    case FocusPlace::KindPictures:
      // KindCursor is clamped to the six kinds before mapping to a picture, so any value yields a
      // picture.
      return FramedObject{KindPicture(TExerciseKind(std::clamp(s.KindCursor, 1, 6))), {}};
    default:
      break;
  }
  // Remaining places map through kPlaces with no cell; a place missing there, such as None, frames
  // nothing.
  for (const auto& [place, object] : kPlaces)
    if (place == s.Focus) return FramedObject{object, {}};
  return std::nullopt;
}
