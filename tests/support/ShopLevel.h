#pragma once
// Fixture for playing a shop level headless: a fresh store, the small test catalogue, the game's content
// and a driver. `startLevel` loads "Restaurant<shop>" for a level record of the test's choosing.

#include <vector>

#include "engine/driver/HeadlessDriver.h"
#include "game/data/GameSetting.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "support/FreshPreferences.h"
#include "support/TestCatalogue.h"

class ShopLevel : public FreshPreferences {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the selection and loads the shop scene; the booster popup is open afterwards.
    void startLevel(const LevelDB& record, int shop = 1, int level = 1);
    // Presses play on the booster popup.
    void closeBoosterPopup();
    // Runs until the level controller has spawned `count` customers (or the time runs out).
    bool runUntilSpawned(int count, double maxSeconds = 60);
    // The first customer once it stands at its place with its order; null when none came in time.
    PlayerController* firstCustomerOrdering(double maxSeconds = 70);

    RestaurantManager& manager() { return *RestaurantManager::instance; }
    std::vector<PlayerController*> customers();
    eng::SceneObject* find(const char* path) { return driver->engine().find(path); }

    std::unique_ptr<eng::HeadlessDriver> driver;
    std::unique_ptr<TestCatalogue> data;
};
