// Start-up: the folders, the start values, the refusals and the start screen.
#include "harness.h"

TEST(Startup, StartValuesAndStartScreen) {
  ProgramHarness h;
  TForm1& f = h.Start();
  const AppState& s = f.s;
  EXPECT_EQ(s.AppMode, msStart);
  EXPECT_EQ(s.PaintColor, MakeColor(255, 0, 64));
  EXPECT_EQ(s.ExerciseKind, ekCopy);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_EQ(s.RightCount + s.ErrorCount + s.ElapsedSeconds, 0);
  EXPECT_EQ(s.PatternFolder, h.ProgramFolder() + "Reihen/");
  EXPECT_EQ(s.PicturesFolder, h.ProgramFolder() + "Bilder/");
  EXPECT_TRUE(h.dialogs.messages.empty());
  ASSERT_EQ(h.audio.calls.size(), 1u);
  EXPECT_EQ(h.audio.calls[0].second, s.PicturesFolder + "start.mid");
  EXPECT_TRUE(f.sh_Open.Visible());
  EXPECT_FALSE(f.sh_Delete.Visible());
}
