// The road of one level from a fresh store, played by taps as a player would, with the game's real
// content: the map, shop 1, the pre-play popup, the level list, level 1 behind the loading screen, the
// booster popup, every customer served from the kitchen, the win screen's next button, and back on the
// map with the record stored, the coins paid and level 2 open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "game/data/ContentLoader.h"
#include "game/data/Dish.h"
#include "game/data/GameContent.h"
#include "game/data/GameSetting.h"
#include "game/level/CookingTimer.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/level/TappableDish.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "support/FreshPreferences.h"

namespace {

class EndToEnd : public FreshPreferences {
protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        GameSetting::resetToStart();
        GameContent::uninstall();
        ContentLoadResult result = ContentLoader::loadAll(defaultContentDir(), &kitchenInventories());
        ASSERT_TRUE(result.content) << "the shipped content loads";
        GameContent::install(std::move(result.content));
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
    }
    void TearDown() override {
        driver.reset();
        GameContent::uninstall();
        GameSetting::resetToStart();
        FreshPreferences::TearDown();
    }

    bool tap(const std::string& path) { return driver->tap(path); }
    eng::SceneObject* find(const std::string& path) { return driver->engine().find(path); }
    bool shown(const std::string& path) {
        eng::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        eng::SceneObject* o = find(path);
        auto* t = o ? o->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "";
    }
    bool runUntilScene(const std::string& name, double seconds = 10) {
        return driver->runUntil([&] { return driver->engine().scenes().activeSceneName() == name; }, seconds);
    }

    // The first customer standing at its place with a dish still to serve.
    PlayerController* waitingCustomer() {
        for (eng::SceneObject* o : driver->engine().findAllWithTag("Player"))
            if (auto* pc = o->getComponent<PlayerController>())
                if (pc->isOrder && !pc->hideOrderBanner && !pc->randomDish.empty()) return pc;
        return nullptr;
    }

    // Makes the customer's first dish the way a player does and taps the plate to serve it.
    void serve(PlayerController& customer) {
        const std::string dish = customer.randomDish.front()->DishName;
        const std::string kitchen = "Canvas/Kitchen/";
        const std::string plates = "Canvas/DishesContainer/";
        if (dish == "burgerDish") {
            if (!shown(plates + "DishesLeft/BurgerDish1")) {
                ASSERT_TRUE(tap(kitchen + "BurgerBunTap"));
            }
            ASSERT_TRUE(tap(kitchen + "BurgerTap"));
            const std::string meat = kitchen + "BurgerPan1/BurgerMeat";
            auto* clock = find(meat + "/Clock")->getComponent<CookingTimer>();
            ASSERT_TRUE(driver->runUntil([&] { return clock->isDone; }, 20));
            ASSERT_TRUE(tap(meat));
            ASSERT_TRUE(tap(plates + "DishesLeft/BurgerDish1"));
        } else if (dish == "Jewellery") {
            if (!shown(plates + "DishesRight/Jewellery1")) {
                ASSERT_TRUE(tap(kitchen + "JewelleryTap"));
            }
            auto* clock = find(plates + "DishesRight/Jewellery1/Clock")->getComponent<CookingTimer>();
            ASSERT_TRUE(driver->runUntil([&] { return clock->isDone; }, 20));
            ASSERT_TRUE(tap(plates + "DishesRight/Jewellery1"));
        } else {
            FAIL() << "level 1 of the fashion store does not order " << dish;
        }
    }

    std::unique_ptr<eng::HeadlessDriver> driver;
};

TEST_F(EndToEnd, AFreshGamePlaysTheFirstLevelAndComesBackToTheMap) {
    // A fresh store opens the map with the starting wallet, shop 1 open and level 1 playable.
    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(TopMenuMap::instance);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000);
    EXPECT_EQ(GlobalFunctions::GetGems(), 30);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 1);
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 1));
    EXPECT_FALSE(LevelsSet::isLevelPlayable(1, 2));

    // Map, shop 1, its pre-play popup, the level list, level 1.
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level1"));
    driver->step();
    EXPECT_TRUE(shown("Canvas/Loading"));
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    driver->step();

    // The booster popup holds the level until play is pressed.
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    ASSERT_TRUE(tap("Canvas/MissionPopup/Card/btnPlay"));
    const int customers = GameSetting::CUS_NUM;
    ASSERT_GT(customers, 0);

    // Serve every customer as they come until the level ends.
    auto levelOver = [&] { return shown("Canvas/GameWin") || shown("Canvas/GameLose") || shown("Canvas/CustomerBuyTime"); };
    int served = 0;
    while (!levelOver()) {
        ASSERT_TRUE(driver->runUntil([&] { return levelOver() || waitingCustomer() != nullptr; }, 60))
            << "no customer came and the level did not end";
        if (PlayerController* customer = waitingCustomer()) {
            const int before = customer->completedDishesNbr;
            serve(*customer);
            if (HasFatalFailure()) return;
            ASSERT_EQ(customer->completedDishesNbr, before + 1) << "the plate reached the customer";
            ++served;
        }
    }
    ASSERT_TRUE(shown("Canvas/GameWin")) << "every customer was served, so the level is won";
    EXPECT_EQ(GameSetting::customersServed, customers);
    EXPECT_GE(served, customers);
    EXPECT_GE(GameSetting::Current_Coins, GameSetting::STAR1);
    const int earned = GameSetting::Current_Coins;
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000) << "nothing is paid before next";

    // Let the stars pop in, then next: the record, the pay and the way back to the map.
    driver->runFor(3);
    ASSERT_TRUE(tap("Canvas/GameWin/Card/btnNext"));
    ASSERT_TRUE(runUntilScene("Map"));
    driver->stepFrames(2);
    std::vector<int32_t> record = LevelsSet::getCurrentLevelRestaurantArray();
    ASSERT_EQ(record.size(), 7u);
    EXPECT_EQ(record[0], 1);
    EXPECT_GE(record[1], 1);
    EXPECT_EQ(record[2], earned);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000 + earned);
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 2));
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), std::to_string(3000 + earned));
}

}  // namespace
