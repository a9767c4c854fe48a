// Level load: what it copies from the level database into GameSetting, what it resets and what it
// leaves for the screens that set it themselves.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/GameSetting.h"

namespace {

// Derives most fields from the level number, so a copied value can be traced to its record:
// level(2, 20, 90) has 5 gems, 6 customers, a waiting time of 32 and thresholds 20, 40 and 60. A
// time above 0 also makes it level type 2, otherwise it is type 1.
LevelDB level(int number, int stars, int time) {
    LevelDB l;
    l.LevelNumber = number;
    l.gems = 3 + number;
    l.customerNbr = 4 + number;
    l.maxFoodId = 2;
    l.levelType = time > 0 ? 2 : 1;
    l.customerWaitingTime = 30 + number;
    l.levelTime = time;
    l.star1 = stars;
    l.star2 = stars * 2;
    l.star3 = stars * 3;
    l.maxDishesPerCustomer = 3;
    return l;
}

// GameSetting and the database slot are static, so each test starts from a reset state and its own
// registered database: shop 1 with two levels, shop 2 with one level that carries two food rules.
// The database lives until the fixture is destroyed, after TearDown, unless a test releases it
// sooner.
class GameSettingLevelLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        eng::log::clearHistory();
        GameSetting::resetToStart();
        db_ = std::make_unique<GameLevelsDB>();
        db_->restaurantDB.resize(2);
        db_->restaurantDB[0].levelDB = {level(1, 10, 0), level(2, 20, 90)};
        db_->restaurantDB[1].levelDB = {level(1, 30, 0)};
        db_->restaurantDB[1].levelDB[0].ExcludedFood = {{"pastaDish", 1, 0, false}, {"fishDish", 0, 0, true}};
        // Registration succeeds only while the slot is free, so this also catches a database left
        // over from an earlier test.
        ASSERT_TRUE(db_->registerInstance());
    }
    void TearDown() override {
        GameSetting::resetToStart();
        eng::log::setEcho(true);
    }

    // What a played level leaves behind.
    static void playSomething() {
        // Each value differs from what resetToStart leaves, so a field that a level load forgets
        // to clear cannot pass for a cleared one.
        GameSetting::Current_Coins = 57;
        GameSetting::Current_XP = 28;
        GameSetting::Current_Bonus = 4;
        GameSetting::customersServed = 6;
        GameSetting::dishesServed = 11;
        GameSetting::customersLeftUnserved = 2;
        GameSetting::foodBurned = 3;
        GameSetting::burnBoostActive = true;
        GameSetting::profitBoostActive = true;
        GameSetting::fastCookBoostActive = true;
        GameSetting::customerBuyTimeActivated = true;
        GameSetting::Current_Stars = 2;
        GameSetting::gameLoseType = 4;
        GameSetting::currentTimeLevel = 12;
        GameSetting::countComboDishesServed = 2;
        GameSetting::countComboTimer = 1.5f;
        GameSetting::_gameState = GameState::isGameWin;
    }

    std::unique_ptr<GameLevelsDB> db_;
};

TEST_F(GameSettingLevelLoad, CopiesTheSelectedLevel) {
    // Shop and level count from one here, while the vectors count from zero: this selects
    // restaurantDB[0].levelDB[1].
    ASSERT_TRUE(GameLevelsDB::loadLevelGameplayInfo(1, 2));
    EXPECT_EQ(GameSetting::currentRestaurant, 1);
    EXPECT_EQ(GameSetting::currentLevel, 2);
    EXPECT_EQ(GameSetting::CUS_NUM, 6);
    EXPECT_EQ(GameSetting::Current_Gems, 5);
    EXPECT_EQ(GameSetting::TIME_LEVEL, 90);
    EXPECT_EQ(GameSetting::TIME_CUS, 32);
    EXPECT_EQ(GameSetting::STAR1, 20);
    EXPECT_EQ(GameSetting::STAR2, 40);
    EXPECT_EQ(GameSetting::STAR3, 60);
    EXPECT_EQ(GameSetting::levelType, 2);
    EXPECT_EQ(GameSetting::maxFoodId, 2);
    EXPECT_EQ(GameSetting::maxDishesPerCustomer, 3);
    EXPECT_TRUE(GameSetting::excludedFood.empty());
}

TEST_F(GameSettingLevelLoad, KeepsTheLevelsOwnRulesNotACopy) {
    GameLevelsDB::loadLevelGameplayInfo(2, 1);
    const auto& rules = db_->restaurantDB[1].levelDB[0].ExcludedFood;
    ASSERT_EQ(GameSetting::excludedFood.size(), 2u);
    // Equal data pointers prove that excludedFood only looks into the database's own vector.
    // Changing or freeing that vector while a level is loaded would therefore pull the rules away
    // from under GameSetting.
    EXPECT_EQ(GameSetting::excludedFood.data(), rules.data());
    EXPECT_EQ(GameSetting::excludedFood[1].DishName, "fishDish");
}

TEST_F(GameSettingLevelLoad, SecondLevelStartsFromNothingOfTheFirst) {
    GameLevelsDB::loadLevelGameplayInfo(1, 1);
    playSomething();
    // The second load takes another level of the same shop, so the clearing cannot depend on a
    // change of shop.
    GameLevelsDB::loadLevelGameplayInfo(1, 2);
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    EXPECT_EQ(GameSetting::Current_XP, 0);
    EXPECT_EQ(GameSetting::Current_Bonus, 0);
    EXPECT_EQ(GameSetting::customersServed, 0);
    EXPECT_EQ(GameSetting::dishesServed, 0);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 0);
    EXPECT_EQ(GameSetting::foodBurned, 0);
    EXPECT_FALSE(GameSetting::burnBoostActive);
    EXPECT_FALSE(GameSetting::profitBoostActive);
    EXPECT_FALSE(GameSetting::fastCookBoostActive);
    EXPECT_FALSE(GameSetting::customerBuyTimeActivated);
}

TEST_F(GameSettingLevelLoad, LeavesWhatOtherScreensSetThemselves) {
    // The values are dirtied before the load, so an unchanged value afterwards shows that the load
    // did not write it.
    playSomething();
    GameLevelsDB::loadLevelGameplayInfo(1, 1);
    // The booster popup, the top bar, the win screen and a loss set these before anyone reads them.
    EXPECT_EQ(GameSetting::_gameState, GameState::isGameWin);
    EXPECT_EQ(GameSetting::Current_Stars, 2);
    EXPECT_EQ(GameSetting::gameLoseType, 4);
    EXPECT_EQ(GameSetting::currentTimeLevel, 12);
    EXPECT_EQ(GameSetting::countComboDishesServed, 2);
    EXPECT_FLOAT_EQ(GameSetting::countComboTimer, 1.5f);
}

TEST_F(GameSettingLevelLoad, MissingRecordResetsButKeepsParametersAndSaysSo) {
    // A valid level is loaded first to give the thresholds real values; the failed load must then
    // leave them in place.
    GameLevelsDB::loadLevelGameplayInfo(1, 2);
    playSomething();
    // Shop 2 has a single level, so level 7 has no record. The call returns false, yet the run's
    // counters are cleared and the shop and level numbers move to the requested ones, while STAR1
    // stays at the 20 of the level loaded before.
    EXPECT_FALSE(GameLevelsDB::loadLevelGameplayInfo(2, 7));
    EXPECT_TRUE(eng::log::contains("No level 7 of shop 2"));
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    EXPECT_EQ(GameSetting::STAR1, 20);  // never 0: the top bar divides by the thresholds' differences
    EXPECT_EQ(GameSetting::currentRestaurant, 2);
    EXPECT_EQ(GameSetting::currentLevel, 7);
}

TEST_F(GameSettingLevelLoad, RulesAreDroppedWhenTheirDatabaseGoes) {
    {
        // A database that was refused must not empty the slot when it is destroyed at the end of
        // this block, because the slot belongs to the fixture's database.
        GameLevelsDB other;  // turned away: the fixture's database holds the slot
        EXPECT_FALSE(other.registerInstance());
    }
    EXPECT_EQ(GameLevelsDB::instance, db_.get());
    GameLevelsDB::loadLevelGameplayInfo(2, 1);
    ASSERT_FALSE(GameSetting::excludedFood.empty());
    // Destroying the registered database has to clear both the slot and excludedFood, which would
    // otherwise point into freed memory.
    db_.reset();
    EXPECT_EQ(GameLevelsDB::instance, nullptr);
    EXPECT_TRUE(GameSetting::excludedFood.empty());
}

TEST(GameSetting, ProgramStartStateIsAllZeroAndPlaying) {
    GameSetting::STAR2 = 9;
    GameSetting::fastCookBoostActive = true;
    GameSetting::countComboTimer = 2;
    GameSetting::_gameState = GameState::isGameover;
    GameSetting::resetToStart();
    EXPECT_EQ(GameSetting::STAR2, 0);
    EXPECT_FALSE(GameSetting::fastCookBoostActive);
    EXPECT_EQ(GameSetting::countComboTimer, 0);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    // Pins the number behind the enumerator, so that inserting or reordering states is noticed.
    EXPECT_EQ(static_cast<int>(GameState::isGameWin), 3);
}

}  // namespace
