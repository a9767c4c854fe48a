// The level list: stars from the records, locks until the level before is won, and starting a level.
#include <gtest/gtest.h>

#include "game/flow/LevelSelect.h"
#include "game/level/RestaurantManager.h"
#include "MapFixture.h"

namespace {

class LevelSelectTest : public MapFixture {
protected:
    void openLevelList(int shop) {
        openMap();
        ASSERT_TRUE(tap("Canvas/Restaurant" + std::to_string(shop)));
        driver->step();
        ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
        driver->stepFrames(2);
    }
    std::string button(int level) { return "Canvas/Levels/Card/LevelsView/Content/Level" + std::to_string(level); }
    int starsShown(int level) {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += shown(button(level) + "/stars/star" + std::to_string(i));
        return n;
    }
    bool locked(int level) { return shown(button(level) + "/levelLocker"); }
};

TEST_F(LevelSelectTest, ShowsOneButtonPerLevelWithStarsOrALock) {
    storeRecord(1, 1, 3);
    storeRecord(1, 2, 1);
    openLevelList(1);
    for (int level = 1; level <= 50; ++level) ASSERT_NE(find(button(level)), nullptr) << level;
    EXPECT_EQ(find(button(51)), nullptr);
    EXPECT_EQ(starsShown(1), 3);
    EXPECT_EQ(starsShown(2), 1);
    EXPECT_TRUE(shown(button(2) + "/stars/star1"));
    EXPECT_EQ(starsShown(3), 0);
    EXPECT_FALSE(locked(3));
    EXPECT_TRUE(shown(button(3) + "/leveltext"));
    for (int level : {4, 5, 50}) {
        EXPECT_TRUE(locked(level)) << level;
        EXPECT_FALSE(shown(button(level) + "/leveltext")) << level;
    }
    auto* select = find(button(3))->getComponent<LevelSelect>();
    EXPECT_EQ(select->currentLevel, "Restaurant1_level_3");
    EXPECT_EQ(select->previousLevel, "Restaurant1_level_2");
}

TEST_F(LevelSelectTest, TheFirstLevelOfAShopIsNeverLocked) {
    prefs().setInt("UnlockedRestaurant", 2);
    openLevelList(2);
    EXPECT_FALSE(locked(1));
    EXPECT_EQ(starsShown(1), 0);
    EXPECT_TRUE(locked(2));
}

TEST_F(LevelSelectTest, ALockedLevelDoesNothing) {
    storeRecord(1, 1, 3);
    storeRecord(1, 2, 1);
    openLevelList(1);
    ASSERT_TRUE(tap(button(4)));
    driver->runFor(6);
    EXPECT_EQ(sceneName(), "Map");
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_EQ(prefs().getInt("currentRestaurantLevel"), 0);
}

struct StartCase {
    int shop, level;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "shop " << c.shop << " level " << c.level; }

class LevelSelectStart : public LevelSelectTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelSelectStart, APlayableLevelIsStoredAndItsShopLoadsBehindTheLoadingScreen) {
    const auto [shop, level] = GetParam();
    prefs().setInt("UnlockedRestaurant", shop);
    for (int n = 1; n < level; ++n) storeRecord(shop, n, 2);
    data->setLevel(shop, level, TestCatalogue::defaultLevel());
    openLevelList(shop);
    ASSERT_TRUE(tap(button(level)));
    EXPECT_EQ(prefs().getInt("currentRestaurantLevel"), level);
    driver->step();
    EXPECT_TRUE(shown("Canvas/Loading"));
    const std::string scene = "Restaurant" + std::to_string(shop);
    ASSERT_TRUE(runUntilScene(scene));
    driver->step();
    ASSERT_TRUE(RestaurantManager::instance);
    EXPECT_EQ(GameSetting::currentLevel, level);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelSelectStart, ::testing::Values(StartCase{1, 1}, StartCase{1, 3}, StartCase{2, 2}));

}  // namespace
