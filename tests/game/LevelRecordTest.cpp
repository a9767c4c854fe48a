/*
 * Checks the saved progress of shops and levels through the static functions of LevelsSet and
 * GlobalFunctions. The selected shop and level sit in the preference store and decide which keys
 * the record and counter functions use, so a test selects first and writes afterwards. Results are
 * read back through the same functions or straight from the store, which also pins the key names.
 * The last test drives the selection through a button component in an engine of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/LevelsSet.h"
#include "support/FreshPreferences.h"

namespace {

using LevelRecords = FreshPreferences;

TEST_F(LevelRecords, NoSelectionMeansShopOneLevelOne) {
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 1);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 1);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 0);
    // A stored 0 counts as no selection too, so the fallback to shop 1 covers more than a missing
    // key.
    prefs().setInt("currentRestaurant", 0);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 1);
    LevelsSet::SetCurrentRestaurantLevel(12);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 12);
}

TEST_F(LevelRecords, UnlockingNeverLowersTheOpenShop) {
    GlobalFunctions::UnlockRestaurant(3);
    GlobalFunctions::UnlockRestaurant(2);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 3);
    EXPECT_TRUE(eng::log::contains("2"));
}

TEST_F(LevelRecords, RecordGoesUnderTheSelectedShopAndLevel) {
    prefs().setInt("currentRestaurant", 2);
    LevelsSet::SetCurrentRestaurantLevel(5);
    LevelsSet::storeCurrentLevelRecord({1, 3, 250, 120, 5, 10, 14});
    // The exact text pins the stored form: a changed encoding would fail here even if writing and
    // reading still agreed with each other.
    EXPECT_EQ(prefs().getString("Restaurant2_level_5"), "AQEAAAADAAAA+gAAAHgAAAAFAAAACgAAAA4AAAA=");
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurantArray(), (std::vector<int32_t>{1, 3, 250, 120, 5, 10, 14}));
    LevelsSet::SetCurrentRestaurantLevel(6);
    EXPECT_TRUE(LevelsSet::getCurrentLevelRestaurantArray().empty());
}

// These setters add to what is stored instead of replacing it: 17 and then 3 dishes give 20, and
// two calls with 3 stars raise only the three-star count, to 2.
TEST_F(LevelRecords, CountersAddPerShopAndStarCount) {
    prefs().setInt("currentRestaurant", 1);
    LevelsSet::setStarsNbrLevels(3);
    LevelsSet::setStarsNbrLevels(3);
    LevelsSet::setNbrCompletedLevelsPerRestaurant();
    LevelsSet::setTotalDishesServed(17);
    LevelsSet::setTotalDishesServed(3);
    LevelsSet::setTotalCustomersServed(8);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(3), 2);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(1), 0);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(2), 0);
    EXPECT_EQ(LevelsSet::getNbrCompletedLevelsPerRestaurant(), 1);
    EXPECT_EQ(prefs().getInt("Restaurant1_totalDishes"), 20);
    EXPECT_EQ(prefs().getInt("Restaurant1_totalCustomers"), 8);
    prefs().setInt("currentRestaurant", 2);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(3), 0);
    EXPECT_EQ(LevelsSet::getTotalDishesServed(), 0);
}

TEST_F(LevelRecords, LevelsOpenOneAfterAnother) {
    GlobalFunctions::UnlockRestaurant(1);
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 1));
    EXPECT_FALSE(LevelsSet::isLevelPlayable(1, 2));
    EXPECT_FALSE(LevelsSet::isLevelPlayable(2, 1));
    IntArrayPrefs::setIntArray("Restaurant1_level_1", {1, 2, 100, 10, 0, 5, 6});
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 2));
    EXPECT_FALSE(LevelsSet::isLevelPlayable(1, 3));
}

TEST_F(LevelRecords, ShopButtonSelectsTheNumberInItsObjectName) {
    eng::Engine engine;
    struct Case {
        const char* name;
        int stored;
    };
    // The first run of digits counts, so Shop_12_button4 stores 12 and not 4. The case that stores
    // 2 must stay last, because the check after the loop expects that 2 to be still there.
    for (const Case& c : {Case{"Restaurant3", 3}, Case{"Shop_12_button4", 12}, Case{"Map/Restaurant 2", 2}}) {
        LevelsSet* set = engine.create("Button")->addComponent<LevelsSet>();
        set->MapRestaurant = engine.create(c.name);
        set->SetCurrentRestaurant();
        EXPECT_EQ(prefs().getInt("currentRestaurant"), c.stored) << c.name;
    }
    LevelsSet* set = engine.create("Button")->addComponent<LevelsSet>();
    set->MapRestaurant = engine.create("NoNumber");
    set->SetCurrentRestaurant();
    EXPECT_EQ(prefs().getInt("currentRestaurant"), 2);  // unchanged
}

}  // namespace
