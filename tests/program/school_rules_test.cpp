// What the school decides for a whole class, from the system's configuration alone: teachers and
// pupils (only teachers design), the sound and its button, the clock, printing and its pause,
// the colour marks; and a user's own file that cannot change any of it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "app/shape_handlers.h"
#include "exercise_checks.h"
#include "harness.h"
#include "platform/school_settings.h"
#include "screen/keyboard_focus.h"
#include "screen/status_line.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);

// A 5 x 5 copy pattern whose only coloured cells are the first three of the top row, all red;
// Finish paints exactly these three.
TPatternRecord Strich() {
  return PatternFromArt({"rrr..", ".....", ".....", ".....", "....."}, ekCopy, {{'r', kRed}});
}

// The pattern is added before Start so the program finds it. Clearing Timer1.onTick stops the
// clock from running by itself; a test that needs seconds calls Timer1Timer by hand.
TForm1& StartWith(ProgramHarness& h) {
  h.AddPattern(QStringLiteral("Strich.mcp"), Strich());
  TForm1& f = h.Start();
  f.Timer1.onTick = nullptr;
  return f;
}

// For each red cell of row 0 it clicks the template cell, then the same paint cell; after the
// third cell the exercise must be on the done screen.
void Finish(ProgramHarness& h) {
  OpenPattern(h, QStringLiteral("Strich.mcp"));
  for (int c = 0; c < 3; ++c) {
    h.ClickTemplateCell(c, 0);
    h.ClickPaintCell(c, 0);
  }
  ASSERT_EQ(h.State().AppMode, msDone);
}

// TeacherGroup is always overwritten with "lehrer", even if the caller set it, and teacher is
// false, so the harness runs as a pupil of that school.
HarnessOptions Pupil(TSchoolRules rules = {}) {
  rules.TeacherGroup = "lehrer";
  HarnessOptions options;
  options.school = rules;
  options.teacher = false;
  return options;
}

// Where nothing is drawn the window shows the bare background.
bool BareBackground(ProgramHarness& h, const QRect& rect) {
  const QImage background = h.Form().BackgroundBitmap.Picture().Image();
  // Exact pixel equality: a single pixel drawn inside `rect` makes this false.
  return h.Form().Form.Window().Image().copy(rect) == background.copy(rect);
}

}  // namespace

TEST(SchoolRules, APupilSeesNoEntwerfenAndEverythingElseWhereItWas) {
  ProgramHarness teacher, pupil(Pupil());
  StartWith(teacher);
  StartWith(pupil);
  // The rectangle is taken from the teacher's form and used for both harnesses, so the pupil's
  // window is checked where the button would stand.
  const QRect design = teacher.Form().sh_design.Rect();
  for (ProgramHarness* h : {&teacher, &pupil}) {
    SCOPED_TRACE(h == &teacher ? "teacher" : "pupil");
    const bool shown = h == &teacher;
    // The start screen, then the done screen.
    for (int screen = 0; screen < 2; ++screen) {
      // Pass 0 checks the start screen; pass 1 first paints the pattern to the end.
      if (screen == 1) Finish(*h);
      EXPECT_EQ(h->Form().sh_design.Visible(), shown);
      EXPECT_EQ(BareBackground(*h, design), !shown) << "the design button is drawn or not";
      const std::vector<FocusPlace> order = FocusOrderOf(h->Form());
      // A pupil must not reach the hidden design button by Tab either: Design is absent from the
      // focus order.
      EXPECT_EQ(std::find(order.begin(), order.end(), FocusPlace::Design) != order.end(), shown);
      for (Shape* other : {&h->Form().sh_Open, &h->Form().sh_Ende, &h->Form().sh_Sound})
        EXPECT_TRUE(other->Visible()) << other->Name().toStdString();
    }
  }
  // Member pointers read the same button from both forms; equal rectangles show that hiding
  // Entwerfen moves no other button.
  for (Shape TForm1::*button : {&TForm1::sh_Open, &TForm1::sh_Ende, &TForm1::sh_Sound,
                                &TForm1::sh_Delete, &TForm1::sh_Printer})
    EXPECT_EQ((pupil.Form().*button).Rect(), (teacher.Form().*button).Rect());
}

TEST(SchoolRules, TheSoundStartsOffAndItsButtonMayBeHidden) {
  TSchoolRules quiet;
  quiet.SoundAtStart = false;
  ProgramHarness h(Pupil(quiet));
  TForm1& f = StartWith(h);
  EXPECT_FALSE(f.s.SoundOn);
  EXPECT_TRUE(h.audio.calls.empty()) << "no start music";
  ASSERT_TRUE(f.sh_Sound.Visible());
  // Only SoundAtStart is off here, so the button is still shown and still works.
  h.Click(f.sh_Sound);
  EXPECT_TRUE(f.s.SoundOn) << "the button still turns it on";

  quiet.SoundSwitch = false;
  ProgramHarness hidden(Pupil(quiet));
  TForm1& g = StartWith(hidden);
  // The loudspeaker and its caption.
  const QRect place(g.s.Geo.SoundLeft, g.s.Geo.ButtonTop, 43, 70);
  EXPECT_FALSE(g.sh_Sound.Visible());
  EXPECT_TRUE(BareBackground(hidden, place));
  // Checked again after Finish, so the done screen keeps the button hidden too.
  Finish(hidden);
  EXPECT_FALSE(g.sh_Sound.Visible());
  EXPECT_TRUE(BareBackground(hidden, place));
}

TEST(SchoolRules, WithoutTheClockNoTimeIsShownButTheSecondsAreCounted) {
  TSchoolRules noClock;
  noClock.Clock = false;
  ProgramHarness h(Pupil(noClock)), usual;
  TForm1& f = StartWith(h);
  StartWith(usual);
  OpenPattern(h, QStringLiteral("Strich.mcp"));
  OpenPattern(usual, QStringLiteral("Strich.mcp"));
  h.ClickTemplateCell(0, 0);
  h.ClickPaintCell(0, 0);
  // Two hand-made ticks after the first painted cell; ElapsedSeconds of 2 shows that time still
  // counts without a clock on screen.
  Timer1Timer(f);
  Timer1Timer(f);
  EXPECT_EQ(f.s.Exercise.ElapsedSeconds, 2u);
  const TGeometry& g = f.s.Geo;
  // The width is cut at the window's right edge: with the clock at W - 60, the box is 60 pixels
  // wide.
  const QRect clock(g.TimeCountLeft, g.CounterTop, std::min(100, g.W - g.TimeCountLeft), 25);
  // Neither "Zeit:" (black text) nor its box (its blue) stands where the clock usually does.
  const auto marked = [&clock](ProgramHarness& of) {
    int count = 0;
    for (int y = clock.top(); y <= clock.bottom(); ++y)
      for (int x = clock.left(); x <= clock.right(); ++x) {
        const TColor pixel = of.WindowPixel(x, y);
        count += pixel == MakeColor(0, 0, 0) || pixel == MakeColor(191, 191, 255);
      }
    return count;
  };
  // More than 100 marked pixels in the usual window show that the box really covers the clock, so
  // the count of 0 below means something.
  EXPECT_GT(marked(usual), 100) << "the usual clock";
  EXPECT_EQ(marked(h), 0);
  for (int c = 1; c < 3; ++c) {
    h.ClickTemplateCell(c, 0);
    h.ClickPaintCell(c, 0);
  }
  ASSERT_EQ(f.s.AppMode, msDone);
  EXPECT_EQ(StatusLine(f.s), CompletionTextWithoutTime(0));
  EXPECT_EQ(CompletionTextWithoutTime(0),
            QString::fromUtf8("       Fertig! Du hast das ganze Muster gemalt und dabei 0 Fehler "
                              "gemacht!"));
  EXPECT_TRUE(StatusShows(h, CompletionTextWithoutTime(0)));
}

TEST(SchoolRules, PupilsPrintOnlyWhereTheSchoolLetsThemAndWaitItsPause) {
  TSchoolRules noPrinting;
  noPrinting.PupilsPrint = false;
  ProgramHarness none(Pupil(noPrinting));
  StartWith(none);
  Finish(none);
  EXPECT_FALSE(none.Form().sh_Printer.Visible());
  EXPECT_TRUE(BareBackground(
      none, QRect(none.State().Geo.PrinterLeft, none.State().Geo.ButtonTop, 66, 75)));
  // A teacher prints all the same.
  HarnessOptions teacherOptions;
  teacherOptions.school = noPrinting;
  // The same rules that keep pupils from printing, but this user belongs to the teacher group.
  teacherOptions.school.TeacherGroup = "lehrer";
  ProgramHarness teacher(teacherOptions);
  StartWith(teacher);
  Finish(teacher);
  EXPECT_TRUE(teacher.Form().sh_Printer.Visible());

  TSchoolRules pause;
  pause.PupilsPrintPause = 120;
  ProgramHarness h(Pupil(pause));
  TForm1& f = StartWith(h);
  Finish(h);
  h.Click(f.sh_Printer);
  EXPECT_EQ(h.printJobs, 1);
  h.Click(f.sh_Printer);
  EXPECT_EQ(h.printJobs, 1) << "the second sheet waits";
  // Either value is accepted, since up to a second may pass between the first print and this
  // check.
  EXPECT_TRUE(f.s.PrintWaitSeconds == 120 || f.s.PrintWaitSeconds == 119) << f.s.PrintWaitSeconds;
  EXPECT_TRUE(StatusShows(h, PrintPauseText(f.s.PrintWaitSeconds)));
  // The pause over, the next sheet goes, and the line is the done screen's again.
  f.s.LastPrintAt -= 121 * 1000;
  h.Click(f.sh_Printer);
  EXPECT_EQ(h.printJobs, 2);
  EXPECT_EQ(f.s.PrintWaitSeconds, 0);
}

TEST(SchoolRules, TheMarksMayBeShownFromTheStart) {
  TSchoolRules marks;
  marks.MarksAtStart = true;
  ProgramHarness h(Pupil(marks));
  EXPECT_TRUE(StartWith(h).s.ColourMarks);
}

// The rules come from the system's files; a pupil's own file that sets them changes nothing, and
// what is not understood is told on standard error with its file, key and value.
TEST(SchoolRules, OnlyTheSystemsFilesSetThemAndWhatIsNotUnderstoodIsTold) {
  QTemporaryDir system, user;
  // The ASSERT inside the lambda returns only from the lambda, not from the test.
  const auto write = [](const QString& folder, const QByteArray& text) {
    QDir().mkpath(folder + QStringLiteral("/zimbalu"));
    QFile file(folder + QStringLiteral("/zimbalu/zimbalu.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  // The system file has two valid entries, one value that is not understood (Uhr) and one key that
  // is not known (Farbe). The user file tries to change three rules.
  write(system.path(), "[Schule]\nLehrergruppe=lehrer\nTon=aus\nUhr=vielleicht\nFarbe=rot\n");
  write(user.path(), "[Schule]\nTon=an\nLehrergruppe=\nUhr=aus\n");
  const QByteArray dirsBefore = qgetenv("XDG_CONFIG_DIRS"), homeBefore = qgetenv("XDG_CONFIG_HOME");
  // Both variables are set only around the one call and restored right after it, so later tests
  // see the old values.
  qputenv("XDG_CONFIG_DIRS", system.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", user.path().toUtf8());
  // The messages the call writes to this temporary file are read back below.
  std::FILE* err = std::tmpfile();
  const TSchoolRules rules = ConfiguredSchoolRules(err);
  qputenv("XDG_CONFIG_DIRS", dirsBefore);
  qputenv("XDG_CONFIG_HOME", homeBefore);
  EXPECT_EQ(rules.TeacherGroup, std::optional<std::string>("lehrer"));
  EXPECT_FALSE(rules.SoundAtStart);
  // Clock stays on: the system's "vielleicht" falls back to the default, and the user's Uhr=aus
  // counts for nothing.
  EXPECT_TRUE(rules.Clock);
  std::rewind(err);
  // The buffer is zeroed and at most 2047 bytes are read, so it always ends in a zero.
  char buffer[2048] = {};
  const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, err);
  std::fclose(err);
  const QString told = QString::fromUtf8(buffer, static_cast<qsizetype>(n));
  const QString file = system.path() + QStringLiteral("/zimbalu/zimbalu.conf");
  // The expected text fixes the order of the two messages: Farbe before Uhr, each naming the
  // system file.
  EXPECT_EQ(told, QStringLiteral("zimbalu: %1: [Schule] Farbe=rot kennt Zimbalu nicht; es gilt, "
                                 "was ohne den Eintrag gilt.\n"
                                 "zimbalu: %1: [Schule] Uhr=vielleicht versteht Zimbalu nicht, "
                                 "erlaubt sind \"an\" und \"aus\"; es gilt, was ohne den Eintrag "
                                 "gilt.\n")
                      .arg(file));
}
