// The sound button and what the exercise plays with the sound on and off.
#include <string>
#include <utility>
#include <vector>

#include "exercise/painting.h"
#include "exercise_checks.h"
#include "harness.h"
#include "screen/status_line.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);

// A three-by-three cross to copy: the five 'r' cells take kRed and the four '.' cells stay empty.
TPatternRecord Small() {
  return PatternFromArt({"r.r", ".r.", "r.r"}, ekCopy, {{'r', kRed}});
}

QImage SoundOnPicture(TForm1& f) {
  return f.Pictures[Slot(Picture::SoundOn)];
}
QImage SoundOffPicture(TForm1& f) {
  return f.Pictures[Slot(Picture::SoundOff)];
}

// The on icon is checked over 43 by 43 pixels and the off icon over 40 by 40, both from the same
// top-left corner, so each check covers only its own picture.
QRect SoundOnPlace(const TGeometry& g) {
  return QRect(g.SoundLeft, g.ButtonTop, 43, 43);
}
QRect SoundOffPlace(const TGeometry& g) {
  return QRect(g.SoundLeft, g.ButtonTop, 40, 40);
}

}  // namespace

TEST(SoundButton, OffStopsTheMusicAndShowsTheOffIconOnPlaysTheStartMusicAgain) {
  enum Screen { kStart, kPainting, kChooser };
  // Each screen gets a fresh harness, so the sound state and the recorded audio calls of one pass
  // never carry into the next.
  for (Screen screen : {kStart, kPainting, kChooser}) {
    SCOPED_TRACE(screen);
    ProgramHarness h;
    h.AddPattern("klein.mcp", Small());
    TForm1& f = h.Start();
    if (screen == kPainting) {
      ASSERT_NO_FATAL_FAILURE(OpenPattern(h, "klein.mcp"));
    }
    if (screen == kChooser) h.Click(f.sh_Open);
    const TAppMode mode = f.s.AppMode;
    const TGeometry& g = f.s.Geo;
    // The chooser's button row leaves the sound button's place bare until it is clicked.
    if (screen != kChooser) {
      ASSERT_TRUE(IconShows(h, SoundOnPicture(f), SoundOnPlace(g)));
    }
    // Clearing drops the start music played by Start, so the indices below count only the sound
    // button's calls.
    h.audio.calls.clear();

    h.Click(f.sh_Sound);
    EXPECT_FALSE(f.s.SoundOn);
    ASSERT_EQ(h.audio.calls.size(), 1u);
    EXPECT_EQ(h.audio.calls[0].first, "StopMusic");
    EXPECT_TRUE(IconShows(h, SoundOffPicture(f), SoundOffPlace(g)));
    EXPECT_EQ(f.s.AppMode, mode);

    h.Click(f.sh_Sound);
    EXPECT_TRUE(f.s.SoundOn);
    ASSERT_EQ(h.audio.calls.size(), 2u);
    EXPECT_EQ(h.audio.calls[1].first, "PlayMusic");
    // Turning the sound back on replays the start music, whichever screen is showing.
    EXPECT_EQ(h.audio.calls[1].second, h.ProgramFolder() + "Bilder/start.mid");
    EXPECT_TRUE(IconShows(h, SoundOnPicture(f), SoundOnPlace(g)));
    EXPECT_EQ(f.s.AppMode, mode);
  }
}

TEST(SoundButton, TheOffIconStaysThroughANewScreen) {
  ProgramHarness h;
  h.AddPattern("klein.mcp", Small());
  TForm1& f = h.Start();
  // The sound goes off on the start screen, before the pattern's screen is built.
  h.Click(f.sh_Sound);
  ASSERT_NO_FATAL_FAILURE(OpenPattern(h, "klein.mcp"));
  EXPECT_TRUE(IconShows(h, SoundOffPicture(f), SoundOffPlace(f.s.Geo)));
}

TEST(SoundOff, TheExerciseIsSilentAndOtherwiseTheSame) {
  // One exercise played through twice, with the sound on and off: a wrong press, the
  // completion and the restart from the done screen.
  struct Outcome {
    std::vector<std::pair<std::string, QString>> calls;
    TAppMode mode;
    std::uint16_t right, errors;
    bool finished;
    QImage grid;
    bool wrongLineShown, completionShown;
  };
  // Runs the same script once per sound setting and gathers what is shown, the counters and the
  // audio calls, so the two runs can be compared field by field.
  auto play = [](bool soundOn) {
    ProgramHarness h;
    h.AddPattern("klein.mcp", Small());
    TForm1& f = h.Start();
    if (!soundOn) h.Click(f.sh_Sound);
    OpenPattern(h, "klein.mcp");
    h.audio.calls.clear();
    Outcome o;
    f.s.PaintColor = kRed;
    h.ClickPaintCell(1, 0);  // empty in the solution
    o.wrongLineShown = StatusShows(h, QString::fromUtf8("Diese Stelle ist in der Vorlage leer!"));
    // The five 'r' cells of Small(); with the one wrong press at (1,0) this gives 5 right and 1
    // error, as checked below.
    for (auto [c, r] : {std::pair{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}) h.ClickPaintCell(c, r);
    o.finished = SheetReady(f.s.Exercise);
    o.completionShown =
        StatusShows(h, CompletionText(f.s.Exercise.ElapsedSeconds, f.s.Exercise.ErrorCount));
    o.right = f.s.Exercise.RightCount;
    o.errors = f.s.Exercise.ErrorCount;
    // Only the paint grid is compared, since the window as a whole differs in the sound icon.
    o.grid = WindowPart(h, PaintGridOnScreen(h));
    // The restart leaves the mode at painting and, with the sound on, plays the start music again.
    h.Click(f.sh_Delete);  // "Noch einmal"
    o.mode = f.s.AppMode;
    o.calls = h.audio.calls;
    return o;
  };
  const Outcome on = play(true);
  const Outcome off = play(false);
  const QString pictures = QStringLiteral("Bilder/");
  // With the sound on there are exactly three calls, in this order: the wrong-press effect, the
  // completion music, the start music after the restart.
  ASSERT_EQ(on.calls.size(), 3u);
  EXPECT_EQ(on.calls[0].first, "PlayEffect");
  EXPECT_TRUE(on.calls[0].second.endsWith(pictures + "wrong.wav"));
  EXPECT_EQ(on.calls[1].first, "PlayMusic");
  EXPECT_TRUE(on.calls[1].second.endsWith(pictures + "geschafft.mid"));
  EXPECT_EQ(on.calls[2].first, "PlayMusic");
  EXPECT_TRUE(on.calls[2].second.endsWith(pictures + "start.mid"));
  // With the sound off, not a single call reaches the audio.
  EXPECT_TRUE(off.calls.empty());

  // Everything but the audio must be the same in both runs.
  for (const Outcome* o : {&on, &off}) {
    EXPECT_TRUE(o->wrongLineShown);
    EXPECT_TRUE(o->finished);
    EXPECT_TRUE(o->completionShown);
    EXPECT_EQ(o->right, 5);
    EXPECT_EQ(o->errors, 1);
    EXPECT_EQ(o->mode, msPainting);
  }
  EXPECT_EQ(on.grid, off.grid);
}
