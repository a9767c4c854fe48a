// How long the game's clips take to synthesise at start: the effects, the two tunes, and the whole
// table as registerSounds makes it.
#include <benchmark/benchmark.h>

#include "content/sound/EffectClips.h"
#include "content/sound/MusicClips.h"
#include "content/sound/SoundTable.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

static void BM_EffectClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EffectClips::make());
}
BENCHMARK(BM_EffectClips)->Unit(benchmark::kMillisecond);

static void BM_MusicClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MusicClips::make());
}
BENCHMARK(BM_MusicClips)->Unit(benchmark::kMillisecond);

static void BM_WholeSoundTable(benchmark::State& state) {
    eng::log::setEcho(false);
    for (auto _ : state) {
        eng::ClipLibrary::clear();
        benchmark::DoNotOptimize(SoundTable::synthesise());
        SoundTable::waitUntilSynthesised();
    }
    eng::ClipLibrary::clear();
}
BENCHMARK(BM_WholeSoundTable)->Unit(benchmark::kMillisecond);

// What start-up itself waits for: the table filled, the synthesis handed to its own thread.
static void BM_SoundTableOnTheGameThread(benchmark::State& state) {
    eng::log::setEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        SoundTable::waitUntilSynthesised();
        eng::ClipLibrary::clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SoundTable::synthesise());
    }
    SoundTable::waitUntilSynthesised();
    eng::ClipLibrary::clear();
}
BENCHMARK(BM_SoundTableOnTheGameThread)->Unit(benchmark::kMillisecond);
