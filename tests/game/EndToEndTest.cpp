// The road of one level from a fresh store, played by taps as a player would, with the game's real
// content: the map, shop 1, the pre-play popup, the level list, level 1 behind the loading screen, the
// booster popup, every customer served from the kitchen, the win screen's next button, and back on the
// map with the record stored, the coins paid and level 2 open; and the upgrade road through levels 1 to 5:
// the workshop after level 3, the decor room after level 4, both purchases in the level after.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "game/data/ContentLoader.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameContent.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/GameSetting.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "support/FreshPreferences.h"
#include "tools/autoplay/ScriptedPlayer.h"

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

    // From an open pre-play popup: the level list, level `level`, the booster popup, every customer
    // served, the win screen's next button.
    void winLevel(int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
        driver->stepFrames(2);
        ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level" + std::to_string(level)));
        ASSERT_TRUE(runUntilScene("Restaurant1"));
        driver->step();
        ASSERT_TRUE(tap("Canvas/MissionPopup/Card/btnPlay"));
        ScriptedPlayer player(*driver);
        ASSERT_GE(player.playToTheEnd(300), 0) << player.error();
        ASSERT_TRUE(shown("Canvas/GameWin"));
        // The stars pop in one after another; next answers once they are all in.
        ASSERT_TRUE(driver->runUntil([&] { return driver->tap("Canvas/GameWin/Card/btnNext"); }, 10));
    }
    bool backOnTheMap() {
        if (!runUntilScene("Map")) return false;
        driver->stepFrames(2);
        return true;
    }
    int pansShown(const char* pans) {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += shown("Canvas/Kitchen/" + std::string(pans) + std::to_string(i));
        return n;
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
    ScriptedPlayer player(*driver);
    const int served = player.playToTheEnd(300);
    ASSERT_GE(served, 0) << player.error();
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

namespace {

// The upgrade road: levels 1 to 4 won by taps; the workshop that level 3 raises sells a second dress
// sewing table, the decor room that level 4 leads into sells the flower stands; level 5 has both.
TEST_F(EndToEnd, AWorkshopAndADecorPurchaseShowInTheNextLevel) {
    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    winLevel(1);
    ASSERT_TRUE(backOnTheMap());
    EXPECT_FALSE(find("Canvas/KitchenUpgrades")) << "no workshop after the very first level";
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    winLevel(2);
    ASSERT_TRUE(runUntilScene("InteriorUpgrade")) << "an even level leads into the decor room";
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/btnBack"));
    ASSERT_TRUE(backOnTheMap());
    ASSERT_TRUE(shown("Canvas/PrePlay")) << "the room's way back opens the pre-play popup";
    winLevel(3);
    ASSERT_TRUE(backOnTheMap());

    // The workshop: a second sewing table for 350 coins and 2 gems.
    ASSERT_TRUE(shown("Canvas/KitchenUpgrades"));
    const int coins = GlobalFunctions::GetCoins(), gems = GlobalFunctions::GetGems();
    const int xpBefore = GlobalFunctions::GetGameXP();
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/Items/Restaurant1/BurgerPan"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/UpgradeArea/Restaurant1/BurgerPan/level2/mainItems/Button"));
    driver->step();
    EXPECT_EQ(eng::PreferenceStore::instance().getInt("BurgerPanUpgrade"), 2);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), xpBefore + 18) << "the step pays the experience its badge shows";
    // The experience may reach a player level, whose reward comes on top, in its own popup.
    int rewardCoins = 0, rewardGems = 0;
    driver->step();
    if (shown("Canvas/LevelUp")) {
        rewardCoins = std::stoi(text("Canvas/LevelUp/Coins/CoinsValue"));
        rewardGems = std::stoi(text("Canvas/LevelUp/Gems/GemsValue"));
        ASSERT_TRUE(tap("Canvas/LevelUp/Card/btnCollect"));
        driver->stepFrames(2);
    }
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins - 350 + rewardCoins);
    EXPECT_EQ(GlobalFunctions::GetGems(), gems - 2 + rewardGems);
    EXPECT_EQ(text("Canvas/KitchenUpgrades/BG/txtCoins"), std::to_string(coins - 350 + rewardCoins));
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/btnClose"));
    driver->stepFrames(2);
    ASSERT_TRUE(shown("Canvas/PrePlay")) << "the workshop closes into the pre-play popup";
    EXPECT_EQ(text("Canvas/PrePlay/Card/KitchenUpgradesLoaderTimerBlock/KitchenUpgradesLoaderPercentage"), "10%");
    winLevel(4);

    // The decor room: the first flower stand, 400 coins, 2 gems and 20 experience.
    ASSERT_TRUE(runUntilScene("InteriorUpgrade"));
    driver->stepFrames(2);
    const int xp = GlobalFunctions::GetGameXP();
    const int coinsInRoom = GlobalFunctions::GetCoins();
    ASSERT_TRUE(tap("Canvas/RestaurantBG/Restaurant1/Plants"));
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/InteriorUpgradePopup/Card/UpgradeArea/Restaurant1/Plants/level0/btnUpgrade"));
    driver->stepFrames(2);
    EXPECT_EQ(eng::PreferenceStore::instance().getInt("Plants_1"), 1);
    EXPECT_EQ(GlobalFunctions::GetCoins(), coinsInRoom - 400);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), xp + 20);
    EXPECT_TRUE(shown("Canvas/RestaurantBG/Restaurant1/Plants/level1"));
    ASSERT_TRUE(tap("Canvas/btnBack"));
    ASSERT_TRUE(backOnTheMap());

    // Level 5: two sewing tables stand ready, the flower stand is behind the counter, and customers wait
    // the stand's three seconds longer.
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level5"));
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    driver->step();
    EXPECT_EQ(pansShown("BurgerPan"), 2);
    EXPECT_TRUE(shown("Canvas/RestaurantBGinGame/Restaurant1/Plants/level1"));
    EXPECT_FALSE(shown("Canvas/RestaurantBGinGame/Restaurant1/Plants/level0"));
    EXPECT_TRUE(shown("Canvas/RestaurantBGinGame/Restaurant1/TV/level0"));
    const LevelDB* record = GameLevelsDB::instance->level(1, 5);
    ASSERT_TRUE(record);
    EXPECT_EQ(GameSetting::TIME_CUS, record->customerWaitingTime + 3);
}

}  // namespace
