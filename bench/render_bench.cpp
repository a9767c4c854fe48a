// One offscreen frame at 1280 x 720 with 300 sprites (emoji, panels, bars, a radial dial each tenth)
// and 60 labels, drawn by the software renderer once the caches are warm.
#include <benchmark/benchmark.h>

#include <string>

#include "content/art/GameArt.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Fills one canvas with a fixed scene that both benchmarks draw. The sprites form 25 columns by 12
// rows: x runs from -8.2 to 8.12 and y from 4.4 down to -4.4, and the 0.68 by 0.8 spacing keeps
// the 0.6 squares apart.
void buildScene(eng::Engine& engine) {
    const char* sprites[] = {"Items/1/dress",   "Items/2/lipstick",   "Items/3/ring", "Items/4/glasses",
                             "Images/coin",     "shape:panel",        "shape:button", "Images/star_on",
                             "Images/coin_bar", "Customers/customer1"};
    eng::SceneObject* canvas = engine.create("Canvas");
    for (int i = 0; i < 300; ++i) {
        eng::SceneObject* o = engine.create("Sprite" + std::to_string(i), canvas);
        o->setLocalPosition(-8.2f + (i % 25) * 0.68f, 4.4f - (i / 25) * 0.8f);
        o->setSize(0.6f, 0.6f);
        auto* img = o->addComponent<eng::Image>(sprites[i % 10]);
        // Replaces the tenth name of the table, so no sprite keeps the customer picture. The fill
        // runs from 0.1 to about 0.79 in seven steps; sprite 9 has 9 % 7 = 2 and gets about 0.33.
        if (i % 10 == 9) {
            img->sprite = "Graphics/INGAME Top GUI/clock1_full";
            img->fillMethod = eng::FillMethod::Radial;
            img->setFillAmount(0.1f + 0.8f * (i % 7) / 7.f);
        }
    }
    for (int i = 0; i < 60; ++i) {
        eng::SceneObject* o = engine.create("Label" + std::to_string(i), canvas);
        o->setLocalPosition(-7.5f + (i % 6) * 3, 4.1f - (i / 6) * 0.9f);
        o->setSize(2.8f, 0.4f);
        // Each label has its own number, from 0 to 2183, so no two texts are equal. Bold and
        // outline depend on i % 6, as the column does, so a column keeps one style.
        auto* t = o->addComponent<eng::Text>("Coins " + std::to_string(i * 37), 0.3f);
        t->bold = i % 2 == 0;
        t->outline = i % 3 == 0;
    }
}

void BM_RenderFrame720(benchmark::State& state) {
    eng::log::setEcho(false);
    eng::HeadlessDriver driver;
    buildScene(driver.engine());
    driver.step();
    eng::OffscreenTarget target(1280, 720);
    driver.engine().screen() = target.screen();
    eng::SceneRenderer renderer(target.renderer(), &gameArt());
    renderer.draw(driver.engine());  // fills the caches and the atlas
    for (auto _ : state) {
        renderer.draw(driver.engine());
        benchmark::DoNotOptimize(target.rgba(640, 360));
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["objects"] = renderer.stats().objects;
}
BENCHMARK(BM_RenderFrame720)->Unit(benchmark::kMillisecond);

// The renderer is built inside the loop, so each pass fills its caches again and the time includes
// creating and destroying it. Scene and target are shared by the passes.
void BM_FirstFrameCold(benchmark::State& state) {
    eng::log::setEcho(false);
    eng::HeadlessDriver driver;
    buildScene(driver.engine());
    driver.step();
    eng::OffscreenTarget target(1280, 720);
    driver.engine().screen() = target.screen();
    for (auto _ : state) {
        eng::SceneRenderer renderer(target.renderer(), &gameArt());
        renderer.draw(driver.engine());
    }
}
BENCHMARK(BM_FirstFrameCold)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
