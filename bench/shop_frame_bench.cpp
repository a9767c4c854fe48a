// A real busy shop frame drawn by the software renderer: the shop at level 30 with every kitchen item
// at level 3, play started, every station worked and customers at the counter, as kitchen_screenshot
// shows it. Also a session drawn every frame from the map through the shop's load and 40 s of play,
// with its frame times as percentiles (p50_ms, p99_ms, max_ms, over16 frames), the same shop with
// the pause popup open, and the idle map.
//
//   ./build/release/bench/shop_frame_bench
//   ./build/release/bench/shop_frame_bench --benchmark_filter=ShopFrame/1/1280
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BusyShop.h"
#include "content/art/GameArt.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"

namespace {

using bench::ShopSession;
using bench::tapAll;
using bench::withComponent;

// Arguments: shop, width (the height follows: 1280 x 720 or 2400 x 1080).
void BM_ShopFrame(benchmark::State& state) {
    const int shop = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    const int height = width == 1280 ? 720 : 1080;
    ShopSession session(shop, 30, 3);
    eng::Engine& engine = session.driver.engine();
    engine.screen() = {width, height, 1};
    session.playToMidLevel();
    eng::OffscreenTarget target(width, height);
    eng::SceneRenderer renderer(target.renderer(), &gameArt());
    renderer.draw(engine);  // fills the caches
    for (auto _ : state) {
        renderer.draw(engine);
        benchmark::DoNotOptimize(target.rgba(width / 2, height / 2));
    }
    state.counters["objects"] = renderer.stats().objects;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_ShopFrame)
    ->Args({1, 1280})
    ->Args({4, 1280})
    ->Args({1, 2400})
    ->Args({4, 2400})
    ->Unit(benchmark::kMillisecond);

// The same shop frame with the pause popup open over it.
void BM_ShopFramePaused(benchmark::State& state) {
    ShopSession session(1, 30, 3);
    eng::Engine& engine = session.driver.engine();
    engine.screen() = {1280, 720, 1};
    session.playToMidLevel();
    if (!session.driver.tap("Canvas/TopBar/btnPause")) {
        state.SkipWithError("no pause button to tap");
        return;
    }
    session.driver.runFor(1.0);
    eng::OffscreenTarget target(1280, 720);
    eng::SceneRenderer renderer(target.renderer(), &gameArt());
    renderer.draw(engine);
    for (auto _ : state) {
        renderer.draw(engine);
        benchmark::DoNotOptimize(target.rgba(640, 360));
    }
    state.counters["objects"] = renderer.stats().objects;
}
BENCHMARK(BM_ShopFramePaused)->Unit(benchmark::kMillisecond);

// The map after a second of play, at 1280 x 720: what an idle window draws every frame.
void BM_MapFrame(benchmark::State& state) {
    ShopSession session(1, 1, 1);
    eng::Engine& engine = session.driver.engine();
    engine.screen() = {1280, 720, 1};
    session.driver.loadScene("Map");
    session.driver.runFor(1.0);
    eng::OffscreenTarget target(1280, 720);
    eng::SceneRenderer renderer(target.renderer(), &gameArt());
    renderer.draw(engine);
    for (auto _ : state) {
        renderer.draw(engine);
        benchmark::DoNotOptimize(target.rgba(640, 360));
    }
    state.counters["objects"] = renderer.stats().objects;
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);

// Draws ahead in the idle rest of a 60 Hz frame, as the window does, where the renderer can.
template <class Renderer>
void idleWarmUp(Renderer& renderer, double spentSeconds) {
    if constexpr (requires { renderer.warmUp(0.0); })
        if (double spare = 1.0 / 60 - spentSeconds; spare > 0.006) renderer.warmUp(0.003);
}

// A session drawn every frame at 1280 x 720: two seconds on the map, then the shop loaded and
// 40 s of its level played, the stations worked every few seconds. Each iteration is one whole
// session; the counters are its frame times (engine frame plus drawing, and any drawing ahead in the
// idle rest of the frame), the scene load included.
void BM_PlayedLevelEveryFrame(benchmark::State& state) {
    const int shop = static_cast<int>(state.range(0));
    std::vector<double> frames;
    for (auto _ : state) {
        ShopSession session(shop, 30, 3);
        eng::HeadlessDriver& driver = session.driver;
        eng::Engine& engine = driver.engine();
        engine.screen() = {1280, 720, 1};
        eng::OffscreenTarget target(1280, 720);
        eng::SceneRenderer renderer(target.renderer(), &gameArt());
        auto timed = [&](auto&& work) {
            auto t0 = std::chrono::steady_clock::now();
            work();
            renderer.draw(engine);
            auto spent = [&] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            };
            idleWarmUp(renderer, spent());
            frames.push_back(spent() * 1000);
        };
        driver.loadScene("Map");
        for (int i = 0; i < 120; ++i) timed([&] { driver.step(); });
        timed([&] { driver.loadScene(session.sceneName); });
        timed([&] { driver.step(); });
        timed([&] { driver.tap("Canvas/MissionPopup/Card/btnPlay"); });
        for (int i = 0; i < 40 * 60; ++i) {
            timed([&] {
                driver.step();
                // Every five seconds a round of taps on the stations.
                if (i % 300 == 150)
                    for (eng::SceneObject* o : withComponent<TappableItems>(engine))
                        if (o->activeInHierarchy()) driver.tap(*o);
                if (i % 300 == 200) {
                    for (eng::SceneObject* o : withComponent<TappableCookedItem>(engine))
                        if (o->activeInHierarchy()) driver.tap(*o);
                    for (eng::SceneObject* o : withComponent<TappableIngredient>(engine))
                        if (o->activeInHierarchy()) driver.tap(*o);
                }
            });
        }
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        return sorted.empty() ? 0 : sorted[static_cast<size_t>(q * (sorted.size() - 1))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = sorted.empty() ? 0 : sorted.back();
    state.counters["over16"] =
        static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16.0; }));
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_PlayedLevelEveryFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
