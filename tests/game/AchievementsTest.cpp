// Achievements: each goal's threshold from the stored values it reads (a table), the sign on the map,
// the screen's three button states, a claim that pays once with its sparks, and states that never go
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "engine/ui/ScrollView.h"
#include "game/contract/RewardPaths.h"
#include "game/data/GameConstant.h"
#include "game/meta/AchievementWarning.h"
#include "game/meta/Achievements.h"

namespace {

struct Threshold {
    int achievement;
    std::string key;  // the stored value the goal reads
    int below, at;    // a value that does not reach the goal, and the least one that does
    std::string name() const { return "Achievement" + std::to_string(achievement); }
    friend void PrintTo(const Threshold& t, std::ostream* os) { *os << t.name(); }
};

const std::vector<Threshold> kThresholds{
    {1, "currentRestaurantLevel", 9, 10},
    {2, "currentRestaurantLevel", 19, 20},
    {3, "currentRestaurantLevel", 29, 30},
    {4, "Restaurant1_totalCustomers", 99, 100},
    {5, "Restaurant1_totalCustomers", 199, 200},
    {6, "Restaurant1_totalCustomers", 299, 300},
    {7, "Restaurant1_totalDishes", 199, 200},
    {8, "Restaurant1_totalDishes", 399, 400},
    {9, "Restaurant1_totalDishes", 599, 600},
    {10, "UnlockedRestaurant", 3, 4},
    {11, "Restaurant1_totalCoins", 499, 500},
    {12, "Restaurant1_totalCoins", 2999, 3000},
    {13, "Restaurant1_totalCoins", 5999, 6000},
    {14, "Restaurant1_totalGems", 19, 20},
    {15, "Restaurant1_totalGems", 49, 50},
    {16, "Restaurant1_totalGems", 99, 100},
    // The shops' purchase counts, as the upgrade screens store them.
    {17, "RESTAURANT_1_MAX_INTERIOR_UPGRADES", 11, 12},
    {18, "RESTAURANT_2_MAX_INTERIOR_UPGRADES", 11, 12},
    {19, "RESTAURANT_3_MAX_INTERIOR_UPGRADES", 11, 12},
    {20, "RESTAURANT_1_MAX_KITCHEN_UPGRADES", 9, 10},
    {21, "RESTAURANT_2_MAX_KITCHEN_UPGRADES", 11, 12},
    {22, "RESTAURANT_3_MAX_KITCHEN_UPGRADES", 13, 14},
};

class AchievementChecks : public RewardFixture, public ::testing::WithParamInterface<Threshold> {
  protected:
    // The map's indicator runs every check as the map starts; shop 2 selected keeps the level goals
    // out of the way.
    std::vector<int> statesAfterMapStartWith(int value) {
        const Threshold& t = GetParam();
        prefs().setInt("currentRestaurant", t.key == "currentRestaurantLevel" ? 1 : 2);
        prefs().setInt(t.key, value);
        driver.reset();  // a fresh start of the game on the same store
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
        openMap();
        std::vector<int> states;
        for (int i = 0; i < AchievementWarning::Count; ++i) states.push_back(AchievementWarning::stateOf(i));
        return states;
    }
};

// Which goals a single stored value reaches, read from the table: every goal on the same value whose
// least value it meets (the purchase counts only at exactly the shop's maximum), and the first-level
// goal whenever a level is selected in shop 1.
std::vector<int> expectedStates(const Threshold& t, int value) {
    std::vector<int> out(AchievementWarning::Count, 0);
    const bool purchases = t.key.starts_with("RESTAURANT_");
    for (const Threshold& other : kThresholds)
        if (other.key == t.key && (purchases ? value == other.at : value >= other.at))
            out[other.achievement] = 1;
    if (t.key == "currentRestaurantLevel" && value >= 1) out[0] = 1;
    return out;
}

TEST_P(AchievementChecks, TheGoalIsReachedAtItsThresholdAndNotBelow) {
    const Threshold& t = GetParam();
    const std::string sign = std::string(RewardPaths::MapAchievementsButton) + "/" + RewardPaths::WarningSign;
    EXPECT_EQ(statesAfterMapStartWith(t.below), expectedStates(t, t.below));
    ASSERT_EQ(expectedStates(t, t.below)[t.achievement], 0)
        << "the table's value below must not reach the goal";
    EXPECT_EQ(AchievementWarning::stateOf(t.achievement), 0);
    const std::vector<int> below = expectedStates(t, t.below);
    EXPECT_EQ(shown(sign), std::count(below.begin(), below.end(), 1) > 0) << "the sign shows what waits";
    EXPECT_EQ(statesAfterMapStartWith(t.at), expectedStates(t, t.at));
    EXPECT_EQ(AchievementWarning::stateOf(t.achievement), 1);
    EXPECT_TRUE(shown(sign));
}

INSTANTIATE_TEST_SUITE_P(Goals, AchievementChecks, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return info.param.name(); });

class AchievementsScreen : public RewardFixture {
  protected:
    std::string row(int i) {
        return std::string(RewardPaths::AchievementsOnCanvas) + "/Card/List/Content/" +
               RewardPaths::achievementRow(i);
    }
    // The one button of the row that shows.
    std::string buttonOf(int i) {
        std::string out;
        for (const char* b :
             {RewardPaths::AchievementClaim, RewardPaths::AchievementClaimed, RewardPaths::AchievementOpen})
            if (shown(row(i) + "/" + b)) out += b;
        return out;
    }
    // Drags the list so that row i is in view, as a player would before tapping it.
    void scrollTo(int i) {
        auto* list = find(std::string(RewardPaths::AchievementsOnCanvas) + "/Card/List")
                         ->getComponent<eng::ScrollView>();
        list->setNormalizedPosition({0, 1.0f - static_cast<float>(i) / (AchievementWarning::Count - 1)});
        driver->stepFrames(1);
    }
    void openScreen() {
        openMap();
        ASSERT_TRUE(tapAndSettle(RewardPaths::MapAchievementsButton));
        ASSERT_TRUE(shown(RewardPaths::AchievementsOnCanvas));
    }
};

TEST_F(AchievementsScreen, AFreshGameReachesTheFirstGoalAtOnceAndTheButtonHidesTheSign) {
    openMap();
    EXPECT_EQ(AchievementWarning::stateOf(0), 1) << "the current level reads as 1 in shop 1";
    const std::string sign = std::string(RewardPaths::MapAchievementsButton) + "/" + RewardPaths::WarningSign;
    EXPECT_TRUE(shown(sign));
    ASSERT_TRUE(tapAndSettle(RewardPaths::MapAchievementsButton));
    EXPECT_FALSE(shown(sign));
}

TEST_F(AchievementsScreen, RowsShowTheirRewardAndOneOfThreeButtons) {
    prefs().setInt("Achievement_3", 2);             // claimed
    prefs().setInt("Restaurant1_totalCoins", 500);  // reached by the check: 11
    openScreen();
    EXPECT_EQ(buttonOf(0), RewardPaths::AchievementClaim);
    EXPECT_EQ(buttonOf(11), RewardPaths::AchievementClaim);
    EXPECT_EQ(buttonOf(3), RewardPaths::AchievementClaimed);
    EXPECT_EQ(buttonOf(12), RewardPaths::AchievementOpen);
    for (int i = 0; i < AchievementWarning::Count; ++i) {
        const auto& reward = GameConstant::AchievementList[static_cast<size_t>(i)];
        EXPECT_EQ(text(row(i) + "/" + RewardPaths::AchievementCoins), std::to_string(reward[0])) << i;
        EXPECT_EQ(text(row(i) + "/" + RewardPaths::AchievementGems), std::to_string(reward[1])) << i;
        EXPECT_EQ(text(row(i) + "/" + RewardPaths::AchievementXp), std::to_string(reward[2])) << i;
    }
}

TEST_F(AchievementsScreen, AClaimPaysOnceWithSparksAndTheGoalStaysClaimed) {
    prefs().setInt("Restaurant1_totalCoins", 500);
    prefs().setInt("Current_Player_XP_LEVEL", 5);  // 60 experience raise no level here
    openScreen();
    const int xpBefore = GlobalFunctions::GetGameXP();
    scrollTo(11);
    eng::SceneObject* claim = find(row(11) + "/" + RewardPaths::AchievementClaim);
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(driver->tap(*claim));
    // A second tap on the same frame, before the row changes its button, pays nothing more.
    Achievements::instance->processClaim(*claim);
    driver->stepFrames(2);
    EXPECT_EQ(coins(), 3000 + 300);
    EXPECT_EQ(gems(), 30 + 4);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), xpBefore + 60);
    EXPECT_EQ(AchievementWarning::stateOf(11), 2);
    EXPECT_EQ(buttonOf(11), RewardPaths::AchievementClaimed);
    for (const char* spark : {"Canvas/CoinEffect", "Canvas/GemsEffect", "Canvas/XpEffect"})
        EXPECT_TRUE(shown(spark)) << spark;
    EXPECT_EQ(clipsPlayed("Sound/cash"), 1);

    // Back on the map later, with the goal still met: the claim stands, nothing pays again.
    back();
    EXPECT_FALSE(shown(RewardPaths::AchievementsOnCanvas));
    openMap();
    EXPECT_EQ(AchievementWarning::stateOf(11), 2);
    EXPECT_EQ(coins(), 3000 + 300);
}

TEST_F(AchievementsScreen, AReachedGoalStaysReachedWhenItsValueDropsAndClosingShowsWhatIsLeft) {
    prefs().setInt("Restaurant1_totalGems", 20);
    openMap();
    EXPECT_EQ(AchievementWarning::stateOf(14), 1);
    prefs().setInt("Restaurant1_totalGems", 0);
    prefs().setInt("currentRestaurant", 2);
    openMap();
    EXPECT_EQ(AchievementWarning::stateOf(14), 1);
    EXPECT_EQ(AchievementWarning::stateOf(0), 1);
    ASSERT_TRUE(tapAndSettle(RewardPaths::MapAchievementsButton));
    scrollTo(14);
    ASSERT_TRUE(tapAndSettle(row(14) + "/" + RewardPaths::AchievementClaim));
    ASSERT_TRUE(tapAndSettle(std::string(RewardPaths::AchievementsOnCanvas) + "/Card/btnClose"));
    // Achievement 0 still waits, so the sign comes back when the screen closes.
    EXPECT_TRUE(shown(std::string(RewardPaths::MapAchievementsButton) + "/" + RewardPaths::WarningSign));
    ASSERT_TRUE(tapAndSettle(RewardPaths::MapAchievementsButton));
    ASSERT_TRUE(tapAndSettle(row(0) + "/" + RewardPaths::AchievementClaim));
    back();
    EXPECT_FALSE(shown(std::string(RewardPaths::MapAchievementsButton) + "/" + RewardPaths::WarningSign));
}

TEST_F(AchievementsScreen, TotalsOfTheOtherShopsNeverCount) {
    for (int shop = 2; shop <= 4; ++shop) {
        const std::string r = "Restaurant" + std::to_string(shop);
        prefs().setInt(r + "_totalCustomers", 1000);
        prefs().setInt(r + "_totalDishes", 1000);
        prefs().setInt(r + "_totalCoins", 100000);
        prefs().setInt(r + "_totalGems", 1000);
    }
    prefs().setInt("currentRestaurant", 3);
    prefs().setInt("currentRestaurantLevel", 40);
    openMap();
    for (int i = 0; i < AchievementWarning::Count; ++i) EXPECT_EQ(AchievementWarning::stateOf(i), 0) << i;
}

TEST_F(AchievementsScreen, AShopUpgradedPastItsMaximumIsNotFullyUpgraded) {
    // The goal is the exact count of the shop's steps, as the upgrade screens can never exceed it.
    prefs().setInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES", 11);
    prefs().setInt("currentRestaurant", 2);
    openMap();
    EXPECT_EQ(AchievementWarning::stateOf(20), 0);
}

TEST_F(AchievementsScreen, AClaimThatRaisesThePlayerLevelShowsTheLevelUpRewardOnTop) {
    prefs().setInt("Current_Player_XP", 50);  // 10 more pass the first level's 52
    openScreen();
    ASSERT_TRUE(tapAndSettle(row(0) + "/" + RewardPaths::AchievementClaim));
    EXPECT_EQ(prefs().getInt("Current_Player_XP_LEVEL"), 2);
    ASSERT_TRUE(shown("Canvas/LevelUp"));
    EXPECT_GT(find("Canvas/LevelUp")->siblingIndex(), find(RewardPaths::AchievementsOnCanvas)->siblingIndex())
        << "the level-up popup lies above the achievements";
    // The claim's 100 coins and 2 gems, and the level-up's 400 and 4.
    EXPECT_EQ(coins(), 3000 + 100 + 400);
    EXPECT_EQ(gems(), 30 + 2 + 4);
}

}  // namespace
