// The audio layer as the window's thread sees it: how long PlayMusic, StopMusic and PlayEffect
// keep the caller (a frame lasts 16 ms; the aim is well under 2 ms), and, for comparison, how
// long the audio thread then needs until a tune plays, on the whole sound font and on the small
// one cut for our tunes. SDL's dummy driver stands in for a sound card.
#include <benchmark/benchmark.h>

#include <QString>
#include <cstdlib>

#include "platform/sdl_audio.h"

namespace {

QString Built(const char* name) {
  return QStringLiteral(ZIMBALU_BUILD_DIR "/Bilder/") + QString::fromUtf8(name);
}

QString SmallFont(const benchmark::State& state) {
  return state.range(0) ? Built("tunes.sf2") : QString();
}

// The call alone; the audio thread finishes each command outside the timed part. The count of
// runs is fixed: with the waits left out of the time, the library would ask for far too many.
void BM_AudioCall(benchmark::State& state, void (*call)(SdlAudio&)) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(QString::fromUtf8(SdlAudio::kDefaultSoundFont), SmallFont(state));
  audio.WaitUntilDone();
  for (auto _ : state) {
    call(audio);
    state.PauseTiming();
    audio.WaitUntilDone();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_AudioCall, PlayMusic, [](SdlAudio& a) { a.PlayMusic(Built("start.mid")); })
    ->Arg(1)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AudioCall, StopMusic, [](SdlAudio& a) { a.StopMusic(); })
    ->Arg(1)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AudioCall, PlayEffect, [](SdlAudio& a) { a.PlayEffect(Built("wrong.wav")); })
    ->Arg(1)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

// From the call until the audio thread has loaded the tune and started it: what the window's
// thread waited for when the calls were carried out on it. Argument 1: with the small font.
void BM_TuneReady(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(QString::fromUtf8(SdlAudio::kDefaultSoundFont), SmallFont(state));
  audio.WaitUntilDone();
  for (auto _ : state) {
    audio.PlayMusic(Built("geschafft.mid"));
    audio.WaitUntilDone();
  }
}
BENCHMARK(BM_TuneReady)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
