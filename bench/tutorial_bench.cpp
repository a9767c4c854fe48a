// What a lesson step costs a frame: the first level of the fashion store with its dress-sewing step
// showing (the panel lays out its strips, ring and hand around the machine every frame), against the
// same level with the lesson finished. And a whole lesson followed by the tutorial player, in game
// seconds per wall second.
//
//   ./build/release/bench/tutorial_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameContent.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/tutorial/TutorialController.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

class TutorialBench : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        eng::log::setEcho(false);
        GameContent::uninstall();
        GameContent::install(ContentLoader::loadAll(defaultContentDir(), &kitchenInventories()).content);
    }
    void TearDown(const benchmark::State&) override {
        GameContent::uninstall();
        GameSetting::resetToStart();
        eng::log::setEcho(true);
    }

    // A new game's level 1 of the fashion store, play pressed.
    static void startLevel1(eng::HeadlessDriver& driver, bool lessonDone) {
        eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
        GameSetting::resetToStart();
        TutorialController::isTutorial = false;
        registerContent(driver.engine());
        driver.engine().create("GlobalFunctions")->addComponent<GlobalFunctions>();
        driver.step();
        if (lessonDone) TutorialPlayer::skipAllLessons();
        eng::PreferenceStore::instance().setInt("currentRestaurant", 1);
        eng::PreferenceStore::instance().setInt("currentRestaurantLevel", 1);
        driver.loadScene("Restaurant1");
        driver.step();
        driver.tap("Canvas/MissionPopup/Card/btnPlay");
        driver.step();
    }
};

BENCHMARK_F(TutorialBench, LevelFrameWithAStepShowing)(benchmark::State& state) {
    eng::HeadlessDriver driver;
    startLevel1(driver, false);
    TutorialPlayer player(driver);
    while (TutorialController::isTutorial && TutorialController::CurrentStep < 2)
        if (!player.playStep()) {
            state.SkipWithError(player.error().c_str());
            return;
        }
    for (auto _ : state) driver.step();
}

BENCHMARK_F(TutorialBench, LevelFrameWithTheLessonDone)(benchmark::State& state) {
    eng::HeadlessDriver driver;
    startLevel1(driver, true);
    for (auto _ : state) driver.step();
}

BENCHMARK_DEFINE_F(TutorialBench, FirstLessonFollowed)(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eng::HeadlessDriver driver;
        startLevel1(driver, false);
        const double t0 = driver.engine().timeState().gameTime;
        TutorialPlayer player(driver);
        if (!player.follow()) {
            state.SkipWithError(player.error().c_str());
            return;
        }
        gameSeconds += driver.engine().timeState().gameTime - t0;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK_REGISTER_F(TutorialBench, FirstLessonFollowed)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
