// The map's reward screens at work: one map frame with the fortune wheel spinning (its eight trigger
// areas overlap-tested on every physics step), the 23 achievement checks the map runs as it starts,
// and the calendar's check of the stored claim. Run: ./build/release/bench/reward_bench
#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/contract/RewardPaths.h"
#include "game/meta/AchievementWarning.h"
#include "game/meta/RewardCalendar.h"
#include "game/meta/spinner.h"
#include "game/progress/RoundTripTime.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

spinner* openWheel(eng::HeadlessDriver& driver) {
    driver.loadScene("Map");
    driver.stepFrames(2);
    driver.tap(RewardPaths::MapWheelButton);
    driver.stepFrames(2);
    eng::SceneObject* wheel =
        driver.engine().find(std::string(RewardPaths::WheelOnCanvas) + "/Card/WheelHolder/Wheel");
    return wheel ? wheel->getComponent<spinner>() : nullptr;
}

// One 60 Hz frame of the map with the wheel turning at top speed.
void BM_MapFrameWithSpinningWheel(benchmark::State& state) {
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    TutorialPlayer::skipAllLessons();  // the wheel's button is out of reach while the map's lesson shows
    eng::HeadlessDriver driver;
    registerContent(driver.engine());
    spinner* wheel = openWheel(driver);
    if (!wheel) {
        state.SkipWithError("no wheel");
        return;
    }
    for (auto _ : state) {
        wheel->multiplier = spinner::kTopSpeed;  // keep it turning
        wheel->round1 = true;
        driver.step();
    }
}
BENCHMARK(BM_MapFrameWithSpinningWheel);

void BM_AchievementChecks(benchmark::State& state) {
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    eng::HeadlessDriver driver;
    auto* checks = driver.engine().create("Checks")->addComponent<AchievementWarning>();
    eng::PreferenceStore::instance().setInt("Restaurant1_totalCoins", 4000);
    for (auto _ : state) benchmark::DoNotOptimize(checks->checkForNewAchievements());
}
BENCHMARK(BM_AchievementChecks);

void BM_CalendarCheck(benchmark::State& state) {
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    eng::HeadlessDriver driver;
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    store.setInt("LastReward", 3);
    store.setString("LastRewardTime", RoundTripTime::toText(driver.clock().now() - std::chrono::hours(30)));
    auto* calendar = driver.engine().create("Calendar")->addComponent<RewardCalendar>();
    calendar->ensureInitialized();
    for (auto _ : state) {
        calendar->CheckRewards();
        benchmark::DoNotOptimize(calendar->availableReward);
    }
}
BENCHMARK(BM_CalendarCheck);

}  // namespace
