// The road of one level from a fresh store, played by taps as a player would: the map, shop 1, the
// pre-play popup, the level list, level 1 behind the loading screen, the booster popup and the first
// customers.
//
// The rest of the road (cooking and serving by taps, the win screen and its next button back to the
// map with the record stored, the coins paid and level 2 open) joins this test when the kitchen and
// the win screen are in the game.
#include <gtest/gtest.h>

#include "game/data/GameState.h"
#include "game/flow/LevelSelect.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/meta/TopMenuMap.h"
#include "MapFixture.h"

namespace {

class EndToEnd : public MapFixture {
protected:
    int customersInShop() {
        int n = 0;
        for (eng::SceneObject* o : driver->engine().findAllWithTag("Player")) n += o->getComponent<PlayerController>() != nullptr;
        return n;
    }
};

TEST_F(EndToEnd, FromAFreshStoreThroughTheMapIntoTheFirstLevel) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 3;
    data->setLevel(1, 1, level);

    openMap();
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), "3000");
    EXPECT_EQ(text("Canvas/TopBar/GemsContainer/txtGems"), "30");

    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->stepFrames(2);
    const std::string levels = "Canvas/Levels/Card/LevelsView/Content/";
    EXPECT_TRUE(shown(levels + "Level2/levelLocker"));
    ASSERT_TRUE(tap(levels + "Level1"));
    driver->step();
    EXPECT_TRUE(shown("Canvas/Loading"));
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    driver->step();
    EXPECT_FALSE(TopMenuMap::instance);  // the wallet no longer refreshes a map that is gone

    ASSERT_TRUE(RestaurantManager::instance);
    EXPECT_EQ(GameSetting::currentRestaurant, 1);
    EXPECT_EQ(GameSetting::currentLevel, 1);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);  // the booster popup holds the level
    ASSERT_TRUE(tap("Canvas/MissionPopup/Card/btnPlay"));
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    ASSERT_TRUE(driver->runUntil([&] { return RestaurantManager::instance->CountCus >= 1; }, 2));
    EXPECT_EQ(customersInShop(), 1);
    // Nothing is paid or recorded before the level is won.
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000);
    EXPECT_FALSE(prefs().hasKey("Restaurant1_level_1"));
}

}  // namespace
