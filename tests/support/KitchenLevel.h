#pragma once
// Fixture for playing a shop level headless with the game's real content (levels, dish catalogues,
// kitchens): the kitchen item levels of the test's choosing, a level record it may adjust, taps by
// path the way a player taps, and orders that a test can pin down instead of drawing them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/driver/HeadlessDriver.h"
#include "game/data/GameContent.h"
#include "game/data/GameSetting.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/level/TappableDish.h"
#include "support/FreshPreferences.h"

// One dish of an order: stage `stage` of composition level `level` of `dish`.
struct KitchenWant {
    std::string dish;
    int level = 1;
    int stage = 0;
};

class KitchenLevel : public FreshPreferences {
  protected:
    using Want = KitchenWant;

    void SetUp() override;
    void TearDown() override;

    // Every kitchen item (plates, pans, belt, portions) of every shop at `level` (1 to 3).
    void setKitchenLevel(int level);
    // Loads "Restaurant<shop>" at `level` after `edit` has changed the level record (patience is long
    // and the customers many unless the test says otherwise); the booster popup is open afterwards.
    void startLevel(int shop, int level, const std::function<void(LevelDB&)>& edit = {});
    void pressPlay();
    // Runs until `count` customers stand at their places with their orders (or the time runs out).
    std::vector<PlayerController*> waitForCustomers(size_t count, double maxSeconds = 30);
    // Replaces a customer's order by these dishes and shows it; takes away any small order.
    void forceOrder(PlayerController& customer, const std::vector<Want>& dishes);
    void dropSmallOrder(PlayerController& customer);

    // A tap as the player makes it, on the object at `path` ("Canvas/Kitchen/BurgerTap"); false when the
    // object is missing or hidden.
    bool tap(const std::string& path);
    // Hidden objects too.
    eng::SceneObject* object(const std::string& path);
    bool shown(const std::string& path);
    TappableDish& plate(const std::string& path);
    std::vector<PlayerController*> customers();
    // Steps one frame at a time for `seconds`.
    void run(double seconds) { driver->runFor(seconds); }

    std::unique_ptr<eng::HeadlessDriver> driver;
    const GameContent* content = nullptr;

  private:
    std::unique_ptr<GameContent> loaded_;
};
