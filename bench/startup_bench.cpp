// Start-up: from nothing to the first frame drawn, as `glimmora` does it, without a display: the
// content files loaded and checked, an engine with every scene registered, the start scene built,
// one frame stepped and drawn offscreen by a fresh renderer (so the emoji atlas and the shape and
// text textures are built inside the measurement). Target: under 1 s. The resident memory of the
// process after the first frame is reported as rss_mb (target: under 150 MB).
//
// Run: ./build/release/bench/startup_bench
// End to end, process start included:
//   hyperfine --warmup 2 './build/release/app/glimmora --screenshot /tmp/start.png'
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/StartScene.h"
#include "content/Content.h"
#include "content/art/GameArt.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameContent.h"
#include "game/ui/CameraController.h"

namespace {

// VmRSS of this process in megabytes, 0 when /proc cannot say.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const int width = 1280, height = 720;
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    std::string scene;
    int drawCalls = 0;
    for (auto _ : state) {
        GameContent::uninstall();
        ContentProblems problems = ContentLoader::loadAndInstall(defaultContentDir());
        if (problems.hasErrors()) {
            state.SkipWithError("the content has errors");
            return;
        }
        eng::HeadlessDriver driver;
        eng::Engine& engine = driver.engine();
        eng::OffscreenTarget target(width, height);
        engine.screen() = target.screen();
        registerContent(engine);
        engine.create("CameraFit")->addComponent<CameraController>();
        scene = chooseStartScene("", engine.scenes().sceneNames(),
                                 [&](const std::string& n) { return engine.scenes().hasScene(n); });
        if (scene.empty()) {
            state.SkipWithError("no scene to start on");
            return;
        }
        engine.scenes().loadSceneNow(scene);
        driver.step();
        eng::SceneRenderer renderer(target.renderer(), &gameArt());
        renderer.draw(engine);
        drawCalls = renderer.stats().drawCalls;
        benchmark::DoNotOptimize(target.rgba(width / 2, height / 2));
    }
    state.counters["rss_mb"] = residentMegabytes();
    state.counters["draw_calls"] = drawCalls;
    state.SetLabel(scene);
    GameContent::uninstall();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
