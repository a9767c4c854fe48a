// Resident memory of a whole session at 2400 x 1080, drawn by one renderer as the window keeps it: the
// map, each of the four shops in the middle of play (kitchen at level 3, level 30), the pause popup,
// the interior room and the map again. Reports the process's peak (peak_mb) and current resident
// memory (rss_mb) and the bytes the renderer's texture caches hold (shape_mb, text_mb).
//
//   ./build/release/bench/session_memory_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/BusyShop.h"
#include "content/art/GameArt.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"

namespace {

// A field of /proc/self/status in megabytes ("VmRSS:", "VmHWM:"), 0 when it cannot say.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The caches' figures, where the renderer reports them.
template <class Stats>
void cacheCounters(benchmark::State& state, const Stats& s) {
    if constexpr (requires { s.shapeBytes; }) {
        state.counters["shape_mb"] = static_cast<double>(s.shapeBytes) / (1 << 20);
        state.counters["text_mb"] = static_cast<double>(s.textBytes) / (1 << 20);
        state.counters["emoji_pages"] = static_cast<double>(s.emojiPages);
    }
    state.counters["shapes"] = static_cast<double>(s.shapeTextures);
    state.counters["texts"] = static_cast<double>(s.textTextures);
}

void BM_SessionAt2400x1080(benchmark::State& state) {
    const int width = 2400, height = 1080;
    eng::RenderStats last;
    for (auto _ : state) {
        bench::ShopSession session(1, 30, 3);
        eng::HeadlessDriver& driver = session.driver;
        eng::Engine& engine = driver.engine();
        engine.screen() = {width, height, 1};
        eng::OffscreenTarget target(width, height);
        eng::SceneRenderer renderer(target.renderer(), &gameArt());
        auto show = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                driver.step();
                renderer.draw(engine);
            }
        };
        driver.loadScene("Map");
        show(2);
        for (int shop = 1; shop <= 4; ++shop) {
            eng::PreferenceStore::instance().setInt("currentRestaurant", shop);
            session.sceneName = "Restaurant" + std::to_string(shop);
            session.playToMidLevel();
            show(3);
            if (driver.tap("Canvas/TopBar/btnPause")) show(1);
        }
        driver.loadScene("InteriorUpgrade");
        show(2);
        driver.loadScene("Map");
        show(2);
        last = renderer.stats();
    }
    state.counters["peak_mb"] = statusMegabytes("VmHWM:");
    state.counters["rss_mb"] = statusMegabytes("VmRSS:");
    cacheCounters(state, last);
}
BENCHMARK(BM_SessionAt2400x1080)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
