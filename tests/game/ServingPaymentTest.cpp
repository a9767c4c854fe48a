// Serving and payment in a real shop: the pay of a completed order with tip, decor bonus and profit
// booster, the combo, which customer a plate goes to, and the double tap.
#include <gtest/gtest.h>

#include "game/level/CoinsEffect.h"
#include "game/level/CookingTimer.h"
#include "game/level/OrderPlace.h"
#include "support/KitchenLevel.h"

namespace {

// Drives a kitchen level by taps and game time, then reads what serving did to coins, tip bonus,
// combo count, patience and plates. A test sets preferences and the kitchen level first, then
// calls startLevel and pressPlay, because cooking and customers need a running level. The make
// helpers fill the plates, waitForCustomers hands back the customers at the counter, and
// forceOrder replaces their orders so that a tap on a plate has a known outcome. The double tap
// cases reuse this fixture and differ only in the plate they tap.
class Serving : public KitchenLevel {
  protected:
    static constexpr const char* kBurgerPlate = "Canvas/DishesContainer/DishesLeft/BurgerDish";
    static constexpr const char* kJewel = "Canvas/DishesContainer/DishesRight/Jewellery";

    // `plates` dresses cooked and put on plates 1..n, as the player would.
    void makeDresses(int plates) {
        // The dresses are all started before the one wait below, so they cook side by side and the
        // wait does not grow with `plates`.
        for (int i = 0; i < plates; ++i) {
            ASSERT_TRUE(tap("Canvas/Kitchen/BurgerBunTap"));
            ASSERT_TRUE(tap("Canvas/Kitchen/BurgerTap"));
        }
        // The dresses must be done before the pans are tapped, since a tap on a pan is what moves
        // its dress to a plate.
        run(5.2);
        // Pans are numbered from 1, so three plates mean BurgerPan1 to BurgerPan3.
        for (int i = 1; i <= plates; ++i)
            ASSERT_TRUE(tap("Canvas/Kitchen/BurgerPan" + std::to_string(i) + "/BurgerMeat"));
    }
    // Jewels out of the stand, ready once their clocks are done.
    void makeJewels(int count) {
        // Jewels need no second tap after their wait: the tests serve Jewellery1 and onwards
        // straight from the stand.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(tap("Canvas/Kitchen/JewelleryTap"));
        run(3.2);
    }
    // Goes from the customer to their place at the counter and on to the coin pile there. No step
    // checks for null, so `c` must have a target with an OrderPlace whose Coins object carries a
    // CoinsEffect.
    CoinsEffect& pileOf(PlayerController& c) {
        return *c._target->getComponent<OrderPlace>()->Coins->getComponent<CoinsEffect>();
    }
};

TEST_F(Serving, TipDecorBonusAndProfitBoosterMakeThirtyFour) {
    prefs().setInt("TV_1", 2);        // tip amount 2
    prefs().setInt("Aquarium_1", 1);  // one extra coin per order
    startLevel(1, 2);
    pressPlay();
    GameSetting::profitBoostActive = true;
    makeDresses(1);
    makeJewels(1);
    auto waiting = waitForCustomers(1);
    ASSERT_EQ(waiting.size(), 1u);
    PlayerController& c = *waiting.front();
    forceOrder(c, {{"burgerDish", 1, 0}, {"Jewellery", 1, 0}});
    // The two dishes are worth 10 together, which is the base the extras below are added to.
    ASSERT_EQ(c.dishesTotalCoins, 10);
    ASSERT_TRUE(tap(std::string(kBurgerPlate) + "1"));
    EXPECT_FALSE(c.isOrderDone) << "one of two dishes";
    ASSERT_TRUE(tap(std::string(kJewel) + "1"));
    EXPECT_TRUE(c.isOrderDone);
    run(0.1);
    EXPECT_EQ(pileOf(c).coinValue, 34) << "10 + tip 3 + aquarium 1 + booster 20";
    // The tip of 3 is reported on its own here but is already part of the 34 above.
    EXPECT_EQ(pileOf(c).bonusValue, 3);
    // The pay lies on the pile first. The level's totals are read only after this further wait,
    // and no tap on the coins is needed.
    run(3.1);
    EXPECT_EQ(GameSetting::Current_Coins, 34);
    EXPECT_EQ(GameSetting::Current_Bonus, 3);
}

TEST_F(Serving, DishesThreeToSixWithinTheWindowPayFourteenOnTop) {
    setKitchenLevel(3);
    // The level's limit is raised to three dishes so that the two orders forced below fit it.
    startLevel(1, 2, [](LevelDB& l) { l.maxDishesPerCustomer = 3; });
    pressPlay();
    makeDresses(3);
    makeJewels(3);
    auto waiting = waitForCustomers(2);
    ASSERT_EQ(waiting.size(), 2u);
    forceOrder(*waiting[0], {{"burgerDish", 1, 0}, {"burgerDish", 1, 0}, {"burgerDish", 1, 0}});
    forceOrder(*waiting[1], {{"Jewellery", 1, 0}, {"Jewellery", 1, 0}, {"Jewellery", 1, 0}});
    GameSetting::Current_Coins = 0;
    // Running totals of the combo coins alone: dishes 3 to 6 add 2 each, 4 x 2 = 8, and the sixth
    // adds 6 more, which makes 14. The first order is complete at i = 2, but its own pay must not
    // show up within these totals.
    const std::vector<int> expectedAfter = {0, 0, 2, 4, 6, 8 + 6};
    for (int i = 0; i < 6; ++i) {
        // The first three rounds serve dresses to the first customer, the next three jewels to the
        // second. For i = 4 the number is 4 % 3 + 1 = 2, so the path ends in Jewellery2.
        const std::string path =
            (i < 3 ? std::string(kBurgerPlate) : std::string(kJewel)) + std::to_string(i % 3 + 1);
        ASSERT_TRUE(tap(path)) << path;
        // The frame after the sixth dish the controller starts the count over.
        EXPECT_EQ(GameSetting::countComboDishesServed, i < 5 ? i + 1 : 0);
        EXPECT_EQ(GameSetting::Current_Coins, expectedAfter[i]) << "after dish " << i + 1;
        // Five such gaps between six dishes come to about 1.5 seconds, short enough to keep the
        // combo going and to leave the first order's pay on its pile.
        run(0.3);
    }
    EXPECT_TRUE(waiting[0]->Combo->activeSelf());
    EXPECT_TRUE(object("Canvas/ComboTimerContainer/ComboGold")->activeSelf());
    run(RestaurantManager::kComboGoldSeconds);
    EXPECT_FALSE(object("Canvas/ComboTimerContainer/ComboGold")->activeSelf()) << "the bonus had its moment";
}

TEST_F(Serving, ADishAfterTheWindowStartsANewCombo) {
    setKitchenLevel(3);
    startLevel(1, 2, [](LevelDB& l) { l.maxDishesPerCustomer = 3; });
    pressPlay();
    makeJewels(3);
    auto waiting = waitForCustomers(1);
    forceOrder(*waiting[0], {{"Jewellery", 1, 0}, {"Jewellery", 1, 0}, {"Jewellery", 1, 0}});
    ASSERT_TRUE(tap(std::string(kJewel) + "1"));
    ASSERT_TRUE(tap(std::string(kJewel) + "2"));
    EXPECT_EQ(GameSetting::countComboDishesServed, 2);
    // Long enough for the combo to lapse. Without the lapse the third jewel would bring the count
    // to 3 instead of 1.
    run(3.1);
    ASSERT_TRUE(tap(std::string(kJewel) + "3"));
    EXPECT_EQ(GameSetting::countComboDishesServed, 1);
    EXPECT_FALSE(waiting[0]->Combo->activeSelf());
}

TEST_F(Serving, ThePlateGoesToTheCustomerWhoWaitedLeastSinceTheirLastDish) {
    startLevel(1, 2);
    pressPlay();
    makeJewels(1);
    auto waiting = waitForCustomers(2);
    ASSERT_EQ(waiting.size(), 2u);
    for (PlayerController* c : waiting) forceOrder(*c, {{"Jewellery", 1, 0}});
    // Despite its name, _timeLeft grows with waiting: serving sets it back to 0, and the customer
    // at 5 is preferred to the one at 20.
    waiting[0]->_timeLeft = 20;
    waiting[1]->_timeLeft = 5;
    ASSERT_TRUE(tap(std::string(kJewel) + "1"));
    EXPECT_EQ(waiting[0]->completedDishesNbr, 0);
    EXPECT_EQ(waiting[1]->completedDishesNbr, 1);
    EXPECT_EQ(waiting[1]->_timeLeft, 0) << "patience restarts";
}

TEST_F(Serving, APlateThatMatchesNobodyStays) {
    startLevel(1, 2);
    pressPlay();
    makeDresses(1);
    auto waiting = waitForCustomers(1);
    forceOrder(*waiting[0], {{"hotdogDish", 1, 0}});
    ASSERT_TRUE(tap(std::string(kBurgerPlate) + "1"));
    // Gives a plate that was served by mistake the time to leave before the check.
    run(0.5);
    EXPECT_TRUE(shown(std::string(kBurgerPlate) + "1"));
    EXPECT_EQ(waiting[0]->completedDishesNbr, 0);
}

TEST_F(Serving, TheGlassesDisplayStaysWhereItIsWhenServed) {
    startLevel(4, 2);
    pressPlay();
    const std::string display = "Canvas/DishesContainer/DishesRight/Accessories";
    ASSERT_TRUE(shown(display));
    run(2.2);  // its clock
    // Taken before serving, to compare with the place of the display half a second after it.
    const eng::Vec3 at = object(display)->position();
    auto waiting = waitForCustomers(1);
    forceOrder(*waiting[0], {{"Accessory", 1, 0}});
    ASSERT_TRUE(tap(display));
    EXPECT_EQ(waiting[0]->completedDishesNbr, 1);
    run(0.5);
    EXPECT_TRUE(shown(display));
    EXPECT_EQ(object(display)->position().x, at.x);
    EXPECT_FALSE(plate(display).customerFound) << "free for the next customer";
}

// Two quick taps empty a plate built step by step; a ready-made plate stays as it is.
struct DoubleTapCase {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    const char* plate;
    bool emptied;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const DoubleTapCase& c, std::ostream* os) {
    *os << c.name;
}

class DoubleTap : public Serving, public ::testing::WithParamInterface<DoubleTapCase> {};

TEST_P(DoubleTap, EmptiesOnlyAFoodPlate) {
    startLevel(1, 2);
    pressPlay();
    makeDresses(1);
    makeJewels(1);
    waitForCustomers(1);
    // Nobody wants either plate, so neither tap can serve it and only the double tap can change
    // it.
    for (PlayerController* c : customers()) forceOrder(*c, {{"hotdogDish", 1, 0}});
    const std::string path = GetParam().plate;
    // The reference stays in use after the second tap: an emptied plate is hidden, not destroyed.
    TappableDish& dish = plate(path);
    const ItemStage* before = dish.foodStage;
    ASSERT_TRUE(tap(path));
    // A gap of 0.2 seconds still counts as a double tap, while TwoSlowTapsDoNotEmptyAPlate shows
    // that 0.8 does not.
    run(0.2);
    ASSERT_TRUE(tap(path));
    run(0.1);
    EXPECT_EQ(!shown(path), GetParam().emptied);
    // Emptying must also change the stage of the food, not just hide the plate. The jewel plate
    // keeps the very same stage object.
    EXPECT_EQ(dish.foodStage == before, !GetParam().emptied);
    // The player sees where the plate went: a bin for a moment over its place.
    const bool binShown = dish.discardBin && dish.discardBin->activeInHierarchy();
    EXPECT_EQ(binShown, GetParam().emptied);
    if (GetParam().emptied) {
        // The name of the built-up dish must go with the food, or the next dish on this plate
        // would start from the old one.
        EXPECT_TRUE(dish.lastLevelComboName.empty());
        run(TappableDish::kDiscardBinSeconds);
        EXPECT_FALSE(dish.discardBin->activeInHierarchy()) << "and then it goes";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plates, DoubleTap,
    ::testing::Values(DoubleTapCase{"Dress", "Canvas/DishesContainer/DishesLeft/BurgerDish1", true},
                      DoubleTapCase{"Jewels", "Canvas/DishesContainer/DishesRight/Jewellery1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Serving, TwoSlowTapsDoNotEmptyAPlate) {
    startLevel(1, 2);
    pressPlay();
    makeDresses(1);
    const std::string path = std::string(kBurgerPlate) + "1";
    ASSERT_TRUE(tap(path));
    run(0.8);
    ASSERT_TRUE(tap(path));
    run(0.1);
    EXPECT_TRUE(shown(path));
}

}  // namespace
