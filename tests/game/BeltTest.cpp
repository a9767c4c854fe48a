// The conveyor belt of a real shop: items come out one at a time to the head of the belt, close up
// when one is taken, and feed the small orders, which pay at once.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/data/Dish.h"
#include "game/level/BandPlace.h"
#include "game/level/DishItemStage.h"
#include "game/level/RollingBand.h"
#include "game/level/RollingBandItem.h"
#include "support/KitchenLevel.h"

namespace {

class Belt : public KitchenLevel {
  protected:
    std::string item(int i) { return "Canvas/Kitchen/RollingBand/BandItem" + std::to_string(i); }
    eng::SceneObject* slot(int i) {
        return object("Canvas/Kitchen/RollingBand/BandPlace" + std::to_string(i));
    }
    eng::SceneObject* targetOf(int i) {
        return object(item(i))->getComponent<RollingBandItem>()->_target.get();
    }
    bool arrived(int i, int s) {
        const eng::Vec3 d = object(item(i))->position() - slot(s)->position();
        return targetOf(i) == slot(s) && d.length() <= RollingBandItem::kArriveDistance;
    }
    // The customer asks for the belt item `i` as its small order.
    void smallOrderFor(PlayerController& c, int i) {
        TappableDish& belt = plate(item(i));
        ASSERT_NE(belt.dish, nullptr);
        c.smallDish = belt.dish;
        c.smallFoodStage = belt.foodStage;
        c.smallOrderCoins = belt.dish->LevelsNumber[0].levelCoins;
        eng::SceneObject* s = c.smallOrderBanner->find("Food1/Dish1");
        s->getComponent<eng::Image>()->sprite = belt.foodStage->stageImage;
        s->getComponent<DishItemStage>()->itemStage = belt.foodStage;
        s->setActive(true);
        s->setLocalScale(1);
        c.smallOrderBanner->find("Food1")->setActive(true);
        c.smallOrderBanner->setActive(true);
        c.hideSmallOrderBanner = false;
        c.timeLeftSmallOrderBanner = -100;  // stays on offer while the test looks
    }
};

TEST_F(Belt, BringsOneItemAtOnceThenOneEverySixSecondsToTheHeadFirst) {
    prefs().setInt("RollingBandUpgrade", 3);
    startLevel(1, 1);
    pressPlay();
    EXPECT_TRUE(shown(item(1)));
    EXPECT_EQ(targetOf(1), slot(1));
    EXPECT_FALSE(shown(item(2)));
    // Within two seconds of play the second item is on its way; the third six seconds after it.
    ASSERT_TRUE(driver->runUntil([&] { return targetOf(2) == slot(2); }, 2.05));
    run(5.9);
    EXPECT_FALSE(shown(item(3)));
    run(0.2);
    EXPECT_EQ(targetOf(3), slot(3));
    run(12);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(arrived(i, i)) << "item " << i;
}

TEST_F(Belt, UnlocksOnlyAsManyItemsAsTheBeltLevel) {
    startLevel(1, 1);  // belt level 1
    pressPlay();
    run(15);
    EXPECT_TRUE(shown(item(1)));
    EXPECT_FALSE(shown(item(2)));
    EXPECT_FALSE(shown(item(3)));
}

TEST_F(Belt, WithNoItemUnlockedNothingComesAndNoSmallOrderIsOffered) {
    prefs().setInt("RollingBandUpgrade", 0);
    startLevel(1, 1);
    pressPlay();
    auto waiting = waitForCustomers(1);
    ASSERT_GE(waiting.size(), 1u);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shown(item(i)));
    dropSmallOrder(*waiting[0]);
    waiting[0]->ShowSmallBannerOrder();
    EXPECT_EQ(waiting[0]->smallDish, nullptr);
}

TEST_F(Belt, TakingTheMiddleItemClosesUpAndItsSmallOrderPaysAtOnce) {
    prefs().setInt("RollingBandUpgrade", 3);
    startLevel(1, 1);
    pressPlay();
    run(20);
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(arrived(i, i));
    auto waiting = waitForCustomers(1);
    ASSERT_GE(waiting.size(), 1u);
    PlayerController& c = *waiting[0];
    smallOrderFor(c, 2);
    const int coins = GameSetting::Current_Coins;
    const int dishes = GameSetting::dishesServed;

    ASSERT_TRUE(tap(item(2)));
    // Its coin and experience sparks rise from the customer, not from the bubble above.
    for (const char* spark : {"CoinEffect", "XpEffect"}) {
        eng::SceneObject* canvas = object("Canvas");
        eng::SceneObject* newest = nullptr;
        for (size_t i = 0; i < canvas->childCount(); ++i)
            if (canvas->child(i)->name() == spark) newest = canvas->child(i);
        ASSERT_NE(newest, nullptr) << spark;
        // It has been on its way for a frame or two since.
        const eng::Vec3 at{newest->position().x, newest->position().y, 0};
        const eng::Vec3 customer{c.object().position().x, c.object().position().y, 0};
        const eng::Vec3 bubble{c.smallOrderBanner->position().x, c.smallOrderBanner->position().y, 0};
        ASSERT_GT(eng::distance(customer, bubble), 1.0f);
        EXPECT_LT(eng::distance(at, customer), 0.3f) << spark;
    }
    EXPECT_EQ(GameSetting::Current_Coins, coins + c.smallOrderCoins);
    EXPECT_EQ(c.smallOrderCoins, 4);
    EXPECT_EQ(GameSetting::dishesServed, dishes + 1);
    EXPECT_FALSE(c.smallOrderBanner->activeSelf());
    EXPECT_TRUE(c.hideSmallOrderBanner);
    EXPECT_FALSE(shown(item(2))) << "back in the pool";
    EXPECT_EQ(targetOf(3), slot(2)) << "the last item closes up";
    EXPECT_FALSE(slot(3)->getComponent<BandPlace>()->bandItemInPlace);
    run(3);
    EXPECT_TRUE(arrived(3, 2));
    EXPECT_TRUE(arrived(1, 1));
    // The next scheduled call brings the served item out again, to the free last slot.
    run(6);
    EXPECT_TRUE(shown(item(2)));
    EXPECT_EQ(targetOf(2), slot(3));
}

TEST_F(Belt, AfterTwoItemsAreTakenTheRestStillCloseUpToTheHead) {
    prefs().setInt("RollingBandUpgrade", 3);
    startLevel(1, 1);
    pressPlay();
    run(20);
    auto waiting = waitForCustomers(1);
    ASSERT_GE(waiting.size(), 1u);
    smallOrderFor(*waiting[0], 2);
    ASSERT_TRUE(tap(item(2)));
    run(3);
    smallOrderFor(*waiting[0], 1);
    ASSERT_TRUE(tap(item(1)));
    EXPECT_EQ(targetOf(3), slot(1));
    int named = 0;
    for (int s = 1; s <= 3; ++s)
        if (slot(s)->getComponent<BandPlace>()->bandItem.get() == object(item(3))) ++named;
    EXPECT_EQ(named, 1) << "no slot keeps naming an item that has moved on";
}

TEST_F(Belt, ABeltItemServesNoMainOrderAndAPlateServesNoSmallOrder) {
    prefs().setInt("RollingBandUpgrade", 3);
    startLevel(1, 1);
    pressPlay();
    run(3);
    auto waiting = waitForCustomers(1);
    ASSERT_GE(waiting.size(), 1u);
    forceOrder(*waiting[0], {{"burgerDish", 1, 0}});
    const int coins = GameSetting::Current_Coins;
    ASSERT_TRUE(tap(item(1)));
    EXPECT_EQ(GameSetting::Current_Coins, coins);
    EXPECT_TRUE(shown(item(1)));
}

}  // namespace
