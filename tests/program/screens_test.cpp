// The composed screens at 800 x 600 and 1024 x 768: the start screen with and without a
// pattern, the painting and done screens with their buttons, captions and status line, the
// kind bar, the framed painting grid (doubled for the continue kind) and the repaint while the
// solution is shown.
#include "screen/screens.h"

#include <QImage>
#include <array>
#include <memory>

#include "core/screen_layout.h"
#include "core/solution.h"
#include "harness.h"
#include "screen/icons.h"
#include "screen/show.h"
#include "screen/status_line.h"
#include "screen_checks.h"

using screen_checks::SameIn;
using screen_checks::ShowsBackground;
using screen_checks::ShowsIcon;
using screen_checks::ShowsText;
using screen_checks::Snapshot;

namespace {

// Where things are expected, written out for each screen size.
struct ScreenCase {
  // W and H are the screen size; the single x values are left edges of buttons in the row at H -
  // 95, kindIcon is the top-left of the kind picture, swatch is the paint colour's square,
  // paintColorLabelEnd is the x where the Malfarbe label must end, and kindBar holds the left
  // edges of the six kind icons.
  int W, H;
  QPoint mascot, title;
  int startOpen, design, end, help;
  QPoint kindIcon;
  QRect swatch;
  int paintColorLabelEnd;
  int doneOpen, doneAgain, donePrint;
  std::array<int, 6> kindBar;
};

// Between the two sizes, design, end and help move by the full 224-pixel width difference, while
// startOpen, kindIcon, swatch, the label end and the done buttons move by half of it, 112.
const ScreenCase kScreenCases[] = {
    {.W = 800,
     .H = 600,
     .mascot = {40, 130},
     .title = {40, 50},
     .startOpen = 370,
     .design = 600,
     .end = 700,
     .help = 480,
     .kindIcon = {350, 500},
     .swatch = {345, 30, 40, 40},
     .paintColorLabelEnd = 335,
     .doneOpen = 270,
     .doneAgain = 170,
     .donePrint = 500,
     .kindBar = {98, 189, 280, 371, 462, 553}},
    {.W = 1024,
     .H = 768,
     .mascot = {96, 200},
     .title = {96, 80},
     .startOpen = 482,
     .design = 824,
     .end = 924,
     .help = 704,
     .kindIcon = {462, 668},
     .swatch = {457, 60, 40, 40},
     .paintColorLabelEnd = 447,
     .doneOpen = 382,
     .doneAgain = 282,
     .donePrint = 612,
     .kindBar = {234, 339, 439, 544, 649, 754}},
};

// Slots of the pictures, in the order they are loaded.
constexpr int kOpen = Slot(Picture::Open);
constexpr int kDelete = Slot(Picture::Delete);
constexpr int kDesign = Slot(Picture::Design);
constexpr int kEnd = Slot(Picture::End);
constexpr int kNew = Slot(Picture::New);
constexpr int kPrinter = Slot(Picture::Printer);
constexpr int kSoundOn = Slot(Picture::SoundOn);
// Kinds are numbered from 1, so kind k's picture is in slot kFirstKind + k - 1.
constexpr int kFirstKind = Slot(Picture::Copy);
constexpr int kHelp = Slot(Picture::Help);
constexpr int kMascot = Slot(Picture::Mascot);
constexpr int kSmallMascot = Slot(Picture::SmallMascot);

// Sheet, band and form colours are what ExpectFrame samples; silver is the dotted outline of grid
// cells and of the swatch.
constexpr TColor kSheet = MakeColor(255, 236, 160);
constexpr TColor kBand = MakeColor(255, 216, 136);
constexpr TColor kFormColor = MakeColor(254, 247, 194);
constexpr TColor kSilver = MakeColor(192, 192, 192);
constexpr TColor kRed = MakeColor(230, 30, 40);
constexpr TColor kGreen = MakeColor(20, 170, 60);
constexpr TColor kBlue = MakeColor(40, 60, 220);

// Five rows of a continue pattern, so that its doubled grid fits on the screen.
TPatternRecord StripesPattern() {
  // Only the first two columns hold colour, alternating red and green from row to row.
  return PatternFromArt({"RG.........", "GR.........", "RG.........", "GR.........", "RG........."},
                        ekContinue, {{'R', kRed}, {'G', kGreen}});
}

// An 11 x 11 pattern: a red and a green diagonal crossing a blue middle row.
TPatternRecord CrossPattern(int kind) {
  std::vector<std::string> rows;
  // Row 5 is filled blue first, then the red diagonal at column r and the green one at 10 - r are
  // written over it; at r = 5 both hit column 5 and green, written last, wins, so cell (5, 5) is
  // green.
  for (int r = 0; r < 11; ++r) {
    std::string row(11, '.');
    if (r == 5) row = std::string(11, 'B');
    row[static_cast<std::size_t>(r)] = 'R';
    row[static_cast<std::size_t>(10 - r)] = 'G';
    rows.push_back(row);
  }
  return PatternFromArt(rows, kind, {{'R', kRed}, {'G', kGreen}, {'B', kBlue}});
}

// The caption tables are indexed by kind, 1 to 6, with index 0 unused; the offsets are added to
// kindIcon.x, so Nachmalen starts at 350 + 18 = 368 on the 800-wide screen.
const char* const kPaintingCaption[7] = {
    "",        "Nachmalen",          "Spiegeln",         "Weitermalen",
    "Stürzen", "Nach rechts kippen", "Nach links kippen"};
const int kPaintingOffset[7] = {0, 18, 23, 13, 23, 0, 0};
const char* const kDoneCaption[7] = {"",
                                     "Muster kopieren",
                                     "Muster spiegeln",
                                     "Muster weitermalen",
                                     "Muster stürzen",
                                     "Nach rechts kippen",
                                     "Nach links kippen"};
const int kDoneOffset[7] = {0, 3, 3, 3, 3, 0, 0};
const char* const kInstructionEnding[7] = {"",
                                           "und male das Muster rechts nach!",
                                           "und spiegle sie im rechten Feld!",
                                           "und stelle das Muster fertig!",
                                           "und stelle sie rechts auf den Kopf!",
                                           "und male sie nach rechts gekippt!",
                                           "und male sie nach links gekippt!"};

QString U(const char* text) {
  return QString::fromUtf8(text);
}

// The canvas with the icon drawn over it as DrawIcon would: black shows what lies below.
Canvas WithIcon(const Canvas& base, const QImage& picture, const QRect& rect) {
  // Black pixels of the picture are skipped, and the loops stop at the smaller of the rectangle
  // and the picture.
  Canvas result = Snapshot(base);
  for (int y = 0; y < rect.height() && y < picture.height(); ++y)
    for (int x = 0; x < rect.width() && x < picture.width(); ++x) {
      const TColor c = FromQColor(QColor(picture.pixel(x, y)));
      if (c != 0) result.SetPixel(rect.left() + x, rect.top() + y, c);
    }
  return result;
}

// Googletest uses this to print a case, for example as 800 x 600.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.W << " x " << c.H;
}

class Screens : public testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    const ScreenCase& c = GetParam();
    // Each test gets a fresh harness at the case's size; the form it starts belongs to the
    // harness, so f_ is valid only while h_ lives.
    h_ = std::make_unique<ProgramHarness>(HarnessOptions{.width = c.W, .height = c.H});
    f_ = &h_->Start();
    // Stopping here keeps the checks from running on a form that has already asked to end.
    ASSERT_FALSE(f_->EndRequested());
  }

  TForm1& f() { return *f_; }
  const TGeometry& g() { return f_->s.Geo; }
  const Canvas& window() { return f_->Form.Window(); }
  Canvas background() { return f_->BackgroundBitmap.Picture(); }
  const QImage& picture(int slot) { return f_->Pictures[static_cast<std::size_t>(slot)]; }
  // The button row starts 95 and the caption row 45 above the bottom: at 600 high, that is 505 and
  // 555.
  int buttonTop() { return GetParam().H - 95; }
  int captionTop() { return GetParam().H - 45; }

  // A pattern brought to the screen of `mode` as the handlers leave the state.
  void Show(TAppMode mode, int kind, const TPatternRecord& pattern) {
    // State is set directly, without clicks, before ShowScreen lays out and draws the screen;
    // events are then processed so the drawing reaches the window.
    f().s.Pattern = pattern;
    f().s.PatternName = QStringLiteral("Kreuz");
    f().s.ExerciseKind = static_cast<TExerciseKind>(kind);
    f().s.AppMode = mode;
    ShowScreen(f());
    h_->ProcessEvents();
  }

  ::testing::AssertionResult ShowsButton(int slot, int left, int width, int height = 50) {
    return ShowsIcon(window(), picture(slot), QRect(left, buttonTop(), width, height),
                     background());
  }
  ::testing::AssertionResult ShowsCaption(int x, const char* text) {
    return ShowsText(window(), background(), x, captionTop(), 10, U(text));
  }
  ::testing::AssertionResult ShowsStatus(const QString& text) {
    // The status line is centred at 14 points and stands 134 above the bottom: its left edge is (W
    // - text width) / 2.
    Canvas measure;
    measure.font.points = 14;
    return ShowsText(window(), background(), (GetParam().W - measure.TextWidth(text)) / 2,
                     GetParam().H - 134, 14, text);
  }

  // The sheet, bands and discs around a painting grid from (L, T) to (R, B).
  void ExpectFrame(int L, int T, int R, int B) {
    struct Point {
      const char* what;
      int x, y;
      TColor colour;
    };
    // Samples are placed relative to the grid corners; where a disc lies over the band the sample
    // shows the sheet colour, and over the lower left disc it shows the form colour.
    const Point points[] = {
        {"sheet left of the grid", L - 5, T + 5, kSheet},
        {"sheet right of the grid", R + 5, (T + B) / 2, kSheet},
        {"sheet below the grid", (L + R) / 2, B + 5, kSheet},
        {"upper band", (L + R) / 2, T - 45, kBand},
        {"left disc of the upper band, over the band", L + 10, T - 30, kSheet},
        {"right disc of the upper band", R + 20, T - 42, kBand},
        {"lower band", (L + R) / 2, B + 20, kSheet},
        {"right disc of the lower band", R, B + 20, kSheet},
        {"left disc of the lower band, over the band", L - 30, B + 10, kFormColor},
    };
    for (const Point& p : points)
      EXPECT_EQ(window().Pixel(p.x, p.y), p.colour)
          << p.what << " at (" << p.x << ", " << p.y << ")";
    // Nothing of the frame reaches further out.
    EXPECT_EQ(window().Pixel(L - 55, T + 5), background().Pixel(L - 55, T + 5));
    EXPECT_EQ(window().Pixel(R + 35, T - 45), background().Pixel(R + 35, T - 45));
  }

  // Every cell of the painting grid shows `colour` inside its dotted silver outline.
  void ExpectPaintingCells(int L, int T, int cell, int columns, int rows, TColor colour) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        const int x = L + c * cell, y = T + r * cell;
        ASSERT_EQ(window().Pixel(x + cell / 2, y + cell / 2), colour) << "cell " << c << ", " << r;
        // Outline dots lie where x + y is even, so the top edge is checked at x or x + 1: for a
        // cell at (70, 81) the sum is odd and pixel 71 is checked.
        const int dot = x + ((x + y) & 1);
        ASSERT_EQ(window().Pixel(dot, y), kSilver) << "outline of cell " << c << ", " << r;
      }
  }

  std::unique_ptr<ProgramHarness> h_;
  TForm1* f_ = nullptr;
};

// The suffix names each instantiation by its size, as in Sizes/Screens.PaintingScreen/800x600.
INSTANTIATE_TEST_SUITE_P(Sizes, Screens, testing::ValuesIn(kScreenCases),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                           return std::to_string(info.param.W) + "x" + std::to_string(info.param.H);
                         });

TEST_P(Screens, StartScreenWithoutAPattern) {
  const ScreenCase& c = GetParam();
  EXPECT_EQ(f().s.AppMode, msStart);
  // The large mascot; the credit line and the status band are written over its edges.
  const QRect mascot(c.mascot, QSize(342, 337));
  Canvas measure;
  measure.font.points = 14;
  // The credit's bottom is 120 plus its 14-point height; between it and H - 135, where the status
  // band begins, the mascot must show untouched.
  const int creditBottom = 120 + measure.TextHeight(U(AuthorCredit));
  const QRect clear(0, creditBottom, c.W, c.H - 135 - creditBottom);
  EXPECT_TRUE(ShowsIcon(window(), picture(kMascot), mascot, background(), clear));
  // The credit line is written over the mascot, so its expected backdrop is the background with
  // the mascot drawn in.
  const Canvas withMascot = WithIcon(background(), picture(kMascot), mascot);
  EXPECT_TRUE(ShowsText(window(), background(), c.title.x(), c.title.y(), 20,
                        QStringLiteral("Malen mit Zimbalu")));
  EXPECT_TRUE(ShowsText(window(), withMascot, c.title.x(), 120, 14, U(AuthorCredit)));
  // An empty credit would pass the text check trivially.
  EXPECT_FALSE(U(AuthorCredit).trimmed().isEmpty());

  EXPECT_TRUE(ShowsButton(kOpen, c.startOpen, 46));
  EXPECT_TRUE(ShowsButton(kDesign, c.design, 60));
  EXPECT_TRUE(ShowsButton(kEnd, c.end, 54));
  EXPECT_TRUE(ShowsButton(kSoundOn, 110, 43, 43));
  EXPECT_TRUE(ShowsCaption(c.startOpen + 5, "Öffnen"));
  EXPECT_TRUE(ShowsCaption(c.design, "Entwerfen"));
  EXPECT_TRUE(ShowsCaption(c.W - 90, "Ende"));
  EXPECT_TRUE(ShowsCaption(110, "Sound"));
  EXPECT_TRUE(ShowsStatus(U("Klicke auf ÖFFNEN und wähle ein Muster!")));

  // On the start screen the open, design, end and sound buttons and the paint grid's shape are
  // visible, while the exercise and designer buttons are hidden.
  for (Shape* s : {&f().sh_Open, &f().sh_design, &f().sh_Ende, &f().sh_Sound, &f().sh_SGemalt})
    EXPECT_TRUE(s->Visible()) << s->Name().toStdString();
  for (Shape* s : {&f().sh_Delete, &f().sh_help, &f().sh_Printer, &f().sh_ENeu, &f().sh_EOpen,
                   &f().sh_ESave, &f().sh_Eprinter, &f().sh_EEsc, &f().sh_EFertig})
    EXPECT_FALSE(s->Visible()) << s->Name().toStdString();
  // The clickable shape, 55 x 75, is larger than the 46 x 50 picture and takes in the caption
  // below it.
  EXPECT_EQ(f().sh_Open.Rect(), QRect(c.startOpen, buttonTop(), 55, 75));

  // The framed, empty painting grid on the right.
  const int L = g().PaintLeft, T = g().PaintTop, cell = g().CellW;
  // The paint shape covers exactly the 11 x 11 cells.
  EXPECT_EQ(f().sh_SGemalt.Rect(), QRect(L, T, 11 * cell, 11 * cell));
  ExpectFrame(L, T, L + 11 * cell, T + 11 * cell);
  ExpectPaintingCells(L, T, cell, 11, 11, EmptyColor);
}

TEST_P(Screens, PaintingScreen) {
  const ScreenCase& c = GetParam();
  TPatternRecord pattern = CrossPattern(ekCopy);
  // Cell (1, 0)'s centre is checked for 0 after the template loop.
  pattern.Cells[CellIndex(1, 0)] = 0;  // a cell holding 0 is drawn black
  Show(msPainting, ekCopy, pattern);

  EXPECT_TRUE(ShowsButton(kHelp, c.help, 69));
  EXPECT_TRUE(ShowsCaption(c.help, "Lösung zeigen"));
  EXPECT_TRUE(ShowsButton(kDelete, c.end, 53)) << "the cancel picture where the end button was";
  EXPECT_TRUE(ShowsCaption(c.end, "Abbrechen"));
  EXPECT_TRUE(
      ShowsIcon(window(), picture(kFirstKind), QRect(c.kindIcon, QSize(92, 50)), background()));
  EXPECT_TRUE(ShowsCaption(c.kindIcon.x() + 18, "Nachmalen"));
  EXPECT_TRUE(ShowsButton(kSoundOn, 110, 43, 43));
  EXPECT_TRUE(
      ShowsIcon(window(), picture(kSmallMascot), QRect(5, buttonTop() - 10, 93, 71), background()));
  // The instruction starts with six spaces, which the centred status line also carries.
  EXPECT_EQ(InstructionFor(f().s.ExerciseKind),
            U("      Wähle eine Farbe in der Vorlage und male das Muster rechts nach!"));
  EXPECT_TRUE(ShowsStatus(InstructionFor(f().s.ExerciseKind)));

  // The paint colour's swatch, outlined by the dotted grid pen, and its label ending left of it.
  const QRect& sw = c.swatch;
  const TColor paint = f().s.PaintColor;
  EXPECT_EQ(window().Pixel(sw.center().x(), sw.center().y()), paint);
  EXPECT_EQ(window().Pixel(sw.left() + 1, sw.top() + 1), paint);
  EXPECT_EQ(window().Pixel(sw.right() - 1, sw.bottom() - 1), paint);
  // The dots lie where x + y is even; one of each corner and its inner neighbour is one.
  for (const auto& [corner, inward] :
       {std::pair{sw.topLeft(), 1}, std::pair{sw.bottomLeft(), 1}, std::pair{sw.topRight(), -1},
        std::pair{sw.bottomRight(), -1}}) {
    // For the top-left corner (345, 30) on the 800-wide screen the sum is odd, so the dot at 346
    // is checked; right corners step left instead.
    const int x = corner.x() + inward * ((corner.x() + corner.y()) & 1);
    EXPECT_EQ(window().Pixel(x, corner.y()), kSilver) << x << ", " << corner.y();
  }
  // One pixel beyond the left, right and bottom edges, the paint colour must stop.
  EXPECT_NE(window().Pixel(sw.left() - 1, sw.center().y()), paint);
  EXPECT_NE(window().Pixel(sw.right() + 1, sw.center().y()), paint);
  EXPECT_NE(window().Pixel(sw.center().x(), sw.bottom() + 1), paint);
  Canvas measure;
  measure.font.points = 14;
  // The label is right-aligned: its left edge is the end x minus its measured width.
  EXPECT_TRUE(ShowsText(window(), background(),
                        c.paintColorLabelEnd - measure.TextWidth(QStringLiteral("Malfarbe")),
                        g().CounterTop, 14, QStringLiteral("Malfarbe")));

  // The template with its name line; the painting grid beside it is empty.
  EXPECT_TRUE(ShowsText(window(), background(), g().TemplateLeft, g().CounterTop, 14,
                        QStringLiteral("Muster: Kreuz")));
  const int cell = g().CellW;
  for (int r = 0; r < 11; ++r)
    for (int col = 0; col < 11; ++col) {
      const TColor expected = pattern.Cells[CellIndex(col, r)];
      // Each template cell is read at its centre, half a cell in from its corner.
      const int x = g().TemplateLeft + col * cell + cell / 2, y = g().GridTop + r * cell + cell / 2;
      ASSERT_EQ(window().Pixel(x, y), expected) << "template cell " << col << ", " << r;
    }
  EXPECT_EQ(window().Pixel(g().TemplateLeft + cell + cell / 2, g().GridTop + cell / 2), 0u);
  ExpectPaintingCells(g().PaintLeft, g().PaintTop, cell, 11, 11, EmptyColor);

  EXPECT_EQ(f().sh_Delete.Rect(), QRect(c.end, buttonTop(), 64, 75));
  // The help shape stands at W - 330, 10 pixels left of its picture at help: 470 and 480 at 800
  // wide.
  EXPECT_EQ(f().sh_help.Rect().topLeft(), QPoint(c.W - 330, buttonTop()));
  EXPECT_EQ(f().sh_AArt.Rect().topLeft(), c.kindIcon);
  for (Shape* s : {&f().sh_Delete, &f().sh_help, &f().sh_AArt, &f().sh_Vorlage, &f().sh_Sound,
                   &f().sh_SGemalt})
    EXPECT_TRUE(s->Visible()) << s->Name().toStdString();
  for (Shape* s : {&f().sh_Ende, &f().sh_Open, &f().sh_Printer, &f().sh_design})
    EXPECT_FALSE(s->Visible()) << s->Name().toStdString();
}

TEST_P(Screens, EveryKindHasItsIconCaptionsAndInstruction) {
  const ScreenCase& c = GetParam();
  const QRect kindIcon(c.kindIcon, QSize(92, 50));
  for (int kind = ekCopy; kind <= ekTiltLeft; ++kind) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    // The continue kind uses the five-row stripes so that its doubled grid fits; the other kinds
    // use the cross drawn for that kind.
    const TPatternRecord pattern = kind == ekContinue ? StripesPattern() : CrossPattern(kind);
    Show(msPainting, kind, pattern);
    // kFirstKind + kind - 1 picks the kind's own picture, so kind 2 gets the second kind slot.
    EXPECT_TRUE(ShowsIcon(window(), picture(kFirstKind + kind - 1), kindIcon, background()));
    EXPECT_TRUE(ShowsCaption(c.kindIcon.x() + kPaintingOffset[kind], kPaintingCaption[kind]));
    EXPECT_EQ(InstructionFor(f().s.ExerciseKind),
              U("      Wähle eine Farbe in der Vorlage ") + U(kInstructionEnding[kind]));
    EXPECT_TRUE(ShowsStatus(InstructionFor(f().s.ExerciseKind)));
    // The same state is shown again as the done screen, where the kind picture must stay in the
    // same place.
    Show(msDone, kind, pattern);
    EXPECT_TRUE(ShowsIcon(window(), picture(kFirstKind + kind - 1), kindIcon, background()));
    EXPECT_TRUE(ShowsCaption(c.kindIcon.x() + kDoneOffset[kind], kDoneCaption[kind]));
    EXPECT_EQ(f().sh_AArt.Rect().topLeft(), c.kindIcon);
    EXPECT_TRUE(f().sh_AArt.Visible());
  }
}

TEST_P(Screens, DoneScreenOffersPrintingOnlyAfterAFinishedExercise) {
  const ScreenCase& c = GetParam();
  // Both phases run on one harness, one after the other; Show redraws the screen after the phase
  // and right count are set.
  for (const bool finished : {false, true}) {
    SCOPED_TRACE(finished ? "finished" : "cancelled");
    f().s.Exercise.Phase = finished ? ExercisePhase::Finished : ExercisePhase::Cancelled;
    f().s.Exercise.RightCount = finished ? 21 : 0;  // a finished painting has its right paints
    Show(msDone, ekCopy, CrossPattern(ekCopy));
    EXPECT_TRUE(ShowsButton(kOpen, c.doneOpen, 46));
    EXPECT_TRUE(ShowsCaption(c.doneOpen + 5, "Öffnen"));
    EXPECT_TRUE(ShowsButton(kNew, c.doneAgain, 48)) << "the new-pattern picture";
    EXPECT_TRUE(ShowsCaption(c.doneAgain - 10, "Noch einmal"));
    EXPECT_TRUE(ShowsButton(kDesign, c.design, 60));
    EXPECT_TRUE(ShowsCaption(c.design, "Entwerfen"));
    EXPECT_TRUE(ShowsButton(kEnd, c.end, 54));
    EXPECT_TRUE(ShowsCaption(c.W - 90, "Ende"));
    EXPECT_EQ(f().sh_Open.Rect(), QRect(c.doneOpen, buttonTop(), 55, 75));
    EXPECT_EQ(f().sh_Delete.Rect(), QRect(c.doneAgain, buttonTop(), 64, 75));
    EXPECT_TRUE(f().sh_Open.Visible() && f().sh_Delete.Visible() && f().sh_design.Visible() &&
                f().sh_Ende.Visible());
    EXPECT_FALSE(f().sh_help.Visible());
    // Without a finished exercise, this area must show the bare background.
    const QRect print(c.donePrint, buttonTop(), 52, 50);
    if (finished) {
      EXPECT_TRUE(ShowsButton(kPrinter, c.donePrint, 52));
      EXPECT_TRUE(ShowsCaption(c.donePrint, "Drucken"));
      EXPECT_EQ(f().sh_Printer.Rect(), QRect(c.donePrint, buttonTop(), 66, 75));
    } else {
      EXPECT_TRUE(ShowsBackground(window(), background(), print));
    }
    // The print shape's visibility follows the phase exactly.
    EXPECT_EQ(f().sh_Printer.Visible(), finished);
    // A finished exercise's status line says how long it took and how many errors were made; a
    // cancelled one's is empty.
    if (finished) {
      EXPECT_TRUE(
          ShowsStatus(CompletionText(f().s.Exercise.ElapsedSeconds, f().s.Exercise.ErrorCount)));
    } else {
      // The status band runs from x 130 to the right edge, 25 high, starting 135 above the bottom.
      EXPECT_TRUE(ShowsBackground(window(), background(), QRect(130, c.H - 135, c.W - 130, 25)));
    }
  }
}

TEST_P(Screens, TheKindBarPutsItsSixIconsInOneRow) {
  const ScreenCase& c = GetParam();
  Show(msChooseKind, ekMirror, CrossPattern(ekMirror));
  const char* const captions[6] = {"Nachmalen", "Spiegeln",      "Weitermalen",
                                   "Stürzen",   "Rechts kippen", "Links kippen"};
  // Caption offsets from each icon's left edge, like kPaintingOffset but for the shorter bar
  // captions.
  const int offsets[6] = {10, 20, 10, 20, 4, 10};
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(testing::Message() << "kind " << k);
    const int left = c.kindBar[static_cast<std::size_t>(k - 1)];
    EXPECT_TRUE(ShowsIcon(window(), picture(kFirstKind + k - 1), QRect(left, buttonTop(), 92, 50),
                          background()));
    EXPECT_TRUE(ShowsCaption(left + offsets[k - 1], captions[k - 1]));
    const Shape& frame = f().KindFrame(k);
    // Each kind's frame starts 5 above the button row and is 74 high, reaching past the caption
    // row 50 below the icon's top.
    EXPECT_EQ(frame.Rect(), QRect(left, buttonTop() - 5, 92, 74));
    EXPECT_TRUE(frame.Visible());
    EXPECT_EQ(frame.OutlinePen().style, k == ekMirror ? PenStyle::Solid : PenStyle::Clear)
        << "only the kind chosen is framed";
  }
}

TEST_P(Screens, TheContinueKindPaintsOnADoubledGridInsideTheFrame) {
  const ScreenCase& c = GetParam();
  Show(msPainting, ekContinue, StripesPattern());
  // Cells are 60 wide at 800 and 80 at 1024, so 11 cells end at 730 and 952, inside each width.
  const int cell = c.W == 800 ? 60 : 80;
  const int L = c.W == 800 ? 70 : 72;
  const int T = g().PaintTop;
  EXPECT_EQ(g().CellW, cell);
  EXPECT_EQ(g().CellH, cell);
  EXPECT_EQ(g().PaintLeft, L);
  // The paint shape spans 11 x 5 cells of this larger size.
  EXPECT_EQ(f().sh_SGemalt.Rect(), QRect(L, T, 11 * cell, 5 * cell));
  ExpectFrame(L, T, L + 11 * cell, T + 5 * cell);
  ExpectPaintingCells(L, T, cell, 11, 5, EmptyColor);
  // No template grid beside it: left of the frame lies the bare background.
  EXPECT_TRUE(ShowsBackground(window(), background(), QRect(0, T, L - 50, 5 * cell)));
  // The name line stands on the frame's upper band.
  const QString line = QStringLiteral("Vorlage: Kreuz");
  // The line is expected on the band colour, so the backdrop is the window with the text's
  // rectangle filled in kBand.
  Canvas band = Snapshot(window());
  band.brush = Brush{kBand, BrushStyle::Solid};
  band.FillRect(screen_checks::TextRect(g().TemplateLeft + 70, g().CounterTop, 14, line));
  EXPECT_TRUE(ShowsText(window(), band, g().TemplateLeft + 70, g().CounterTop, 14, line));
}

TEST_P(Screens, ARepaintWhileTheSolutionIsShownChangesNothing) {
  // Cell (1, 1) is painted blue before the screen is shown; after the solution is hidden again,
  // its centre, 1.5 cells in from the grid corner, must be blue once more.
  f().s.Exercise.PaintGrid[CellIndex(1, 1)] = kBlue;
  f().s.Exercise.RightCount = 3;
  TPatternRecord pattern = CrossPattern(ekCopy);
  ComputeSolution(pattern, ekCopy, 11, 11, f().s.SolutionGrid);
  Show(msPainting, ekCopy, pattern);
  // Clicking help is what shows the solution; the ASSERT stops the test if it did not.
  h_->Click(f().sh_help);
  ASSERT_TRUE(f().s.SolutionShown);
  const Canvas shown = Snapshot(window());
  // A direct repaint while the solution is up must leave every pixel as it was.
  FormPaint(f());
  h_->ProcessEvents();
  EXPECT_TRUE(f().s.SolutionShown);
  EXPECT_EQ(window().Image(), shown.Image());
  // The help button's caption has switched while the solution is shown.
  EXPECT_TRUE(ShowsCaption(GetParam().help, "Lösung verstecken"));
  h_->Click(f().sh_help);
  EXPECT_EQ(window().Pixel(g().PaintLeft + g().CellW * 3 / 2, g().PaintTop + g().CellH * 3 / 2),
            kBlue);
}

}  // namespace

namespace {

TEST(ScreenParts, TheGridsShapesStandWhereTheirGridsAreDrawnAndReact) {
  struct Case {
    TAppMode mode;
    bool paintShapeShown, templateShapeShown;
  };
  // Each mode lists whether the paint grid's shape and the template's shape are visible after
  // ShowScreen.
  for (const Case& c : {Case{msDesignRepeat, false, false}, Case{msPainting, true, true},
                        Case{msDesign, false, true}, Case{msChooseKind, false, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode});
    // A harness with default options; the paint shape's 330 x 330 at (430, 80) is 11 cells of 30.
    ProgramHarness h;
    TForm1& f = h.Start();
    f.s.AppMode = c.mode;
    f.s.Pattern = CrossPattern(ekCopy);
    ShowScreen(f);
    EXPECT_EQ(f.sh_SGemalt.Visible(), c.paintShapeShown);
    EXPECT_EQ(f.sh_Vorlage.Visible(), c.templateShapeShown);
    if (c.paintShapeShown) {
      EXPECT_EQ(f.sh_SGemalt.Rect(), QRect(430, 80, 330, 330));
    }
  }
}

TEST(ScreenParts, TheContinueTemplateIsDrawnBesideTheGridOnlyInTheChooserAndTheDesigner) {
  struct Case {
    TAppMode mode;
    TExerciseKind kind;
    bool cellsDrawn;
  };
  const Case cases[] = {
      {msPainting, ekContinue, false},  {msDone, ekContinue, false},
      {msChooseKind, ekContinue, true}, {msChoose, ekContinue, true},
      {msDesign, ekContinue, true},     {msPainting, ekCopy, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << ", kind " << int{c.kind});
    ProgramHarness h;
    TForm1& f = h.Start();
    f.s.AppMode = c.mode;
    f.s.ExerciseKind = c.kind;
    f.s.Pattern = CrossPattern(c.kind);
    f.s.PatternName = QStringLiteral("Kreuz");
    f.s.ChooserPreview = true;
    // For the designer, the geometry's column and row counts are set to 11, the cross's size.
    if (c.mode == msDesign) f.s.Geo.ColCount = f.s.Geo.RowCount = 11;
    ShowScreen(f);
    const TGeometry& g = f.s.Geo;
    // Cell (0, 0) is red, cell (5, 5) green (the diagonals cross there).
    const int half = g.CellW / 2;
    // Comparing against true or false checks both that the cells are drawn where expected and that
    // they are absent elsewhere.
    EXPECT_EQ(h.BufferPixel(g.TemplateLeft + half, g.GridTop + half) == kRed, c.cellsDrawn);
    EXPECT_EQ(h.BufferPixel(g.TemplateLeft + 5 * g.CellW + half, g.GridTop + 5 * g.CellW + half) ==
                  kGreen,
              c.cellsDrawn);
    // The name line is written in any case; a continue exercise's goes where the band has room
    // for it (ScreenLeftovers).
    if (c.kind == ekContinue && !c.cellsDrawn) continue;
    if (c.kind == ekContinue) {
      EXPECT_TRUE(ShowsText(f.Form.Window(), f.BackgroundBitmap.Picture(), g.TemplateLeft + 70,
                            g.CounterTop, 14, QStringLiteral("Vorlage: Kreuz")));
    } else {
      EXPECT_TRUE(ShowsText(f.Form.Window(), f.BackgroundBitmap.Picture(), g.TemplateLeft,
                            g.CounterTop, 14, QStringLiteral("Muster: Kreuz")));
    }
  }
}

TEST(ScreenParts, TheDesignersKindPanelHasTwoRowsBesideThePaintBox) {
  ProgramHarness h;
  TForm1& f = h.Start();
  f.s.ExerciseKind = ekUpsideDown;
  h.Click(f.sh_design);
  // Entering the designer is done by a click; the kind set before it is the one framed.
  ASSERT_EQ(f.s.Geo.PaintBoxLeft, 420) << "the designer's paint box stands in the right half";
  // The grid's bottom edge GB is 80 + 11 * 30 = 410.
  struct Place {
    int kind, left, top, captionX, captionY;
    const char* caption;
  };
  // Two rows of three: lefts 420, 540 and 660, 120 apart; tops 340 and 430, 90 apart; each caption
  // 55 below its icon's top.
  const Place places[] = {
      {1, 420, 340, 430, 395, "Nachmalen"},     {2, 540, 340, 560, 395, "Spiegeln"},
      {3, 660, 340, 670, 395, "Weitermalen"},   {4, 420, 430, 440, 485, "Stürzen"},
      {5, 540, 430, 544, 485, "Rechts drehen"}, {6, 660, 430, 670, 485, "Links drehen"},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(testing::Message() << "kind " << p.kind);
    EXPECT_TRUE(ShowsIcon(f.Form.Window(),
                          f.Pictures[Slot(Picture::Copy) + static_cast<std::size_t>(p.kind) - 1],
                          QRect(p.left, p.top, 92, 50), f.BackgroundBitmap.Picture()));
    EXPECT_TRUE(ShowsText(f.Form.Window(), f.BackgroundBitmap.Picture(), p.captionX, p.captionY, 10,
                          U(p.caption)));
    const Shape& frame = f.KindFrame(p.kind);
    EXPECT_EQ(frame.Rect(), QRect(p.left, p.top, 92, 74));
    EXPECT_TRUE(frame.Visible());
    // Every frame is visible, but only ekUpsideDown, chosen before the click, has a drawn outline.
    EXPECT_EQ(frame.OutlinePen().style, p.kind == ekUpsideDown ? PenStyle::Solid : PenStyle::Clear)
        << "only the current kind is framed";
  }
}

}  // namespace
