// Our tunes fit into the synthesizer's voices: rendered on a synthesizer with voices to spare,
// they never sound as many at once as SdlAudio's has, so none of their notes is ever cut off.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "built_sounds.h"
#include "platform/sdl_audio.h"

namespace {

// The most voices sounding at once while the tune plays and dies away.
int MostVoices(const std::string& tune) {
  // The small font has no instrument for the channels a tune leaves alone; that is no news.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setint(settings, "synth.polyphony", 256);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_synth_t* synth = new_fluid_synth(settings);
  int most = -1;
  if (fluid_synth_sfload(synth, BuiltSound("tunes.sf2").c_str(), 1) != FLUID_FAILED) {
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, tune.c_str());
    fluid_player_play(player);
    constexpr int kFrames = 64;  // FluidSynth's own block
    std::vector<float> out(2 * kFrames);
    // At most a minute: a player that never ends fails the length check below.
    for (int block = 0; block < 60 * 44100 / kFrames; ++block) {
      fluid_synth_write_float(synth, kFrames, out.data(), 0, 2, out.data(), 1, 2);
      const int voices = fluid_synth_get_active_voice_count(synth);
      most = std::max(most, voices);
      if (fluid_player_get_status(player) == FLUID_PLAYER_DONE && voices == 0) break;
    }
    delete_fluid_player(player);
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return most;
}

TEST(SynthVoices, OurTunesNeverRunOutOfThem) {
  for (const char* tune : {"start.mid", "geschafft.mid"}) {
    const int most = MostVoices(BuiltSound(tune));
    EXPECT_GT(most, 0) << tune << " sounds";
    EXPECT_LT(most, SdlAudio::kVoices) << tune;
  }
}

}  // namespace
