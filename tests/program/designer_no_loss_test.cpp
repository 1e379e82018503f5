// Nothing the teacher does by accident in the designer loses a drawing or writes over a file
// behind her back: a declined overwrite stays declined, a kind change asks before it replaces
// another file, Open and Abbruch ask before they discard, a size change is a change, a "Ja"
// whose save is cancelled stays in the designer; and an empty design or the kind chosen again
// asks nothing, a swatch chosen after the pipette is the colour drawn with.
#include <QDir>
#include <functional>

#include "core/palette.h"
#include "core/solution.h"
#include "designer_checks.h"
#include "exercise_checks.h"
#include "pattern/pattern_storage.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

// Short names for DrawSomething's colours and the save question, shared by the cases below.
const TColor kRed = kDrawnRed;
const TColor kBlue = kDrawnBlue;
const QString kAskToSave = QString::fromUtf8(kAskToSaveText);

// The overwrite question as recorded: fixed text, then the file's bare name without folder, as the
// cases pass it.
QString Overwrite(const QString& name) {
  return QString::fromUtf8("Datei schon vorhanden!\r\rSoll ich sie überschreiben?\r\r") + name;
}

// A 6 x 6 copy pattern of alternating blue and red rows, used as the other file a save must not
// overwrite unasked.
TPatternRecord Flag() {
  return PatternFromArt({"bbbbbb", "rrrrrr", "bbbbbb", "rrrrrr", "bbbbbb", "rrrrrr"}, ekCopy,
                        {{'r', kRed}, {'b', kBlue}});
}

// A 10 x 10 copy pattern with three cells: red at (0, 0), blue at (9, 9), and red at (5, 4), since
// rows[4][5] is row 4, column 5; cutting it to 7 x 7 keeps (5, 4) and drops (9, 9).
TPatternRecord Ten() {
  std::vector<std::string> rows(10, std::string(10, '.'));
  rows[0][0] = 'r';
  rows[9][9] = 'b';
  rows[4][5] = 'r';
  return PatternFromArt(rows, ekCopy, {{'r', kRed}, {'b', kBlue}});
}

// The designer's open button with the file chosen in the open dialog.
void OpenInDesigner(ProgramHarness& h, const QString& name) {
  // The file name is queued before the click, so the open dialog the click shows has its answer
  // waiting.
  h.dialogs.openAnswers.push_back(h.PatternFolder() + name);
  h.Click(h.Form().sh_EOpen);
}

}  // namespace

TEST(DesignerNoLoss, AnOverwriteOnceDeclinedIsAskedAgainAndNamesTheFile) {
  struct Case {
    const char* name;
    TExerciseKind kind;
    const char* typed;
    const char* existing;
  };
  // Typed haus meets haus.mcp directly; typed Fahne with the tilt kind meets Fahne.m09 only
  // through the kind's extension.
  const Case cases[] = {{"same extension", ekCopy, "haus", "haus.mcp"},
                        {"the kind's extension", ekTiltRight, "Fahne", "Fahne.m09"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    // The existing file goes in before Start, and its bytes are kept to prove below that no
    // declined question changed it.
    h.AddPattern(QString::fromUtf8(c.existing), Flag());
    const QString existing = h.PatternFolder() + QString::fromUtf8(c.existing);
    const QByteArray before = FileBytes(existing);
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    if (c.kind != ekCopy) h.Click(f.KindFrame(c.kind));
    DrawSomething(h);
    h.dialogs.saveAnswers.push_back(h.PatternFolder() + QString::fromUtf8(c.typed));
    // Three answers in order: Abort to Save's overwrite question, Abort to the first Done, Ok to
    // the second Done.
    h.dialogs.answers = {MsgButton::Abort, MsgButton::Abort, MsgButton::Ok};
    h.Click(f.sh_ESave);
    EXPECT_EQ(MessagesWith(h, Overwrite(QString::fromUtf8(c.existing))), 1);
    EXPECT_EQ(FileBytes(existing), before);

    // Done finds the declined name remembered: it asks again instead of writing.
    h.Click(f.sh_EFertig);
    EXPECT_EQ(MessagesWith(h, Overwrite(QString::fromUtf8(c.existing))), 2);
    EXPECT_EQ(FileBytes(existing), before);
    // After the declined question Done stays in the designer and the drawing still counts as
    // unsaved.
    EXPECT_EQ(f.s.AppMode, msDesign);
    EXPECT_TRUE(f.s.UnsavedChanges);

    // OK now writes it, and the designer is left with the design.
    h.Click(f.sh_EFertig);
    EXPECT_EQ(MessagesWith(h, Overwrite(QString::fromUtf8(c.existing))), 3);
    const std::optional<TPatternRecord> written = ReadPatternFile(existing);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Cells[CellIndex(3, 2)], kBlue);
    EXPECT_EQ(f.s.AppMode, msPainting);
  }
}

TEST(DesignerNoLoss, AKindChangeAsksBeforeItWritesOverAnotherFile) {
  for (const MsgButton answer : {MsgButton::Abort, MsgButton::Ok}) {
    SCOPED_TRACE(answer == MsgButton::Ok ? "overwrite" : "declined");
    ProgramHarness h;
    TPatternRecord other = Flag();
    other.Kind = ekTiltRight;
    // The design comes from haus.mcp; haus.m09 is a different file that the tilt kind's extension
    // points at.
    h.AddPattern(QStringLiteral("haus.mcp"), Ten());
    h.AddPattern(QStringLiteral("haus.m09"), other);
    const QByteArray opened = FileBytes(h.PatternFolder() + QStringLiteral("haus.mcp"));
    const QByteArray another = FileBytes(h.PatternFolder() + QStringLiteral("haus.m09"));
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    OpenInDesigner(h, QStringLiteral("haus.mcp"));
    // Ten sizes the grid to 10 columns, proving haus.mcp was opened.
    ASSERT_EQ(f.s.Geo.ColCount, 10);
    h.Click(f.KindFrame(ekTiltRight));
    h.dialogs.answers.push_back(answer);
    h.Click(f.sh_EFertig);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, Overwrite(QStringLiteral("haus.m09")));
    // The opened haus.mcp is unchanged in both cases; only haus.m09 is at stake.
    EXPECT_EQ(FileBytes(h.PatternFolder() + QStringLiteral("haus.mcp")), opened);
    if (answer == MsgButton::Ok) {
      const std::optional<TPatternRecord> written =
          ReadPatternFile(h.PatternFolder() + QStringLiteral("haus.m09"));
      ASSERT_TRUE(written);
      EXPECT_EQ(written->Kind, ekTiltRight);
      // Cell (9, 9) blue comes from Ten, so the opened design, not Flag, went into haus.m09.
      EXPECT_EQ(written->Cells[CellIndex(9, 9)], kBlue);
      EXPECT_EQ(f.s.AppMode, msPainting);
    } else {
      EXPECT_EQ(FileBytes(h.PatternFolder() + QStringLiteral("haus.m09")), another);
      EXPECT_EQ(f.s.AppMode, msDesign);
    }
  }
}

TEST(DesignerNoLoss, TheFileTheDesignCameFromIsWrittenWithoutAQuestion) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("zehn.mcp"), Ten());
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  OpenInDesigner(h, QStringLiteral("zehn.mcp"));
  // Opening a file is not itself a change.
  EXPECT_FALSE(f.s.UnsavedChanges);
  f.s.PaintColor = kBlue;
  DrawCell(h, 1, 1);
  h.Click(f.sh_EFertig);
  // The design's own file is written without the overwrite question.
  EXPECT_TRUE(h.dialogs.messages.empty());
  const std::optional<TPatternRecord> written =
      ReadPatternFile(h.PatternFolder() + QStringLiteral("zehn.mcp"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Cells[CellIndex(1, 1)], kBlue);
  EXPECT_EQ(f.s.AppMode, msPainting);
}

TEST(DesignerNoLoss, OpenAndAbbruchAskBeforeTheyDiscardADrawing) {
  struct Case {
    const char* name;
    Shape TForm1::*button;
    MsgButton answer;
    bool saved;         // the save dialog that Yes shows is confirmed
    bool drawingStays;  // the drawing is still on the designer's grid afterwards
    int openDialogs;    // for Open: how many open dialogs were shown
    TAppMode modeAfter;
  };
  const Case cases[] = {
      {"open, yes: saved, nothing opened", &TForm1::sh_EOpen, MsgButton::Yes, true, true, 0,
       msDesign},
      {"open, yes: save cancelled", &TForm1::sh_EOpen, MsgButton::Yes, false, true, 0, msDesign},
      {"open, no: the other pattern", &TForm1::sh_EOpen, MsgButton::No, false, false, 1, msDesign},
      {"open, abort", &TForm1::sh_EOpen, MsgButton::Abort, false, true, 0, msDesign},
      {"abbruch, yes: saved and left", &TForm1::sh_EEsc, MsgButton::Yes, true, false, 0,
       msPainting},
      {"abbruch, yes: save cancelled", &TForm1::sh_EEsc, MsgButton::Yes, false, true, 0, msDesign},
      {"abbruch, no: left", &TForm1::sh_EEsc, MsgButton::No, false, false, 0, msChoose},
      {"abbruch, abort", &TForm1::sh_EEsc, MsgButton::Abort, false, true, 0, msDesign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    h.AddPattern(QStringLiteral("zehn.mcp"), Ten());
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    DrawSomething(h);
    h.dialogs.answers.push_back(c.answer);
    // A save answer is queued in every case; a confirmed one names neu, std::nullopt cancels the
    // dialog, and cases that show no dialog leave it unused.
    if (c.saved)
      h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("neu"));
    else
      h.dialogs.saveAnswers.push_back(std::nullopt);
    // One open answer is queued; the count left afterwards, 1 - openDialogs, tells whether an open
    // dialog consumed it.
    h.dialogs.openAnswers.push_back(h.PatternFolder() + QStringLiteral("zehn.mcp"));
    // The button is a pointer to member, so Open and Abbruch share this one body.
    h.Click(f.*c.button);
    EXPECT_EQ(MessagesWith(h, kAskToSave), 1);
    EXPECT_EQ(static_cast<int>(h.dialogs.openAnswers.size()), 1 - c.openDialogs);
    EXPECT_EQ(QFileInfo::exists(h.PatternFolder() + QStringLiteral("neu.mcp")), c.saved);
    EXPECT_EQ(f.s.AppMode, c.modeAfter);
    if (c.modeAfter == msDesign) {
      EXPECT_EQ(TemplateCellOnWindow(h, 3, 2), c.drawingStays ? kBlue : EmptyColor);
      // The design counts as unsaved only when the drawing stayed and no save confirmed it.
      EXPECT_EQ(f.s.UnsavedChanges, c.drawingStays && !c.saved);
    }
    if (c.openDialogs) {
      // After No the opened Ten is loaded: its blue (9, 9) replaces the drawing.
      EXPECT_EQ(f.s.Pattern.Cells[CellIndex(9, 9)], kBlue);
    }
    if (c.saved && c.modeAfter == msPainting) {
      EXPECT_EQ(TemplateCellOnWindow(h, 3, 2), kBlue);
    }
  }
}

TEST(DesignerNoLoss, ASizeChangeOfADrawingIsAChangeToSave) {
  // An opened pattern cut to 7 x 7: Done writes what is shown into the file it came from.
  {
    ProgramHarness h;
    h.AddPattern(QStringLiteral("zehn.mcp"), Ten());
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    OpenInDesigner(h, QStringLiteral("zehn.mcp"));
    // Cutting to 7 x 7 counts as a change even with no cell drawn.
    f.sb_Cols.SetPosition(7);
    EXPECT_TRUE(f.s.UnsavedChanges);
    h.Click(f.sh_EFertig);
    EXPECT_TRUE(h.dialogs.messages.empty());
    const std::optional<TPatternRecord> written =
        ReadPatternFile(h.PatternFolder() + QStringLiteral("zehn.mcp"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Columns, 7);
    EXPECT_EQ(written->Rows, 7);
    // Ten's red (5, 4) lies inside 7 x 7 and survives the cut.
    EXPECT_EQ(written->Cells[CellIndex(5, 4)], kRed);
    EXPECT_EQ(f.s.AppMode, msPainting);
    EXPECT_EQ(f.s.Geo.ColCount, 7);
  }
  // An empty grid resized holds nothing to save: Done asks nothing.
  {
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    // 14 columns on an empty grid: the size change alone gives Done nothing to ask about, and with
    // no pattern to return to the chooser opens.
    f.sb_Cols.SetPosition(14);
    h.Click(f.sh_EFertig);
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.s.AppMode, msChoose);
  }
}

TEST(DesignerNoLoss, YesWhoseSaveIsNotWrittenStaysWithTheDesign) {
  // A declined save dialog: the design is still there to be saved.
  {
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    DrawSomething(h);
    h.dialogs.answers.push_back(MsgButton::Yes);
    // Yes is answered, but the save dialog is cancelled.
    h.dialogs.saveAnswers.push_back(std::nullopt);
    h.Click(f.sh_EFertig);
    EXPECT_EQ(f.s.AppMode, msDesign);
    EXPECT_TRUE(f.s.UnsavedChanges);
    EXPECT_EQ(TemplateCellOnWindow(h, 3, 2), kBlue);
    // The size bar still shows, so the designer is still on its design step.
    EXPECT_TRUE(f.sb_Cols.Visible());
  }
  // A continue design is saved on its repeat step: Yes leads there and stays, and Speichern
  // writes it.
  {
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    h.Click(f.KindFrame(ekContinue));
    DrawSomething(h);
    h.dialogs.answers.push_back(MsgButton::Yes);
    h.Click(f.sh_EFertig);
    // Done's Yes leads a continue design to the repeat step, where the repeat bar shows.
    EXPECT_EQ(f.s.AppMode, msDesignRepeat);
    EXPECT_TRUE(f.sb_wdh.Visible());
    h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("borte"));
    h.Click(f.sh_ESave);
    const std::optional<TPatternRecord> written =
        ReadPatternFile(h.PatternFolder() + QStringLiteral("borte.mwt"));
    ASSERT_TRUE(written);
    // Saved from the repeat step, the file has the widened 21 columns.
    EXPECT_EQ(written->Columns, 21);
  }
}

TEST(DesignerNoLoss, AnEmptyDesignAndTheKindChosenAgainAskNothing) {
  // ekCopy is the kind the designer starts with, so clicking it is no change; ekMirror is a
  // change, but of an empty design.
  for (const TExerciseKind clicked : {ekCopy, ekMirror}) {
    SCOPED_TRACE(clicked == ekCopy ? "the kind already chosen" : "another kind");
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    ASSERT_EQ(f.s.ExerciseKind, ekCopy);
    h.Click(f.KindFrame(clicked));
    // Only the other kind sets UnsavedChanges, yet Done asks nothing in either case, the design
    // being empty.
    EXPECT_EQ(f.s.UnsavedChanges, clicked != ekCopy);
    h.Click(f.sh_EFertig);
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.s.AppMode, msChoose);  // nothing to return to: the chooser opens
    // Nothing was written in either case.
    EXPECT_TRUE(QDir(h.PatternFolder()).isEmpty());
  }
}

TEST(DesignerNoLoss, AColourChosenAfterThePipetteIsTheColourDrawnWith) {
  struct Case {
    const char* name;
    std::function<void(ProgramHarness&)> choose;
    TColor drawn;
  };
  const TColor fromDialog = MakeColor(10, 200, 30);
  // Three ways to choose after the pipette, each with the colour it must leave: the swatch at row
  // 0, column 0 yields PaletteColors()[1], the delete box EmptyColor, the colour dialog its queued
  // answer.
  const Case cases[] = {
      {"swatch", [](ProgramHarness& h) { PickSwatch(h, 0, 0); }, PaletteColors()[1]},
      {"delete box", [](ProgramHarness& h) { h.Click(h.Form().sh_LFarbe); }, EmptyColor},
      {"colour dialog",
       [&](ProgramHarness& h) {
         h.dialogs.colorAnswers.push_back(fromDialog);
         h.Click(h.Form().sh_wFarben);
       },
       fromDialog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    f.s.PaintColor = kBlue;
    DrawCell(h, 2, 2);
    // The pipette is armed and then left unused: the choice that follows must disarm it.
    h.Click(f.sh_pipette);
    c.choose(h);
    EXPECT_FALSE(f.s.PipetteArmed);
    // The template's cursor returns to the pointing hand, showing a click draws again.
    EXPECT_EQ(f.sh_Vorlage.cursor, Qt::PointingHandCursor);
    DrawCell(h, 0, 0);
    // The cell drawn next and the paint colour both hold the chosen colour.
    EXPECT_EQ(f.s.Pattern.Cells[CellIndex(0, 0)], c.drawn);
    EXPECT_EQ(f.s.PaintColor, c.drawn);
  }
}
