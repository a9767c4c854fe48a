// The authored level database as a player meets it: every level type early on, richer orders only once
// the shop's items for them are in play, thresholds that the estimated dish prices can reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "game/data/GameConstant.h"
#include "tests/game/DataContentFixture.h"

namespace {

class LevelDatabase : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        result_ =
            std::make_unique<ContentLoadResult>(ContentLoader::loadAll(DataContentFixture::realContent()));
        ASSERT_TRUE(result_->ok()) << errorsOf(result_->problems);
    }
    static void TearDownTestSuite() { result_.reset(); }
    static const std::vector<LevelDB>& shop(int r) {
        return result_->content->levels.restaurantDB[r - 1].levelDB;
    }
    static inline std::unique_ptr<ContentLoadResult> result_;
};

TEST_F(LevelDatabase, EveryLevelTypeWithinTheFirstTenLevelsOfEveryShop) {
    for (int r = 1; r <= 4; ++r) {
        std::set<int> types;
        for (int l = 0; l < 10; ++l) types.insert(shop(r)[l].levelType);
        EXPECT_EQ(types.size(), 4u) << "shop " << r;
    }
}

TEST_F(LevelDatabase, OrdersGetRicherAlongAShopAndNeverPoorer) {
    for (int r = 1; r <= 4; ++r) {
        for (std::size_t l = 1; l < shop(r).size(); ++l) {
            EXPECT_GE(shop(r)[l].maxFoodId, shop(r)[l - 1].maxFoodId) << "shop " << r << " level " << l + 1;
        }
        EXPECT_GT(shop(r).back().maxFoodId, shop(r).front().maxFoodId);
        EXPECT_EQ(shop(r).back().maxDishesPerCustomer, 3);
        EXPECT_EQ(shop(r).front().maxDishesPerCustomer, 1);
    }
}

TEST_F(LevelDatabase, ToppingsAreNotAskedForBeforeTheyAreInPlay) {
    // Shop 1's second composition level needs a topping: ketchup and mustard come at level 3, tomato
    // and lettuce at level 4; until then orders are plain.
    const int firstTopping =
        std::min(GameConstant::mustardAndKetchupUnlockLevel, GameConstant::tomatoUnlockLevel);
    for (int l = 1; l < firstTopping; ++l) EXPECT_EQ(shop(1)[l - 1].maxFoodId, 1) << "level " << l;
}

TEST_F(LevelDatabase, DishesOfLaterItemsAreKeptOutOfTheFirstLevel) {
    const auto excludes = [](const LevelDB& l, const std::string& dish) {
        return std::any_of(l.ExcludedFood.begin(), l.ExcludedFood.end(),
                           [&](const ExcludedFood& e) { return e.DishName == dish && e.removeAllLevels; });
    };
    EXPECT_TRUE(excludes(shop(1)[0], "hotdogDish"));
    EXPECT_FALSE(excludes(shop(1)[GameConstant::hotdogUnlockLevel - 1], "hotdogDish"));
    EXPECT_TRUE(excludes(shop(2)[0], "fishDish"));
    EXPECT_TRUE(excludes(shop(3)[GameConstant::shrimpsUnlockLevel - 2], "ShrimpsDish"));
    EXPECT_FALSE(excludes(shop(3)[GameConstant::shrimpsUnlockLevel - 1], "ShrimpsDish"));
    EXPECT_TRUE(excludes(shop(4)[0], "RoundWafflesDish"));
}

TEST_F(LevelDatabase, TimedLevelsEndByTheClockNotByRunningOutOfCustomers) {
    for (int r = 1; r <= 4; ++r) {
        for (const LevelDB& l : shop(r)) {
            if (l.levelTime <= 0) continue;
            // One customer at most every 6 s, the first at the start.
            EXPECT_GT(l.customerNbr, l.levelTime / GameConstant::customerInvokeTime + 1)
                << "shop " << r << " level " << l.LevelNumber;
        }
    }
}

TEST_F(LevelDatabase, ThreeStarsFitWhatTheCustomersCanPay) {
    // The dearest order a customer can place, at the estimated prices of the catalogues to come
    // (5 + 3 (k - 1) + 2 (shop - 1) for composition level k), plus the tip.
    for (int r = 1; r <= 4; ++r) {
        for (const LevelDB& l : shop(r)) {
            const int dearest = l.maxDishesPerCustomer * (5 + 3 * (l.maxFoodId - 1) + 2 * (r - 1)) + 1;
            const int customers =
                l.levelTime > 0 ? l.levelTime / GameConstant::customerInvokeTime + 1 : l.customerNbr;
            EXPECT_LE(l.star3, customers * dearest) << "shop " << r << " level " << l.LevelNumber;
        }
    }
}

TEST_F(LevelDatabase, PatienceTightensAlongEachShop) {
    for (int r = 1; r <= 4; ++r) {
        EXPECT_LT(shop(r)[49].customerWaitingTime, shop(r)[0].customerWaitingTime) << "shop " << r;
        EXPECT_GE(shop(r)[49].gems, shop(r)[0].gems + 3);
    }
}

}  // namespace
