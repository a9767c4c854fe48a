// Loading all authored content at start: every file read, parsed, checked and cross-checked. The game
// does this once before its first frame, so it must stay well under a frame budget's worth (20 ms).
// Run: ./build/release/bench/content_load_bench

#include <benchmark/benchmark.h>

#include "game/data/ContentLoader.h"

namespace {

void BM_LoadAllContent(benchmark::State& state) {
    for (auto _ : state) {
        ContentLoadResult result = ContentLoader::loadAll(GLIMMORA_CONTENT_DIR);
        if (!result.ok()) {
            state.SkipWithError("the content has errors; run glimmora --check-content");
            break;
        }
        benchmark::DoNotOptimize(result.content.get());
    }
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
