// Orders drawn from the catalogue under a level's dish rules, with a seeded generator.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/ui/Image.h"
#include "game/level/OrderPlace.h"
#include "support/ShopLevel.h"

namespace {

class OrderGenerationTest : public ShopLevel {
  protected:
    void SetUp() override {
        ShopLevel::SetUp();
        GameSetting::currentRestaurant = 1;
        GameSetting::excludedFood = {};
        customer = driver->engine().create("Customer")->addComponent<PlayerController>();
    }
    // Draws `n` single dishes at level k and reports what came out.
    struct Draws {
        std::map<std::string, int> dishes;
        std::set<int> prices;
        std::set<std::string> stages;
    };
    Draws draw(int k, int n) {
        Draws out;
        for (int i = 0; i < n; ++i) {
            customer->randomDish.clear();
            customer->randomFoodStage.clear();
            customer->dishesTotalCoins = 0;
            customer->getRandomDish(k);
            if (customer->randomDish.empty()) continue;
            out.dishes[customer->randomDish.back()->DishName]++;
            out.prices.insert(customer->dishesTotalCoins);
            out.stages.insert(customer->randomFoodStage.back()->comboName);
        }
        return out;
    }
    PlayerController* customer = nullptr;
};

TEST_F(OrderGenerationTest, ExclusionRulesShapeTheDraw) {
    struct Case {
        const char* name;
        std::vector<ExcludedFood> rules;
        int level;
        std::set<std::string> dishes;
        std::set<int> prices;
        size_t stageCount;  // distinct stages seen over many draws
    };
    const std::vector<Case> cases = {
        // No rules: both food dishes at level 1 (belt and drink dishes have no level 2; the belt dish is
        // never drawn for a main order).
        {"none", {}, 2, {"burgerDish", "hotdogDish"}, {20, 16}, 2 + 5},
        {"remove all levels", {{"hotdogDish", 0, 0, true}}, 2, {"burgerDish"}, {20}, 2},
        // Drawn at level 3 (only the burger has three levels), lowered and priced at level 1.
        {"max level", {{"burgerDish", 1, 0, false}}, 3, {"burgerDish"}, {10}, 2},
        // Five stages on level 2 of the hot dog: only the first two are drawn.
        {"max stages", {{"hotdogDish", 0, 2, false}, {"burgerDish", 0, 0, true}}, 2, {"hotdogDish"}, {16}, 2},
        // A stage cap ends the walk: the later level cap for the same dish is not applied.
        {"cap ends the walk",
         {{"burgerDish", 0, 1, false}, {"burgerDish", 1, 0, false}},
         3,
         {"burgerDish"},
         {30},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::excludedFood = c.rules;
        Draws d = draw(c.level, 400);
        std::set<std::string> names;
        for (auto& [n, count] : d.dishes) names.insert(n);
        EXPECT_EQ(names, c.dishes);
        EXPECT_EQ(d.prices, c.prices);
        EXPECT_EQ(d.stages.size(), c.stageCount);
    }
}

TEST_F(OrderGenerationTest, MainOrdersShowOneGroupAndSumTheirPrices) {
    // A customer of the real shop scene, so the order bubble has its groups and slots.
    LevelDB level = TestCatalogue::defaultLevel();
    level.maxDishesPerCustomer = 3;
    level.maxFoodId = 2;
    level.customerWaitingTime = 300;
    level.customerNbr = 30;
    startLevel(level);
    closeBoosterPopup();
    std::set<int> sizes;
    for (int n = 1; n <= 12; ++n) {
        ASSERT_TRUE(runUntilSpawned(n));
        PlayerController* pc = nullptr;
        for (PlayerController* c : customers())
            if (!pc || c->object().siblingIndex() < pc->object().siblingIndex()) pc = c;
        ASSERT_TRUE(driver->runUntil([&] { return pc->isOrder; }, 20));  // the walk in along the back lane
        int dishes = pc->maxDishesPerCustomer;
        sizes.insert(dishes);
        ASSERT_GE(dishes, 1);
        ASSERT_LE(dishes, 3);
        EXPECT_EQ(pc->dishesNbr, dishes);
        int sum = 0;
        for (size_t i = 0; i < pc->randomDish.size(); ++i) {
            int k = 0;
            for (const Levels& l : pc->randomDish[i]->LevelsNumber)
                for (const ItemStage& s : l.FoodStages)
                    if (&s == pc->randomFoodStage[i]) k = l.levelNumber;
            ASSERT_GT(k, 0);
            sum += pc->randomDish[i]->LevelsNumber[k - 1].levelCoins;
        }
        EXPECT_EQ(pc->dishesTotalCoins, sum);
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(pc->_OrderBanner->find("Food" + std::to_string(g))->activeSelf(), g == dishes);
        for (int i = 1; i <= dishes; ++i) {
            eng::SceneObject* slot =
                pc->_OrderBanner->find("Food" + std::to_string(dishes) + "/Dish" + std::to_string(i));
            EXPECT_TRUE(slot->activeSelf());
            EXPECT_EQ(slot->getComponent<eng::Image>()->sprite, pc->randomFoodStage[i - 1]->stageImage);
        }
        eng::destroy(&pc->object());  // make room for the next
        for (auto& p : manager().OrderPlace) p->getComponent<OrderPlace>()->customerInPlace = false;
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2, 3}));
}

}  // namespace
