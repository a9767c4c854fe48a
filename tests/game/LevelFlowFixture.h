#pragma once
// A shop level with the flow screens in reach: scripted advertising, stand-in "Map" and
// "InteriorUpgrade" scenes that only say they were loaded, and shortcuts to end the level.

#include <memory>
#include <string>

#include "engine/services/ScriptedAdvertising.h"
#include "engine/time/Time.h"
#include "game/data/GameSetting.h"
#include "game/level/GameTopBar.h"
#include "support/ShopLevel.h"

class LevelFlowFixture : public ShopLevel {
  protected:
    void SetUp() override {
        ShopLevel::SetUp();
        auto ads = std::make_unique<eng::ScriptedAdvertising>();
        ads_ = ads.get();
        eng::AdvertisingService::install(std::move(ads));
        for (const char* name : {"Map", "InteriorUpgrade"})
            driver->engine().scenes().registerScene(
                name, [](eng::Scene& s) { s.create("Canvas")->setTag("Canvas"); });
    }
    void TearDown() override {
        ShopLevel::TearDown();
        eng::AdvertisingService::install(nullptr);
    }

    eng::ScriptedAdvertising& ads() { return *ads_; }
    std::string sceneName() { return driver->engine().scenes().activeSceneName(); }
    bool shown(const char* path) {
        eng::SceneObject* o = driver->engine().activeScene().find(path, true);
        return o && o->activeSelf();
    }
    // Lets the loading screen run its course; false when no scene change came.
    bool runUntilSceneIs(const std::string& name, double maxSeconds = 8) {
        return driver->runUntil([&] { return sceneName() == name; }, maxSeconds);
    }
    // Counts how often a scene was built, so a double load shows.
    void countLoadsOf(const std::string& name, int& counter) {
        driver->engine().scenes().registerScene(name, [&counter](eng::Scene& s) {
            ++counter;
            s.create("Canvas")->setTag("Canvas");
        });
    }

    // Plays `level` of `shop` with the record's thresholds and wins it with `coins` at once.
    void winWith(int coins, LevelDB record = TestCatalogue::defaultLevel(), int shop = 1, int level = 1) {
        startLevel(record, shop, level);
        closeBoosterPopup();
        GameSetting::Current_Coins = coins;
        manager().showGameWinPopup();
        driver->step();  // the screen's start sequence
    }

  private:
    eng::ScriptedAdvertising* ads_ = nullptr;
};
