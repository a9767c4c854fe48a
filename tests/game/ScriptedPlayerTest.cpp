// The scripted player of the end-to-end test and the level benchmarks holds the cooking clock it waits
// for by a handle: when the scene changes under it, the wait ends at once with a clear error instead
// of reading a destroyed clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameContent.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"
#include "support/FreshPreferences.h"
#include "tools/autoplay/LevelRun.h"
#include "tools/autoplay/ScriptedPlayer.h"

namespace {

// Runs its action once, `delay` seconds of game time after its first frame.
class After : public eng::Behaviour {
  public:
    double delay = 1;
    std::function<void()> action;

  protected:
    void start() override { invoke("act", delay, action); }
};

class ScriptedPlayerWait : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        GameSetting::resetToStart();
        std::string problems;
        ASSERT_TRUE(installGameContent(defaultContentDir(), &problems)) << problems;
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
        driver->engine().create("GlobalFunctions")->addComponent<GlobalFunctions>();
        driver->step();
        prefs().setInt(PreferenceKeys::CurrentRestaurant, 1);
        prefs().setInt(PreferenceKeys::CurrentRestaurantLevel, 1);
        driver->loadScene("Restaurant1");
        driver->step();
        ASSERT_TRUE(driver->tap("Canvas/MissionPopup/Card/btnPlay"));
    }
    void TearDown() override {
        driver.reset();
        GameContent::uninstall();
        GameSetting::resetToStart();
        FreshPreferences::TearDown();
    }
    std::unique_ptr<eng::HeadlessDriver> driver;
};

TEST_F(ScriptedPlayerWait, ASceneChangeWhileItWaitsForAClockEndsTheWait) {
    ScriptedPlayer player(*driver);
    ASSERT_TRUE(driver->runUntil([&] { return player.waitingCustomer() != nullptr; }, 30));
    // A second into the cooking the game goes back to the map, taking the kitchen and its clocks along.
    eng::Engine& engine = driver->engine();
    auto* leave = engine.create("Leave")->addComponent<After>();
    leave->action = [&engine] { engine.scenes().loadScene("Map"); };
    const double start = engine.timeState().gameTime;

    EXPECT_FALSE(player.serve(*player.waitingCustomer()));
    EXPECT_NE(player.error().find("went away"), std::string::npos) << player.error();
    EXPECT_EQ(engine.scenes().activeSceneName(), "Map");
    EXPECT_LT(engine.timeState().gameTime - start, 3.0)
        << "the wait ends with the scene, not at its time limit";
}

}  // namespace
