// All 200 levels played once by the competent player bot, headless, with a new game's kitchen, on 1 to
// 16 worker processes: the wall time of the whole set and how it scales with the cores used.
//   ./build/release/bench/all_levels_bench
// Counters: "levels_per_s" (levels finished per wall second), "x_real_time" (game seconds played per
// wall second, over all workers), "won" (levels won of the 200).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "tools/autoplay/LevelPool.h"
#include "tools/autoplay/LevelRun.h"

namespace {

const std::vector<LevelRun>& allLevels() {
    static const std::vector<LevelRun> runs = [] {
        std::vector<LevelRun> out;
        for (int shop = 1; shop <= 4; ++shop)
            for (int level = 1; level <= 50; ++level) {
                LevelRun r;
                r.shop = shop;
                r.level = level;
                r.seed = static_cast<uint64_t>(shop * 100 + level);
                out.push_back(r);
            }
        return out;
    }();
    return runs;
}

void AllLevelsOnce(benchmark::State& state) {
    static const bool installed = [] {
        eng::log::setEcho(false);
        std::string problems;
        const bool ok = installGameContent(defaultContentDir(), &problems);
        if (!ok) std::fprintf(stderr, "%s", problems.c_str());
        return ok;
    }();
    if (!installed) {
        state.SkipWithError("the content does not load");
        return;
    }
    const int jobs = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    int won = 0, unfinished = 0;
    for (auto _ : state) {
        const std::vector<LevelOutcome> outcomes = playLevels(allLevels(), jobs);
        for (const LevelOutcome& o : outcomes) {
            gameSeconds += o.gameSeconds;
            won += o.won ? 1 : 0;
            unfinished += o.finished ? 0 : 1;
        }
    }
    if (unfinished > 0) state.SkipWithError("some levels did not finish");
    const double levels = static_cast<double>(allLevels().size()) * static_cast<double>(state.iterations());
    state.counters["levels_per_s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(AllLevelsOnce)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(12)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
