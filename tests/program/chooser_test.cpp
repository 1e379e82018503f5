// The pattern chooser: the list of the pattern folder, the preview of every selection, Done by
// button, double click and template, and Cancel with both of its endings.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "core/solution.h"
#include "exercise_checks.h"
#include "harness.h"
#include "screen_checks.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);
const TColor kTeal = MakeColor(12, 140, 130);

TPatternRecord Square(int kind, TColor color = kRed) {
  return PatternFromArt({"rr...", "r....", ".....", "...r.", "....r"}, kind, {{'r', color}});
}

// A motif of three columns stored five wide, repeating its first two.
TPatternRecord Frieze() {
  TPatternRecord p =
      PatternFromArt({"tb...", "t....", "tb..."}, ekContinue, {{'t', kTeal}, {'b', kBlue}});
  p.RepeatWidth = 2;
  return p;
}

const QString kChooserLine = QString::fromUtf8("         Wähle ein Muster und klicke auf FERTIG!");
const QString kNoChoice = QString::fromUtf8("Du hast noch kein Muster\raus der Liste gewählt!");

}  // namespace

TEST(ChooserOpening, ListsWhatTheFolderHoldsAtEveryOpeningWithNothingSelected) {
  ProgramHarness h;
  h.AddPattern("a.mcp", Square(ekCopy));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  EXPECT_EQ(f.s.AppMode, msChoose);
  EXPECT_TRUE(f.FileListBox1.Visible());
  EXPECT_EQ(f.FileListBox1.Items(), QStringList{"a.mcp"});
  EXPECT_EQ(f.FileListBox1.ItemIndex(), -1);
  EXPECT_TRUE(StatusShows(h, kChooserLine));
  EXPECT_TRUE(CaptionShows(h, f.s.Geo.EscLeft, f.s.Geo.CaptionTop, "Abbruch"));
  EXPECT_TRUE(CaptionShows(h, f.s.Geo.OkLeft + 20, f.s.Geo.CaptionTop, "Fertig"));
  // Only sound, cancel and done remain of the buttons; no template is shown before a name is
  // chosen, so none can be pressed.
  for (Shape* hidden : {&f.sh_Open, &f.sh_Delete, &f.sh_Printer, &f.sh_design, &f.sh_help,
                        &f.sh_Ende, &f.sh_AArt, &f.sh_SGemalt, &f.sh_Vorlage})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
  for (Shape* shown : {&f.sh_Sound, &f.sh_EEsc, &f.sh_EFertig})
    EXPECT_TRUE(shown->Visible()) << shown->Name().toStdString();

  h.SelectInChooser("a.mcp");
  h.Click(f.sh_EFertig);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  h.AddPattern("b.msp", Square(ekMirror));
  h.Click(f.sh_Open);
  EXPECT_EQ(f.FileListBox1.Items(), (QStringList{"a.mcp", "b.msp"}));
  EXPECT_EQ(f.FileListBox1.ItemIndex(), -1);
}

TEST(ChooserOpening, ListsOrdinaryFilesOnlySortedByName) {
  ProgramHarness h;
  for (const char* name : {"Zebra.mcp", "apfel.mcp", "Birne.msp", "2 Herzen.mcp", "10 Sterne.mcp"})
    h.AddPattern(QString::fromUtf8(name), Square(ekCopy));
  ASSERT_TRUE(QDir(h.PatternFolder()).mkdir("Unterordner"));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  EXPECT_EQ(f.FileListBox1.Items(),
            (QStringList{"10 Sterne.mcp", "2 Herzen.mcp", "apfel.mcp", "Birne.msp", "Zebra.mcp"}));
}

// A pipe in the list would freeze the program at its first selection. Only what can be read as
// a file is listed: ordinary files and links to them.
TEST(ChooserOpening, PipesSocketsDevicesAndDanglingLinksAreNotListed) {
  ProgramHarness h;
  h.AddPattern("a.mcp", Square(ekCopy));
  const QString folder = h.PatternFolder();
  ASSERT_EQ(mkfifo(QFile::encodeName(folder + "rohr.mcp").constData(), 0600), 0);
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketFd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = QFile::encodeName(folder + "dose.mcp");
  ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.constData(),
              static_cast<std::size_t>(socketPath.size()));
  ASSERT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + "geraet.mcp"));
  ASSERT_TRUE(QFile::link(folder + "fehlt.mcp", folder + "ins-leere.mcp"));
  ASSERT_TRUE(QFile::link(folder + "rohr.mcp", folder + "umweg.mcp"));
  ASSERT_TRUE(QFile::link(folder + "a.mcp", folder + "verweis.mcp"));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  EXPECT_EQ(f.FileListBox1.Items(), (QStringList{"a.mcp", "verweis.mcp"}));
  h.SelectInChooser("verweis.mcp");
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(f.s.Pattern, Square(ekCopy));
  close(socketFd);
}

TEST(ChooserPreview, EverySelectionLoadsAndShowsThePattern) {
  ProgramHarness h;
  h.AddPattern("rot.mcp", Square(ekCopy, kRed));
  h.AddPattern("blau.m18", Square(ekUpsideDown, kBlue));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  for (const auto& [name, color, kind] :
       {std::tuple{"rot.mcp", kRed, ekCopy}, {"blau.m18", kBlue, ekUpsideDown}}) {
    SCOPED_TRACE(name);
    h.SelectInChooser(name);
    EXPECT_EQ(f.s.PatternName, name);
    EXPECT_EQ(f.s.ExerciseKind, kind);
    EXPECT_EQ(f.s.Pattern, Square(kind, color));
    EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), color);
    EXPECT_EQ(TemplateCellOnWindow(h, 2, 0), EmptyColor);
    EXPECT_TRUE(TextShows(h, f.s.Geo.TemplateLeft, f.s.Geo.CounterTop, 14,
                          QStringLiteral("Muster: ") + name));
  }
  EXPECT_EQ(f.s.AppMode, msChoose);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(ChooserPreview, AContinuePatternShowsItsCellsHereButNotOnThePaintingScreen) {
  ProgramHarness h;
  h.AddPattern("fries.mwt", Frieze());
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("fries.mwt");
  const TGeometry& g = f.s.Geo;
  EXPECT_TRUE(
      TextShows(h, g.TemplateLeft + 70, g.CounterTop, 14, QStringLiteral("Vorlage: fries.mwt")));
  EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), kTeal);
  EXPECT_EQ(TemplateCellOnWindow(h, 1, 0), kBlue);

  h.Click(f.sh_EFertig);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
  // The name line is there; the motif is in the painting grid only, nowhere left of it.
  const QRect nameLine(g.TemplateLeft + 70, g.CounterTop, 120, 19);
  EXPECT_GT(DarkPixels(h, nameLine), 20);
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kTeal);
  const QRect leftOfGrid(0, g.PaintTop, g.PaintLeft - 10, g.RowCount * g.CellH);
  int motifPixels = 0;
  for (int y = leftOfGrid.top(); y <= leftOfGrid.bottom(); ++y)
    for (int x = leftOfGrid.left(); x <= leftOfGrid.right(); ++x)
      motifPixels += h.WindowPixel(x, y) == kTeal || h.WindowPixel(x, y) == kBlue;
  EXPECT_EQ(motifPixels, 0);
}

TEST(ChooserDone, WithoutASelectionSaysSoAndStays) {
  enum Trigger { kButton, kTemplate };
  for (Trigger trigger : {kButton, kTemplate}) {
    SCOPED_TRACE(trigger);
    ProgramHarness h;
    h.AddPattern("a.mcp", Square(ekCopy));
    h.AddFile("kaputt.mcp", QByteArray(100, '\x01'));
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    if (trigger == kButton) {
      h.Click(f.sh_EFertig);
    } else {
      // A template is there to press once a name was chosen, even one that could not be read.
      h.SelectInChooser("kaputt.mcp");
      h.dialogs.messages.clear();
      h.ClickTemplateCell(0, 0);
    }
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(h.dialogs.messages[0].text, kNoChoice);
    EXPECT_EQ(h.dialogs.messages[0].buttons, std::vector<MsgButton>{MsgButton::Ok});
    EXPECT_EQ(f.s.AppMode, msChoose);
    EXPECT_TRUE(f.FileListBox1.Visible());
  }
}

TEST(ChooserDone, ButtonAndReleaseOnTheTemplateLeadToTheKindStep) {
  enum Trigger { kButton, kTemplate };
  for (Trigger trigger : {kButton, kTemplate}) {
    SCOPED_TRACE(trigger);
    ProgramHarness h;
    h.AddPattern("a.msp", Square(ekMirror));
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    h.SelectInChooser("a.msp");
    if (trigger == kButton)
      h.Click(f.sh_EFertig);
    else
      h.ClickTemplateCell(1, 0);
    EXPECT_EQ(f.s.AppMode, msChooseKind);
    EXPECT_FALSE(f.FileListBox1.Visible());
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_TRUE(StatusShows(
        h,
        QString::fromUtf8("         Lege fest, wie du das Muster malst. Klicke dann auf FERTIG!")));
    // The painting grid previews the finished mirror painting: (0, 0) lands at (4, 0).
    EXPECT_EQ(PaintCellOnWindow(h, 4, 0), kRed);
    EXPECT_EQ(PaintCellOnWindow(h, 0, 0), EmptyColor);
    EXPECT_EQ(f.KindFrame(ekMirror).OutlinePen().style, PenStyle::Solid);
  }
}

TEST(ChooserDone, ADoubleClickOnAnEntrySelectsItAndPerformsDone) {
  ProgramHarness h;
  h.AddPattern("a.mcp", Square(ekCopy));
  h.AddPattern("b.m09", Square(ekTiltRight, kBlue));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  QListWidget& list = f.FileListBox1.Widget();
  const QRect entry = list.visualItemRect(list.item(1));
  ASSERT_FALSE(entry.isEmpty());
  // A double click: the first click selects the entry, the second one comes as a double click.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
  h.ProcessEvents();
  EXPECT_EQ(f.s.AppMode, msChooseKind);
  EXPECT_EQ(f.s.PatternName, "b.m09");
  EXPECT_EQ(f.s.Pattern, Square(ekTiltRight, kBlue));
  EXPECT_EQ(f.s.ExerciseKind, ekTiltRight);
  EXPECT_FALSE(f.FileListBox1.Visible());
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(ChooserFiles, AFileWithoutAPatternExtensionLoadsLikeAnyOther) {
  for (const char* name : {"muster", "muster.txt", "muster.mcp.alt"}) {
    SCOPED_TRACE(name);
    ProgramHarness h;
    h.AddPattern(name, Square(ekUpsideDown));
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    EXPECT_EQ(f.FileListBox1.Items(), QStringList{name});
    h.SelectInChooser(name);
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.s.Pattern, Square(ekUpsideDown));
    EXPECT_EQ(f.s.ExerciseKind, ekUpsideDown);  // from the record, not from the name
    EXPECT_EQ(f.s.PatternName, name);
    h.Click(f.sh_EFertig);
    EXPECT_EQ(f.s.AppMode, msChooseKind);
  }
}

TEST(ChooserFiles, NamesWithSpacesUmlautsAndOtherScriptsListAndLoad) {
  const char* const names[] = {
      "Haus mit Garten.mcp", "Blümchen.msp",   "Größe Ölbaum ß.m18",      "Ελιά.m09",
      "花 und 木.m27",       "Zebra 🦓.mcp", "  zwei  Leerzeichen .mcp"};
  ProgramHarness h;
  for (const char* name : names) h.AddPattern(QString::fromUtf8(name), Square(ekCopy));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  ASSERT_EQ(f.FileListBox1.Items().size(), static_cast<qsizetype>(std::size(names)));
  for (const char* raw : names) {
    const QString name = QString::fromUtf8(raw);
    SCOPED_TRACE(raw);
    EXPECT_TRUE(f.FileListBox1.Items().contains(name));
    h.SelectInChooser(name);
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.s.PatternName, name);
    EXPECT_EQ(f.s.Pattern, Square(ekCopy));
    EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), kRed);
  }
}

TEST(ChooserCancel, AtTheFirstChooserAsksAndYesEndsTheProgramAfterComposingTheStartScreen) {
  for (bool previewed : {false, true}) {
    SCOPED_TRACE(previewed);
    ProgramHarness h;
    h.AddPattern("a.mcp", Square(ekCopy));
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    if (previewed) h.SelectInChooser("a.mcp");
    h.dialogs.answers.push_back(MsgButton::Yes);
    h.Click(f.sh_EEsc);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, QString::fromUtf8("Willst du wirklich\raufhören?\r"));
    EXPECT_EQ(f.s.AppMode, msStart);
    EXPECT_TRUE(f.EndRequested());
    EXPECT_EQ(h.quitRequests, 1);
    EXPECT_FALSE(f.FileListBox1.Visible());
    EXPECT_TRUE(f.sh_Open.Visible());
    EXPECT_FALSE(f.sh_EEsc.Visible());
    EXPECT_TRUE(StatusShows(h, QString::fromUtf8("Klicke auf ÖFFNEN und wähle ein Muster!")));
  }
}

TEST(ChooserCancel, AfterThreeSelectionsBringsBackThePatternFromBefore) {
  struct Case {
    const char* name;
    TPatternRecord pattern;
    bool finished;  // completed before the chooser was opened
  };
  const Case cases[] = {
      {"kopie.mcp", Square(ekCopy), false},
      {"fries.mwt", Frieze(), false},
      {"kopie.mcp", Square(ekCopy), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.name << (k.finished ? " finished" : ""));
    ProgramHarness h;
    h.AddPattern(k.name, k.pattern);
    h.AddPattern("x.msp", PatternFromArt({"r......", "r......", "r......", "r......", "r......",
                                          "r......", "r......"},
                                         ekMirror, {{'r', kBlue}}));
    h.AddPattern("y.mwt", PatternFromArt({"b........", "b........", "b........"}, ekContinue,
                                         {{'b', kBlue}}));
    h.AddPattern("z.m18",
                 PatternFromArt({"bbbb", "....", "....", "...."}, ekUpsideDown, {{'b', kBlue}}));
    TForm1& f = h.Start();
    OpenPattern(h, k.name);
    const TGeometry& g = f.s.Geo;
    const int C = g.ColCount, R = g.RowCount;
    if (k.finished) {
      for (int c = 0; c < C; ++c)
        for (int r = 0; r < R; ++r) {
          const TColor want = f.s.SolutionGrid[CellIndex(c, r)];
          if (want == EmptyColor || f.s.Exercise.PaintGrid[CellIndex(c, r)] == want) continue;
          f.s.PaintColor = want;
          h.ClickPaintCell(c, r);
        }
      ASSERT_TRUE(SheetReady(f.s.Exercise));
    } else {
      // One right cell that was empty, one refusal; then the exercise is cancelled.
      int c = 0, r = 0;
      while (f.s.SolutionGrid[CellIndex(c, r)] == EmptyColor ||
             f.s.Exercise.PaintGrid[CellIndex(c, r)] != EmptyColor)
        if (++c == C) c = 0, ++r;
      f.s.PaintColor = f.s.SolutionGrid[CellIndex(c, r)];
      h.ClickPaintCell(c, r);
      ASSERT_EQ(f.s.Exercise.RightCount, 1);
      f.s.PaintColor = MakeColor(1, 2, 3);
      h.ClickPaintCell(C - 1, R - 1);
      ASSERT_EQ(f.s.Exercise.ErrorCount, 1);
      h.Click(f.sh_Delete);
    }
    ASSERT_EQ(f.s.AppMode, msDone);
    const TGrid painting = f.s.Exercise.PaintGrid;
    const std::uint16_t right = f.s.Exercise.RightCount, errors = f.s.Exercise.ErrorCount;
    const TPatternRecord before = f.s.Pattern;
    const TExerciseKind kind = f.s.ExerciseKind;

    h.Click(f.sh_Open);
    for (const char* other : {"x.msp", "y.mwt", "z.m18"}) h.SelectInChooser(other);
    ASSERT_EQ(f.s.PatternName, "z.m18");
    h.Click(f.sh_EEsc);

    // Finished or cancelled, the exercise comes back on its done screen.
    EXPECT_EQ(f.s.AppMode, msDone);
    EXPECT_FALSE(f.EndRequested());
    EXPECT_FALSE(f.FileListBox1.Visible());
    EXPECT_EQ(f.s.Pattern, before);
    EXPECT_EQ(f.s.ExerciseKind, kind);
    EXPECT_EQ(f.s.Geo.ColCount, C);
    EXPECT_EQ(f.s.Geo.RowCount, R);
    EXPECT_EQ(f.s.Exercise.RightCount, right);
    EXPECT_EQ(f.s.Exercise.ErrorCount, errors);
    EXPECT_FALSE(f.Timer1.Running());
    // The painting comes back as it was: for a continue exercise the motif is filled in again
    // and the continued part the child painted stays.
    if (kind != ekContinue) {
      EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), before.Cells[CellIndex(0, 0)]);
    }
    EXPECT_EQ(f.s.Exercise.PaintGrid, painting);
    for (int c = 0; c < C; ++c)
      for (int r = 0; r < R; ++r)
        EXPECT_EQ(PaintCellOnWindow(h, c, r), painting[CellIndex(c, r)]) << c << ", " << r;
    // Painting goes on against the pattern's own solution.
    TGrid solution{};
    TPatternRecord source = before;
    ComputeSolution(source, kind, C, R, solution);
    for (int c = 0; c < C; ++c)
      for (int r = 0; r < R; ++r)
        EXPECT_EQ(f.s.SolutionGrid[CellIndex(c, r)], solution[CellIndex(c, r)]);
  }
}

// The cancelled chooser tests the pattern it returns to with that pattern's own size: an
// 11 x 11 pattern whose only colour lies in its bottom-right corner is no empty pattern, though
// the 5 x 5 preview before the cancel covers none of its colours.
TEST(ChooserCancel, APatternWhoseColoursLieOutsideTheLastPreviewIsReturnedTo) {
  std::vector<std::string> rows(11, std::string(11, '.'));
  rows[10][10] = 'r';
  const TPatternRecord corner = PatternFromArt(rows, ekCopy, {{'r', kRed}});
  ProgramHarness h;
  h.AddPattern("ecke.mcp", corner);
  h.AddPattern("klein.mcp", Square(ekCopy, kBlue));
  TForm1& f = h.Start();
  OpenPattern(h, "ecke.mcp");
  h.Click(f.sh_Delete);
  h.Click(f.sh_Open);
  h.SelectInChooser("klein.mcp");
  h.Click(f.sh_EEsc);
  EXPECT_FALSE(f.EndRequested());
  EXPECT_EQ(h.quitRequests, 0);
  EXPECT_EQ(f.s.AppMode, msDone);
  EXPECT_EQ(f.s.Pattern, corner);
  EXPECT_EQ(f.s.Geo.ColCount, 11);
  EXPECT_EQ(TemplateCellOnWindow(h, 10, 10), kRed);
}

// Whichever way the chooser is left without a new pattern, the name line names the pattern that
// comes back, not the one previewed last.
TEST(ChooserCancel, TheNameLineNamesThePatternThatComesBack) {
  for (bool fromKindStep : {false, true}) {
    SCOPED_TRACE(fromKindStep ? "cancel in the kind step" : "cancel in the chooser");
    ProgramHarness h;
    h.AddPattern("fisch.msp", Square(ekMirror, kRed));
    h.AddPattern("haus.mcp", Square(ekCopy, kBlue));
    TForm1& f = h.Start();
    OpenPattern(h, "fisch.msp");
    h.Click(f.sh_Delete);
    h.Click(f.sh_Open);
    h.SelectInChooser("haus.mcp");
    if (fromKindStep) h.Click(f.sh_EFertig);
    h.Click(f.sh_EEsc);
    ASSERT_EQ(f.s.AppMode, msDone);
    EXPECT_EQ(f.s.Pattern, Square(ekMirror, kRed));
    EXPECT_EQ(f.s.PatternName, "fisch.msp");
    const TGeometry& g = f.s.Geo;
    // The places of both names show the one name only.
    const QRect line = screen_checks::TextRect(g.TemplateLeft, g.CounterTop, 14,
                                               QStringLiteral("Muster: fisch.msp"))
                           .united(screen_checks::TextRect(g.TemplateLeft, g.CounterTop, 14,
                                                           QStringLiteral("Muster: haus.mcp")));
    EXPECT_TRUE(
        TextShows(h, g.TemplateLeft, g.CounterTop, 14, QStringLiteral("Muster: fisch.msp"), line));
  }
}

// A file that cannot be read leaves an empty template: the name line then shows the bare word,
// not the name of the pattern shown before.
TEST(ChooserPreview, AFileThatCannotBeReadLeavesTheBareNameLine) {
  ProgramHarness h;
  h.AddPattern("haus.mcp", Square(ekCopy, kBlue));
  h.AddFile("kaputt.mcp", QByteArray(100, '\x01'));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("haus.mcp");
  h.SelectInChooser("kaputt.mcp");
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_TRUE(f.s.PatternName.isEmpty());
  const TGeometry& g = f.s.Geo;
  const QRect line =
      screen_checks::TextRect(g.TemplateLeft, g.CounterTop, 14, QStringLiteral("Muster: haus.mcp"));
  EXPECT_TRUE(TextShows(h, g.TemplateLeft, g.CounterTop, 14, QStringLiteral("Muster: "), line));
  h.Click(f.sh_EEsc);
  EXPECT_EQ(f.s.AppMode, msStart);
}

// A file name of 250 characters: the preview's name line is shortened so that it ends before the
// middle of the screen, up to which every preview erases it, and never reaches the painting side.
TEST(ChooserPreview, ALongNameIsShortenedBeforeTheMiddleOfTheScreen) {
  for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(size.width());
    ProgramHarness h({size.width(), size.height()});
    const QString longName = QString(246, QLatin1Char('W')) + QStringLiteral(".mcp");
    h.AddPattern(longName, Square(ekCopy, kBlue));
    h.AddPattern("kurz.mcp", Square(ekCopy, kRed));
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    const TGeometry& g = f.s.Geo;
    const QRect rightOfLine(g.W / 2 - 10, g.CounterTop, g.W - (g.W / 2 - 10), 22);
    const QImage before = WindowPart(h, rightOfLine);
    h.SelectInChooser(longName);
    ASSERT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(WindowPart(h, rightOfLine), before) << "the name line reaches the right half";
    EXPECT_GT(DarkPixels(h, QRect(g.TemplateLeft, g.CounterTop, g.W / 2 - 10 - g.TemplateLeft, 22)),
              400);
    // The next preview erases all of it.
    h.SelectInChooser("kurz.mcp");
    const QRect line(g.TemplateLeft, g.CounterTop, g.W / 2 - 10 - g.TemplateLeft, 22);
    EXPECT_TRUE(
        TextShows(h, g.TemplateLeft, g.CounterTop, 14, QStringLiteral("Muster: kurz.mcp"), line));
  }
}

TEST(ChooserPreview, APatternWiderThanTheSizeBarIsPreviewedWhole) {
  ProgramHarness h;
  // A continue pattern of 24 columns, as the starter set holds one: its last column coloured.
  std::vector<std::string> rows(6, std::string(24, '.'));
  rows[0][0] = 'r';
  rows[5][23] = 'b';
  TPatternRecord p = PatternFromArt(rows, ekContinue, {{'r', kRed}, {'b', kBlue}});
  p.RepeatWidth = 12;
  h.AddPattern("breit.mwt", p);
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("breit.mwt");
  EXPECT_EQ(f.s.Geo.ColCount, 24);
  EXPECT_EQ(f.s.Geo.RowCount, 6);
  EXPECT_EQ(TemplateCellOnWindow(h, 23, 5), kBlue);
  EXPECT_EQ(f.sh_Vorlage.Width(), 24 * f.s.Geo.CellW);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msChooseKind);
  EXPECT_EQ(f.s.Geo.ColCount, 24);
}
