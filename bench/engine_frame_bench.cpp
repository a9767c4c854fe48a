// One engine frame of a busy scene: N objects, 30 % of them with an updating behaviour, 200 pending
// timed callbacks and 100 running tweens. Run: ./build/release/bench/engine_frame_bench
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/tween/TweenManager.h"

namespace {

struct Spinner : eng::Behaviour {
    float angle = 0;
    void update() override { angle += eng::Time::deltaTime(); }
};

// Builds a tree of `objects` objects: rows of ten children under a hundredth of roots.
void buildScene(eng::Engine& engine, int objects, int behaviours, int timers, int tweens) {
    std::vector<eng::SceneObject*> all;
    eng::SceneObject* root = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % 10 == 0) root = engine.create("Row" + std::to_string(i));
        eng::SceneObject* o = (i % 10 == 0) ? root : root->createChild("Item" + std::to_string(i));
        all.push_back(o);
    }
    for (int i = 0; i < behaviours; ++i) all[(i * 7919) % all.size()]->addComponent<Spinner>();
    auto* clock = all[0]->addComponent<eng::Behaviour>();
    // Far-off callbacks stay pending for the whole run, as a level's spawn and patience timers do.
    for (int i = 0; i < timers; ++i) clock->invokeRepeating("t" + std::to_string(i), 1e6, 1e6, [] {});
    for (int i = 0; i < tweens; ++i)
        eng::tween::move(*all[(i * 104729) % all.size()], {5, 5, 0}, 1.0f).loops(-1, true);
}

void BM_EngineFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    eng::HeadlessDriver driver;
    buildScene(driver.engine(), objects, objects * 3 / 10, 200, 100);
    driver.step();  // starts run once, outside the measurement
    for (auto _ : state) driver.step();
    state.counters["objects"] = objects;
    state.SetComplexityN(objects);
}

// The fixed mix: 300 updating behaviours at 1,000 objects, and the same 300 at 10,000.
void BM_EngineFrameFixedBehaviours(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    eng::HeadlessDriver driver;
    buildScene(driver.engine(), objects, 300, 200, 100);
    driver.step();
    for (auto _ : state) driver.step();
    state.SetComplexityN(objects);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_EngineFrameFixedBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
