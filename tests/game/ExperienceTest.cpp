/*
 * Checks how experience points turn into levels and how a level-up pays out, using preferences as
 * the store between calls. Adding points runs a level check that can raise the stored level and
 * set the ShowLevelUp flag. Coins and gems follow only while a map instance is registered, so
 * tests either leave it unset or call openMap first.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "support/FreshPreferences.h"

namespace {

class Experience : public FreshPreferences {
  protected:
    void TearDown() override {
        // The popup callback may capture a test's locals by reference, and the map component
        // belongs to engine_, which dies with the fixture. Both static holders are cleared here,
        // before either target can dangle in a later test.
        GlobalFunctions::setLevelUpPopup(nullptr);
        TopMenuMap::instance.reset();
        FreshPreferences::TearDown();
    }
    TopMenuMap& openMap() {
        eng::SceneObject* bar = engine_.create("TopMenuMap");
        TopMenuMap* map = bar->addComponent<TopMenuMap>();
        map->txtXp = bar->createChild("Xp")->addComponent<eng::Text>();
        map->txtLvl = bar->createChild("Lvl")->addComponent<eng::Text>();
        TopMenuMap::instance = map;
        return *map;
    }
    // Reads the stored level directly, because GetGameXpLvl runs a level check itself and can
    // change the value being tested.
    int level() { return prefs().getInt("Current_Player_XP_LEVEL"); }

    eng::Engine engine_;
};

TEST(ExperienceThresholds, GrowWithTheSquareOfTheLevel) {
    // Each threshold is 52 times the level squared, e.g. level 6 gives 52 * 36 = 1872.
    const std::pair<int, int> table[] = {{1, 52},     {2, 208},    {3, 468},    {4, 832},
                                         {5, 1300},   {6, 1872},   {10, 5200},  {15, 11700},
                                         {20, 20800}, {25, 32500}, {30, 46800}, {40, 83200}};
    for (auto [level, threshold] : table) EXPECT_EQ(GlobalFunctions::XpThreshold(level), threshold) << level;
}

TEST_F(Experience, ANewGameIsLevelOne) {
    EXPECT_EQ(GlobalFunctions::ComputeExperiencePoints(), 52);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(GlobalFunctions::GetGameXpText(), "0/52");
}

TEST_F(Experience, TheTotalMustExceedTheThreshold) {
    GlobalFunctions::AddGameXP(52);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 1);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 0);
    GlobalFunctions::AddGameXP(1);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 1);
}

TEST_F(Experience, OneLevelCheckRaisesAtMostOneLevel) {
    GlobalFunctions::AddGameXP(1000);  // past the thresholds of levels 1 to 4
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 3);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 4);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 5);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 5);  // 1000 < 1300
}

TEST_F(Experience, NegativeAmountsStopAtZeroAndNeverLowerTheLevel) {
    GlobalFunctions::AddGameXP(300);
    // The add reached level 2; this second check makes it 3, since 300 > 208.
    GlobalFunctions::GetGameXpLvl();
    const int reached = level();
    GlobalFunctions::AddGameXP(-1000);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 0);
    EXPECT_EQ(level(), reached);
}

TEST_F(Experience, ARewardEarnedDuringALevelWaitsForTheMap) {
    GlobalFunctions::AddGameXP(60);  // level win, shop scene loaded
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 1);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);
    GlobalFunctions::showLevelUp();  // still no map: nothing happens
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);

    openMap();
    // The total of 65 is below 208, so no new level is earned: the 400 coins and 4 gems are the
    // pending level 2 reward.
    GlobalFunctions::AddGameXP(5);  // e.g. an achievement claimed on the map
    EXPECT_EQ(GlobalFunctions::GetCoins(), 400);
    EXPECT_EQ(GlobalFunctions::GetGems(), 4);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 0);
}

TEST_F(Experience, SixHundredOnTheMapPaysOnlyTheFirstReward) {
    TopMenuMap& map = openMap();
    std::vector<int> popups;
    GlobalFunctions::setLevelUpPopup([&](int reached) { popups.push_back(reached); });
    GlobalFunctions::AddGameXP(600);
    EXPECT_EQ(popups, std::vector<int>{2});
    EXPECT_EQ(GlobalFunctions::GetCoins(), 400);
    EXPECT_EQ(GlobalFunctions::GetGems(), 4);
    // 600 exceeds 468 but not 832, so the level settles at 4 although only level 2 was announced
    // and paid.
    EXPECT_EQ(level(), 4);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 0);
    EXPECT_EQ(map.txtXp->text, "600/832");
    EXPECT_EQ(map.txtLvl->text, "4");
}

}  // namespace
