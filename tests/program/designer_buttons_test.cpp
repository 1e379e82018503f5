// The designer's buttons: entering it, New, Save, Open, Cancel and Done with their questions,
// the silent write, the kind panel and the road of a continue design through the repeat step.
#include <QDir>
#include <QScrollBar>

#include "core/solution.h"
#include "designer_checks.h"
#include "exercise_checks.h"
#include "pattern/pattern_storage.h"
#include "screen_checks.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

// Short names for the two colours DrawSomething paints at cell (0, 0) and cell (3, 2), so expected
// cells compare against the very values the helper drew with.
const TColor kRed = kDrawnRed;
const TColor kBlue = kDrawnBlue;

// The unsaved-changes question as the message boxes record it; MessagesWith counts its exact
// occurrences, so a test can tell a question asked once from one asked twice or not at all.
const QString kAskToSave = QString::fromUtf8(kAskToSaveText);

// Reads a pattern file from the harness's pattern folder; an empty optional from ReadPatternFile
// is how the tests check that nothing was written under that name.
std::optional<TPatternRecord> FileAt(ProgramHarness& h, const QString& name) {
  return ReadPatternFile(h.PatternFolder() + name);
}

// The file is placed in the folder before Start, and OpenPattern then loads it, so the returned
// form already runs that pattern as an exercise.
TForm1& StartWithPattern(ProgramHarness& h, const TPatternRecord& p, const QString& name) {
  h.AddPattern(name, p);
  TForm1& f = h.Start();
  OpenPattern(h, name);
  return f;
}

}  // namespace

TEST(Designer, EnteringAfterAContinueExerciseDrawsItsMotifWidthEmpty) {
  ProgramHarness h;
  // 11 strings of 21 dots give a continue pattern 21 columns wide and 11 rows high, with red only
  // at (0, 0); the exercise grid takes its 21 columns before the designer shrinks it to 11.
  std::vector<std::string> rows(11, std::string(21, '.'));
  rows[0][0] = 'r';
  TPatternRecord wide = PatternFromArt(rows, ekContinue, {{'r', kRed}});
  TForm1& f = StartWithPattern(h, wide, QStringLiteral("borte.mwt"));
  ASSERT_EQ(f.s.Geo.ColCount, 21);
  h.Click(f.sh_Delete);  // the exercise is cancelled: the done screen offers the designer
  // Copied before the designer is entered, because the designer keeps this exercise pattern as
  // SavedPattern while it replaces f.s.Pattern with an empty design.
  const TPatternRecord shown = f.s.Pattern;
  EnterTheDesigner(h);
  EXPECT_EQ(f.s.Geo.ColCount, 11);
  EXPECT_EQ(f.s.Geo.RowCount, 11);
  EXPECT_EQ(f.s.Pattern.Columns, 11);
  EXPECT_EQ(f.s.Pattern.Kind, ekContinue);
  EXPECT_EQ(f.s.SavedPattern, shown);
  // The whole 41 x 21 cell store is checked, not only the 11 x 11 shown, so neither the red cell
  // nor any column of the wide exercise may linger in the new design.
  EXPECT_TRUE(IsPatternEmpty(f.s.Pattern, 41, 21));
  EXPECT_TRUE(f.s.PatternName.isEmpty());
  // Both the pattern name and the save dialog's remembered file name start empty, so the new
  // design is tied to no file yet.
  EXPECT_TRUE(f.SaveDialog1.fileName.isEmpty());
  EXPECT_FALSE(f.s.UnsavedChanges);
  EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), EmptyColor);
  EXPECT_EQ(f.sh_Vorlage.Width(), 11 * f.s.Geo.CellW);
  // The kind panel marks the chosen kind with a solid outline and leaves the others with a clear
  // pen; the design keeps the continue kind of the exercise.
  EXPECT_EQ(f.KindFrame(ekContinue).OutlinePen().style, PenStyle::Solid);
  EXPECT_EQ(f.KindFrame(ekCopy).OutlinePen().style, PenStyle::Clear);
  EXPECT_TRUE(f.sb_Cols.Visible());
  // The repeat bar belongs to the repeat step of a continue design, so here only the size bar
  // shows.
  EXPECT_FALSE(f.sb_wdh.Visible());
  for (const Shape* shape :
       {&f.sh_ENeu, &f.sh_ESave, &f.sh_EOpen, &f.sh_Eprinter, &f.sh_EEsc, &f.sh_EFertig,
        &f.sh_malkasten, &f.sh_LFarbe, &f.sh_wFarben, &f.sh_pipette, &f.sh_Vorlage})
    EXPECT_TRUE(shape->Visible()) << shape->Name().toStdString();
  // Buttons of the start and done screens are hidden while the designer shows.
  for (const Shape* shape : {&f.sh_Open, &f.sh_design, &f.sh_Ende, &f.sh_SGemalt, &f.sh_AArt})
    EXPECT_FALSE(shape->Visible()) << shape->Name().toStdString();
}

TEST(Designer, RightHandColumnStandsLevelWithTheTemplate) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  const TGeometry& g = f.s.Geo;
  // At 800 x 600 with 11 rows the template ends at 410: the column's first line stands 20 from
  // the top, with no room above it for the heading.
  EXPECT_EQ(g.GridTop + g.RowCount * g.CellH, 410);
  // The column's left edge is 420, where all three step lines start; its paint box top of 130 lies
  // 30 below the second step line at 100.
  EXPECT_EQ(g.PaintBoxLeft, 420);
  EXPECT_EQ(g.PaintBoxTop, 130);
  // The size bar sits 25 right of and 25 below the first step line at (420, 20), and is 335 wide
  // by 17 high.
  EXPECT_EQ(f.sb_Cols.Widget().geometry(), QRect(445, 45, 335, 17));
  // Kind icons 1 and 4 stand 90 apart here, as they do in the wide layout: 340 and 430 against top
  // + 370 and top + 460.
  EXPECT_EQ(g.KindIconTop[1], 340);
  EXPECT_EQ(g.KindIconTop[4], 430);
  EXPECT_TRUE(
      TextShows(h, 420, 20, 14, QStringLiteral("1. Zahl der Zeilen und Spalten einstellen")));
  EXPECT_TRUE(
      TextShows(h, 420, 100, 14, QString::fromUtf8("2. Malfarbe wählen und Muster zeichnen")));
  EXPECT_TRUE(
      TextShows(h, 420, 290, 14, QStringLiteral("3. Festlegen, wie das Muster zu malen ist!")));
  EXPECT_TRUE(CaptionShows(h, g.SaveLeft, g.CaptionTop, QStringLiteral("Speichern")));
  // The Done caption is drawn 20 right of its button's left edge, the Save caption at its button's
  // own left edge.
  EXPECT_TRUE(CaptionShows(h, g.OkLeft + 20, g.CaptionTop, QStringLiteral("Fertig")));
}

namespace {

const QString kHeading = QStringLiteral("Entwirf mit der Maus ein Muster.");

// The heading's rectangle, written at (x, y).
QRect HeadingRect(int x, int y) {
  // Measured at 14 points, the size every heading check in this file passes to TextShows, so the
  // rectangle covers where the heading would be drawn.
  return screen_checks::TextRect(x, y, 14, kHeading);
}

// The window shows the bare background inside `rect`.
::testing::AssertionResult ShowsBackgroundIn(ProgramHarness& h, const QRect& rect) {
  // Compares the window with the background bitmap's picture inside rect, which the tests use to
  // show that no heading or other text was left there.
  return screen_checks::ShowsBackground(h.Form().Form.Window(), h.Form().BackgroundBitmap.Picture(),
                                        rect);
}

}  // namespace

TEST(Designer, OnALowScreenTheHeadingStandsAboveTheTemplatesNameLine) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  const TGeometry& g = f.s.Geo;
  // At 800 x 600 the template's name line stands at 40, so a heading at y 10 has 30 pixels below
  // it to the line; the same 30 reappear as CounterTop - 30 on the 768-high screen.
  ASSERT_EQ(g.CounterTop, 40);
  // Above the name line, at the template's left edge, wholly on the screen.
  const QRect heading = HeadingRect(g.TemplateLeft, 10);
  EXPECT_TRUE(QRect(0, 0, 800, 600).contains(heading));
  // bottom() is the last pixel row inside the rectangle, so it may reach 39 but not the name line
  // at 40.
  EXPECT_LE(heading.bottom(), g.CounterTop - 1) << "clear of the name line";
  EXPECT_LE(heading.right(), g.W / 2) << "in the template's half";
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, 10, 14, kHeading));
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, g.CounterTop, 14, QStringLiteral("Muster: ")));
  // The column keeps its places; nothing stands above its first line.
  EXPECT_TRUE(ShowsBackgroundIn(h, QRect(400, 0, 400, 20)));
  EXPECT_TRUE(
      TextShows(h, 420, 20, 14, QStringLiteral("1. Zahl der Zeilen und Spalten einstellen")));
  EXPECT_EQ(f.sb_Cols.Widget().geometry(), QRect(445, 45, 335, 17));
  EXPECT_TRUE(
      TextShows(h, 420, 100, 14, QString::fromUtf8("2. Malfarbe wählen und Muster zeichnen")));
  EXPECT_EQ(g.PaintBoxTop, 130);
  EXPECT_TRUE(
      TextShows(h, 420, 290, 14, QStringLiteral("3. Festlegen, wie das Muster zu malen ist!")));
  EXPECT_EQ(g.KindIconTop[1], 340);
  EXPECT_EQ(g.KindIconTop[4], 430);

  // Every drawing of the template's half brings it back once, at the template's edge: another
  // size, another kind, a new design.
  f.sb_Cols.SetPosition(7);
  // Lets the size bar's change reach the program, so the template is drawn anew before the checks
  // read the window.
  h.ProcessEvents();
  // With 7 columns the template's left edge must move; if it stayed, the heading checks could not
  // tell the new drawing from the old one.
  ASSERT_NE(g.TemplateLeft, 40);
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, 10, 14, kHeading)) << "another size";
  // Everything left of the moved template and above the name line is background, so the heading
  // drawn at the earlier edge was wiped.
  EXPECT_TRUE(ShowsBackgroundIn(h, QRect(0, 0, g.TemplateLeft, g.CounterTop)));
  h.Click(f.KindFrame(ekMirror));
  ASSERT_EQ(f.s.ExerciseKind, ekMirror);
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, 10, 14, kHeading)) << "another kind";
  EXPECT_TRUE(ShowsBackgroundIn(h, QRect(400, 0, 400, 20)));
  f.s.UnsavedChanges = false;  // New asks nothing
  h.Click(f.sh_ENeu);
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, 10, 14, kHeading)) << "a new design";
}

TEST(Designer, TheHeadingGoesWhereTheColumnLaidOutAgainHasRoomForIt) {
  // 800 x 768: 11 rows of 30 end at 440, where the column's heading stands at the very top;
  // 7 rows of 47 end at 439, one pixel too high for it.
  HarnessOptions options;
  options.height = 768;
  ProgramHarness h(options);
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  const TGeometry& g = f.s.Geo;
  ASSERT_EQ(g.RowCount, 11);
  // 440 - 11 x 30 puts GridTop at 110; 7 rows of 47 give 110 + 329 = 439, so the two grids differ
  // only by the one pixel that decides where the heading goes.
  ASSERT_EQ(g.GridTop + g.RowCount * g.CellH, 440);
  // The template's half above its name line, from x 0 to 400; with the heading in the column this
  // band must hold nothing.
  const QRect band(0, 0, 400, g.CounterTop);
  EXPECT_TRUE(TextShows(h, 420, 0, 14, kHeading));
  EXPECT_TRUE(ShowsBackgroundIn(h, band));

  // The grid of 7 lays the column out anew at once.
  f.sb_Cols.SetPosition(7);
  h.ProcessEvents();
  ASSERT_EQ(g.GridTop + g.RowCount * g.CellH, 439);
  // Above the template the heading stands 30 above the name line, as it did at y 10 over
  // CounterTop 40 on the 600-high screen.
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, g.CounterTop - 30, 14, kHeading));
  // The spot the heading had at (420, 0) is background again, so laying the column out anew also
  // erased it there.
  EXPECT_TRUE(ShowsBackgroundIn(h, HeadingRect(420, 0))) << "no heading left in the column";

  // Back to 11 rows; the kind click that follows draws the column and the template's half again,
  // and the heading must be back in the column.
  f.sb_Cols.SetPosition(11);
  h.Click(f.KindFrame(ekCopy));
  EXPECT_TRUE(TextShows(h, 420, 0, 14, kHeading));
  EXPECT_TRUE(ShowsBackgroundIn(h, band)) << "no heading left above the template";
}

TEST(Designer, OnAWideScreenTheColumnStandsLevelWithTheTemplatesUpperEdge) {
  for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    HarnessOptions options;
    options.width = size.width();
    options.height = size.height();
    ProgramHarness h(options);
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    const TGeometry& g = f.s.Geo;
    // The column's places are offsets from the grid's top; 800 x 600 uses the same offsets less 30
    // from step one on: 50, 75, 130, 160, 320, 370 and 460 become 20, 45, 100, 130, 290, 340 and
    // 430.
    const int top = g.GridTop;
    // The template reaches further down than the column, heading to kind panel, needs.
    ASSERT_GT(g.GridTop + g.RowCount * g.CellH, top + 440);
    const int x = g.PaintBoxLeft;
    EXPECT_TRUE(TextShows(h, x, top, 14, QStringLiteral("Entwirf mit der Maus ein Muster.")));
    EXPECT_TRUE(
        TextShows(h, x, top + 50, 14, QStringLiteral("1. Zahl der Zeilen und Spalten einstellen")));
    EXPECT_EQ(f.sb_Cols.Widget().geometry(), QRect(x + 25, top + 75, 335, 17));
    EXPECT_TRUE(TextShows(h, x, top + 130, 14,
                          QString::fromUtf8("2. Malfarbe wählen und Muster zeichnen")));
    EXPECT_EQ(g.PaintBoxTop, top + 160);
    EXPECT_EQ(f.sh_malkasten.Rect().topLeft(), QPoint(x, top + 160));
    EXPECT_TRUE(TextShows(h, x, top + 320, 14,
                          QStringLiteral("3. Festlegen, wie das Muster zu malen ist!")));
    EXPECT_EQ(f.KindFrame(1).Rect().topLeft(), QPoint(x, top + 370));
    EXPECT_EQ(f.KindFrame(4).Rect().topLeft(), QPoint(x, top + 460));
    // Each kind caption stands 55 below its frame's top, 425 = 370 + 55 and 515 = 460 + 55,
    // indented 10 and 20 from the column's edge.
    EXPECT_TRUE(CaptionShows(h, x + 10, top + 425, QStringLiteral("Nachmalen")));
    EXPECT_TRUE(CaptionShows(h, x + 20, top + 515, QString::fromUtf8("Stürzen")));
  }
}

TEST(Designer, NewAsksAboutUnsavedChangesAndKeepsSizeAndKind) {
  struct Case {
    const char* name;
    bool unsaved;
    std::optional<MsgButton> answer;
    bool emptied;
    int saveDialogs;
  };
  // Clean asks nothing and empties; Yes opens a save dialog that is cancelled, so the drawing
  // stays; No empties without saving; Abort keeps the drawing and shows no dialog.
  const Case cases[] = {{"clean", false, std::nullopt, true, 0},
                        {"yes", true, MsgButton::Yes, false, 1},
                        {"no", true, MsgButton::No, true, 0},
                        {"abort", true, MsgButton::Abort, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    // The size is set to 7 before drawing, so every case can check that New keeps the 7 columns
    // rather than going back to 11.
    f.sb_Cols.SetPosition(7);
    DrawSomething(h);
    // A remembered file name, which the test expects cleared exactly in the cases that empty the
    // design.
    f.SaveDialog1.fileName = h.PatternFolder() + QStringLiteral("alt.mcp");
    // Set by hand, and it decides whether the case expects the save question.
    f.s.UnsavedChanges = c.unsaved;
    // An answer is queued only where the question is expected; the cancelled save answer below is
    // queued in every case and used only by Yes.
    if (c.answer) h.dialogs.answers.push_back(*c.answer);
    h.dialogs.saveAnswers.push_back(std::nullopt);  // a save dialog is cancelled
    h.Click(f.sh_ENeu);
    EXPECT_EQ(MessagesWith(h, kAskToSave), c.unsaved ? 1 : 0);
    EXPECT_EQ(static_cast<int>(h.dialogs.fileDialogsShown.size()), c.saveDialogs);
    EXPECT_EQ(IsPatternEmpty(f.s.Pattern, 41, 21), c.emptied);
    // On the window, cell (0, 0) shows the empty colour when the design was emptied and the red
    // DrawSomething painted otherwise.
    EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), c.emptied ? EmptyColor : kRed);
    EXPECT_EQ(f.SaveDialog1.fileName.isEmpty(), c.emptied);
    EXPECT_EQ(f.s.Geo.ColCount, 7);
    EXPECT_EQ(f.s.AppMode, msDesign);
    if (c.answer == MsgButton::Yes) {
      // Yes keeps the design to return to, with the size that was shown.
      EXPECT_EQ(f.s.SavedPattern.Columns, 7);
      EXPECT_EQ(f.s.SavedPattern.Rows, 7);
      EXPECT_EQ(f.s.SavedPattern.Cells[CellIndex(3, 2)], kBlue);
      // The save dialog opens on the filter entry one past ekCopy, the kind of the design.
      EXPECT_EQ(h.dialogs.fileDialogsShown[0].filterIndex, ekCopy + 1);
    }
  }
}

TEST(Designer, SaveWritesExactlyTheDrawingUnderTheChosenName) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  DrawSomething(h);
  const TColor drawingWith = f.s.PaintColor;
  // The name is typed without extension; the dialog's default extension mcp makes the file
  // haus.mcp.
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("haus"));
  h.Click(f.sh_ESave);
  ASSERT_EQ(h.dialogs.fileDialogsShown.size(), 1u);
  const FileDialogState& shown = h.dialogs.fileDialogsShown[0];
  EXPECT_EQ(shown.initialDir, h.PatternFolder());
  EXPECT_EQ(shown.filterIndex, ekCopy + 1);
  EXPECT_EQ(shown.defaultExt, QStringLiteral("mcp"));
  // The entries name the extensions they filter.
  EXPECT_TRUE(shown.filter.contains(QStringLiteral("Muster kopieren (*.mcp)|*.mcp|")));
  EXPECT_TRUE(shown.filter.contains(QStringLiteral("Muster auf den Kopf stellen (*.m18)|*.m18|")));

  const std::optional<TPatternRecord> written = FileAt(h, QStringLiteral("haus.mcp"));
  ASSERT_TRUE(written);
  // A fresh design is 11 x 11, copy kind, with CheckPainting 1.
  EXPECT_EQ(written->Columns, 11);
  EXPECT_EQ(written->Rows, 11);
  EXPECT_EQ(written->Kind, ekCopy);
  EXPECT_EQ(written->CheckPainting, 1);
  // All 41 x 21 stored cells are compared, not only the 11 x 11 shown: the two drawn cells hold
  // their colours and every other cell EmptyColor.
  for (int c = 0; c < 41; ++c)
    for (int r = 0; r < 21; ++r) {
      const TColor want = c == 0 && r == 0 ? kRed : c == 3 && r == 2 ? kBlue : EmptyColor;
      ASSERT_EQ(written->Cells[CellIndex(c, r)], want) << c << ", " << r;
    }
  EXPECT_FALSE(f.s.UnsavedChanges);
  EXPECT_EQ(f.s.PatternName, QStringLiteral("haus.mcp"));
  EXPECT_EQ(f.s.AppMode, msDesign);
  EXPECT_EQ(f.s.PaintColor, drawingWith);  // the user goes on drawing with the same colour
}

TEST(Designer, AnEmptyDesignIsNotSaved) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  // A save answer is queued, but the empty check comes first and no dialog is shown, so it stays
  // unused.
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("leer"));
  h.Click(f.sh_ESave);
  EXPECT_TRUE(h.dialogs.fileDialogsShown.empty());
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text,
            QString::fromUtf8("Das Muster ist noch leer!\r\rMale zuerst ein Muster, dann kannst du "
                              "es speichern."));
  // Nor as a continue pattern: the repeat step is not entered.
  h.Click(f.KindFrame(ekContinue));
  // Continue kind on an empty design: Save refuses again, and the mode stays msDesign instead of
  // the repeat step.
  h.Click(f.sh_ESave);
  EXPECT_EQ(f.s.AppMode, msDesign);
  // After both attempts the pattern folder holds no file at all.
  EXPECT_TRUE(QDir(h.PatternFolder()).isEmpty());
}

TEST(Designer, DoneWritesSilentlyUnderTheRememberedNameAndLeaves) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  DrawSomething(h);
  // The name typed with its extension becomes the remembered name Done writes under.
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("haus.mcp"));
  h.Click(f.sh_ESave);
  // A second change after the save, so Done has something new to write.
  f.s.PaintColor = kBlue;
  DrawCell(h, 5, 5);
  h.Click(f.sh_EFertig);
  EXPECT_EQ(h.dialogs.fileDialogsShown.size(), 1u);  // no second dialog
  EXPECT_TRUE(h.dialogs.messages.empty());           // no overwrite question
  const std::optional<TPatternRecord> written = FileAt(h, QStringLiteral("haus.mcp"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Cells[CellIndex(5, 5)], kBlue);
  // The designer is left with the new pattern, ready to be painted.
  EXPECT_EQ(f.s.AppMode, msPainting);
  // The loaded pattern equals the written file cell for cell, so painting starts from what was
  // stored.
  EXPECT_EQ(f.s.Pattern, *written);
  EXPECT_EQ(TemplateCellOnWindow(h, 5, 5), kBlue);
  // The size bar and kind panel are hidden once the designer is left.
  EXPECT_FALSE(f.sb_Cols.Visible());
  EXPECT_FALSE(f.KindFrame(ekCopy).Visible());
}

TEST(Designer, DoneAsksWhenThereIsNoNameAndDoesWhatTheAnswerSays) {
  struct Case {
    const char* name;
    MsgButton answer;
    std::optional<QString> saveAs;
    TAppMode mode;
    bool written;
  };
  // The mode field is compared with AppMode only when nothing is written; in the saved case it
  // serves only the kind panel check, where msStart, not being msDesign, means hidden.
  const Case cases[] = {
      {"yes and saved", MsgButton::Yes, QStringLiteral("neu"), msStart, true},
      {"yes, dialog cancelled: stays with the design", MsgButton::Yes, std::nullopt, msDesign,
       false},
      {"no", MsgButton::No, std::nullopt, msChoose, false},
      {"abort", MsgButton::Abort, std::nullopt, msDesign, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    DrawSomething(h);
    h.dialogs.answers.push_back(c.answer);
    // Only the saved case queues a file name, neu in the pattern folder, checked below as neu.mcp.
    if (c.saveAs) h.dialogs.saveAnswers.push_back(h.PatternFolder() + *c.saveAs);
    h.Click(f.sh_EFertig);
    EXPECT_EQ(MessagesWith(h, kAskToSave), 1);
    EXPECT_EQ(FileAt(h, QStringLiteral("neu.mcp")).has_value(), c.written);
    if (c.written) {
      // Yes made the design the pattern to return to: it is shown, ready to be painted.
      EXPECT_EQ(f.s.AppMode, msPainting);
      EXPECT_EQ(TemplateCellOnWindow(h, 3, 2), kBlue);
    } else {
      // No: back to the start with nothing loaded, so the chooser opens; Abort: stay.
      EXPECT_EQ(f.s.AppMode, c.mode);
    }
    // The kind panel stays visible exactly in the cases that remain in the designer.
    EXPECT_EQ(f.KindFrame(ekCopy).Visible(), c.mode == msDesign);
  }
}

TEST(Designer, DoneWithoutChangesFromTheStartOpensTheChooser) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  h.Click(f.sh_EFertig);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(f.s.AppMode, msChoose);
  EXPECT_TRUE(f.FileListBox1.Visible());
}

TEST(Designer, CancelBringsBackThePaintedPatternAndItsFinishedPainting) {
  ProgramHarness h;
  // Three rows: red at (0, 0) and (1, 0), blue at (1, 1) and (2, 2); the four clicks below paint
  // exactly these cells in their colours, which finishes the exercise.
  const TPatternRecord p =
      PatternFromArt({"rr.", ".b.", "..b"}, ekCopy, {{'r', kRed}, {'b', kBlue}});
  TForm1& f = StartWithPattern(h, p, QStringLiteral("klein.mcp"));
  f.s.PaintColor = kRed;
  h.ClickPaintCell(0, 0);
  h.ClickPaintCell(1, 0);
  f.s.PaintColor = kBlue;
  h.ClickPaintCell(1, 1);
  h.ClickPaintCell(2, 2);
  ASSERT_EQ(f.s.AppMode, msDone);
  EnterTheDesigner(h);
  // 16 columns changes the grid, so the checks below prove Cancel also brings back the exercise's
  // 3 x 3 geometry.
  f.sb_Cols.SetPosition(16);
  DrawSomething(h);
  h.dialogs.answers.push_back(MsgButton::No);  // the drawing is not to be saved
  h.Click(f.sh_EEsc);
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.s.AppMode, msDone);  // the exercise left was finished
  EXPECT_EQ(f.s.Pattern, p);
  EXPECT_EQ(f.s.Geo.ColCount, 3);
  EXPECT_EQ(TemplateCellOnWindow(h, 1, 1), kBlue);
  // The paint grid still shows the painting finished before the designer was entered.
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kRed);
  EXPECT_TRUE(f.sh_Printer.Visible());
  // The template shape is sized back to 3 cells each way.
  EXPECT_EQ(f.sh_Vorlage.Width(), 3 * f.s.Geo.CellW);
  EXPECT_EQ(f.sh_Vorlage.Height(), 3 * f.s.Geo.CellH);
  EXPECT_FALSE(f.sb_Cols.Visible());
}

TEST(Designer, KindChangeCutsTheRememberedNameAndCountsAsAChange) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  DrawSomething(h);
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("haus.mcp"));
  h.Click(f.sh_ESave);
  // The file's bytes before the kind change, to show below that the change alone writes nothing.
  const QByteArray before = FileBytes(h.PatternFolder() + QStringLiteral("haus.mcp"));
  ASSERT_FALSE(f.s.UnsavedChanges);

  h.Click(f.KindFrame(ekTiltRight));
  // The kind change drops the extension from the remembered name, haus.mcp becoming haus, so the
  // next write takes the new kind's extension.
  EXPECT_EQ(f.SaveDialog1.fileName, h.PatternFolder() + QStringLiteral("haus"));
  // The save dialog's filter entry follows the new kind.
  EXPECT_EQ(f.SaveDialog1.filterIndex, 6);
  EXPECT_EQ(f.s.Pattern.Kind, ekTiltRight);
  EXPECT_EQ(f.s.ExerciseKind, ekTiltRight);
  EXPECT_TRUE(f.s.UnsavedChanges);
  EXPECT_EQ(f.KindFrame(ekTiltRight).OutlinePen().style, PenStyle::Solid);
  EXPECT_EQ(f.KindFrame(ekCopy).OutlinePen().style, PenStyle::Clear);
  EXPECT_EQ(FileBytes(h.PatternFolder() + QStringLiteral("haus.mcp")), before);

  // Done now stores the kind under its own extension.
  h.Click(f.sh_EFertig);
  // Done writes under the remembered name with the tilt kind's extension, m09.
  const std::optional<TPatternRecord> written = FileAt(h, QStringLiteral("haus.m09"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Kind, ekTiltRight);
  EXPECT_EQ(f.s.AppMode, msPainting);
}

TEST(Designer, AContinueDesignGoesThroughTheRepeatStep) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  h.Click(f.KindFrame(ekContinue));
  // Four colours in columns 0 to 3 of rows 0 and 5 make a motif four columns wide.
  const TColor motif[4] = {kRed, kBlue, MakeColor(0, 170, 63), MakeColor(255, 189, 0)};
  for (int c = 0; c < 4; ++c) {
    f.s.PaintColor = motif[c];
    DrawCell(h, c, 0);
    DrawCell(h, c, 5);
  }
  h.audio.calls.clear();
  // Save on a continue design opens no file dialog; it first leads to the repeat step.
  h.Click(f.sh_ESave);
  EXPECT_TRUE(h.dialogs.fileDialogsShown.empty());
  EXPECT_EQ(f.s.AppMode, msDesignRepeat);
  // The 11-column design is widened to 21 columns, and RepeatWidth starts at the motif's width of
  // 4.
  EXPECT_EQ(f.s.Pattern.Columns, 21);
  EXPECT_EQ(f.s.Geo.ColCount, 21);
  EXPECT_EQ(f.s.Pattern.RepeatWidth, 4);
  EXPECT_EQ(f.sb_wdh.Min(), 1);
  // The repeat bar runs from 1 to 10 and starts at the motif width.
  EXPECT_EQ(f.sb_wdh.Max(), 10);
  EXPECT_EQ(f.sb_wdh.Position(), 4);
  EXPECT_TRUE(f.sb_wdh.Visible());
  // At x 376 or just right of the line's widest text, which reaches it at this size.
  const QRect bar = f.sb_wdh.Widget().geometry();
  EXPECT_EQ(bar.size(), QSize(289, 25));
  EXPECT_EQ(bar.top(), 470);
  EXPECT_GE(bar.left(), 376);
  EXPECT_LE(bar.left(), 380);
  EXPECT_FALSE(f.sb_Cols.Visible());
  EXPECT_FALSE(f.sh_Vorlage.Visible());
  EXPECT_FALSE(f.sh_malkasten.Visible());
  EXPECT_FALSE(f.KindFrame(ekContinue).Visible());
  const TGeometry& g = f.s.Geo;
  const QString line = QStringLiteral("Das Muster wiederholen ab Spalte: ");
  // The line shows the column the repeat starts from, RepeatWidth + 1: 4 + 1 = 5.
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, g.H - 130, 14, line + QStringLiteral("5  ")));
  // Row 5 repeats the motif over all 21 columns: column c shows motif[c % 4], column 13 for
  // example motif[1], the blue.
  for (int c = 0; c < 21; ++c) EXPECT_EQ(PaintCellOnWindow(h, c, 5), motif[c % 4]) << c;

  f.sb_wdh.SetPosition(2);
  h.ProcessEvents();
  EXPECT_EQ(f.s.Pattern.RepeatWidth, 2);
  // Width 2 moves the start to column 3.
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, g.H - 130, 14, line + QStringLiteral("3  ")));
  // With width 2, column 20 shows motif[20 % 2] = motif[0] and column 3 shows motif[1].
  EXPECT_EQ(PaintCellOnWindow(h, 20, 0), motif[0]);
  EXPECT_EQ(PaintCellOnWindow(h, 3, 0), motif[1]);

  // Save on the repeat screen: the dialog of the continue kind, and the stored width.
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("borte"));
  h.Click(f.sh_ESave);
  ASSERT_EQ(h.dialogs.fileDialogsShown.size(), 1u);
  EXPECT_EQ(h.dialogs.fileDialogsShown[0].filterIndex, 4);  // "Muster weiter malen (*.mwt)"
  std::optional<TPatternRecord> written = FileAt(h, QStringLiteral("borte.mwt"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Columns, 21);
  EXPECT_EQ(written->RepeatWidth, 2);
  // Save leaves the program on the repeat step; only Done leaves it.
  EXPECT_EQ(f.s.AppMode, msDesignRepeat);

  // Done there asks nothing (what was just written is no change to save) and leaves the
  // designer for painting the pattern as the file holds it, 21 columns.
  h.Click(f.sh_EFertig);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(h.dialogs.fileDialogsShown.size(), 1u);
  written = FileAt(h, QStringLiteral("borte.mwt"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Columns, 21);
  EXPECT_EQ(written->RepeatWidth, 2);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.ExerciseKind, ekContinue);
  // The painting keeps the file's 21 columns rather than the 11 designed.
  EXPECT_EQ(f.s.Geo.ColCount, 21);
}

TEST(Designer, RepeatWidthIsAlwaysOneTheBarCanShow) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  h.Click(f.KindFrame(ekContinue));
  f.s.PaintColor = kRed;
  DrawCell(h, 10, 0);  // the motif reaches the last column: 11, more than the bar's 10
  // The second visit starts with the bar already at 10 from the first, and must still end with
  // RepeatWidth 10.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 0 ? "first visit" : "bar already at its maximum");
    h.Click(f.sh_ESave);
    ASSERT_EQ(f.s.AppMode, msDesignRepeat);
    // A motif 11 columns wide is capped at the bar's maximum, 10, and the line shows 10 + 1 = 11.
    EXPECT_EQ(f.sb_wdh.Position(), 10);
    EXPECT_EQ(f.s.Pattern.RepeatWidth, 10);
    const TGeometry& g = f.s.Geo;
    EXPECT_TRUE(TextShows(h, g.TemplateLeft, g.H - 130, 14,
                          QStringLiteral("Das Muster wiederholen ab Spalte: 11  ")));
    // Cancel on the repeat step returns to the design, ready for the next visit.
    h.Click(f.sh_EEsc);
    ASSERT_EQ(f.s.AppMode, msDesign);
  }
}

TEST(Designer, YesToDoneOnAContinueDesignLeadsToTheRepeatStepToBeSaved) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  h.Click(f.KindFrame(ekContinue));
  DrawSomething(h);
  h.dialogs.answers.push_back(MsgButton::Yes);
  h.Click(f.sh_EFertig);
  // Yes on a continue design leads to the repeat step instead of a save dialog; the design stays
  // unsaved and nothing is written.
  EXPECT_EQ(f.s.AppMode, msDesignRepeat);
  EXPECT_TRUE(f.s.UnsavedChanges);
  EXPECT_TRUE(h.dialogs.fileDialogsShown.empty());
  EXPECT_TRUE(QDir(h.PatternFolder()).isEmpty());
  // The design to return to holds the width it is stored with.
  EXPECT_EQ(f.s.SavedPattern.Columns, 21);
}

TEST(Designer, RepeatBarNeverCoversItsLineOnAWideScreen) {
  HarnessOptions options;
  options.width = 1920;
  options.height = 1080;
  ProgramHarness h(options);
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  h.Click(f.KindFrame(ekContinue));
  DrawSomething(h);
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  const TGeometry& g = f.s.Geo;
  const QString line = QStringLiteral("Das Muster wiederholen ab Spalte: 5  ");
  const QRect bar = f.sb_wdh.Widget().geometry();
  // The bar stands at the same height as its line, H - 130.
  EXPECT_EQ(bar.top(), g.H - 130);
  // A 1 x 1 canvas serves only to measure the line at the 14 points it is drawn with.
  Canvas measure(1, 1);
  measure.font.points = 14;
  // The trailing spaces are trimmed, so the bar must start right of the last visible character.
  EXPECT_GT(bar.left(), g.TemplateLeft + measure.TextWidth(line.trimmed()));
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, g.H - 130, 14, line));
}
