// Whole levels played headless with the game's content, timed against the game time they cover:
//   ./build/release/bench/level_bench
// The "x_real_time" counter is game seconds per wall second.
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
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "tools/autoplay/ScriptedPlayer.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

struct LevelRules {
    int customers = 0;
    int seconds = 0;  // 0: a customer-count level
    int levelType = 1;
};

// Loads the fashion store's level 1 with the given rules in place of its own.
void startShop1(eng::HeadlessDriver& driver, const LevelRules& rules) {
    // The service object of a fresh install writes the first-run values (kitchen items at level 1).
    driver.engine().create("GlobalFunctions")->addComponent<GlobalFunctions>();
    TutorialPlayer::skipAllLessons();  // the level as a player who has had the lesson plays it
    eng::PreferenceStore::instance().setInt("currentRestaurant", 1);
    eng::PreferenceStore::instance().setInt("currentRestaurantLevel", 1);
    driver.loadScene("Restaurant1");
    if (rules.customers > 0) GameSetting::CUS_NUM = rules.customers;
    GameSetting::TIME_LEVEL = rules.seconds;
    GameSetting::levelType = rules.levelType;
    driver.step();
    driver.tap("Canvas/MissionPopup/Card/btnPlay");
}

class LevelBench : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        eng::log::setEcho(false);
        GameContent::uninstall();
        GameContent::install(ContentLoader::loadAll(defaultContentDir(), &kitchenInventories()).content);
    }
    void TearDown(const benchmark::State&) override {
        GameContent::uninstall();
        eng::log::setEcho(true);
    }

    // Plays one level from a fresh store; returns the game seconds it covered.
    template <class Play>
    double playOnce(const LevelRules& rules, Play&& play) {
        eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
        GameSetting::resetToStart();
        eng::HeadlessDriver driver;
        registerContent(driver.engine());
        startShop1(driver, rules);
        const double start = driver.engine().timeState().gameTime;
        play(driver);
        return driver.engine().timeState().gameTime - start;
    }

    void report(benchmark::State& state, double gameSeconds, double wallSeconds) {
        state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
        state.counters["x_real_time"] = gameSeconds / wallSeconds;
    }
};

// Twenty customers walk in, wait out their patience and leave; the level ends in the loss check.
BENCHMARK_DEFINE_F(LevelBench, TwentyCustomersNobodyServed)(benchmark::State& state) {
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += playOnce({20, 0, 1}, [](eng::HeadlessDriver& d) {
            d.runUntil(
                [] {
                    return GameSetting::gameLoseType != 0 || GameSetting::_gameState != GameState::isPlaying;
                },
                3600);
        });
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    report(state, game, wall);
}

// A 180-second timed level with every order served by scripted taps.
BENCHMARK_DEFINE_F(LevelBench, TimedLevelEveryOrderServed)(benchmark::State& state) {
    double game = 0, wall = 0;
    int served = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += playOnce({0, 180, 2}, [&](eng::HeadlessDriver& d) {
            ScriptedPlayer player(d);
            int n = player.playToTheEnd(400);
            if (n < 0) state.SkipWithError(player.error().c_str());
            served += n;
        });
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    report(state, game, wall);
    state.counters["dishes"] = static_cast<double>(served) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK_REGISTER_F(LevelBench, TwentyCustomersNobodyServed)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_REGISTER_F(LevelBench, TimedLevelEveryOrderServed)->Unit(benchmark::kMillisecond)->Iterations(3);
