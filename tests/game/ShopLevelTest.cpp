// A shop level played headless: spawning, the closed sign, patience and the end-of-level check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/os/BackButton.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "game/data/GameConstant.h"
#include "game/level/CoinsEffect.h"
#include "game/level/GameTopBar.h"
#include "game/level/OrderPlace.h"
#include "support/ShopLevel.h"

namespace {

// Adds two lookups to the shared level fixture. Both search anew at each call and keep nothing, so
// they stay right when a test starts a second level.
class ShopLevelTest : public ShopLevel {
  protected:
    // The index is not checked; the tests here use 0 to 3, the four places of the shop.
    OrderPlace* place(int i) { return manager().OrderPlace[i]->getComponent<OrderPlace>(); }
    // A path that finds nothing gives false just like an inactive object, so a false answer does
    // not prove that the object exists.
    bool shown(const char* path) {
        eng::SceneObject* o = driver->engine().activeScene().find(path, true);
        return o && o->activeSelf();
    }
};

// A customer walks in on stepping legs and stands still once at its place.
TEST_F(ShopLevelTest, ACustomerStepsWhileWalkingAndStandsWhenItOrders) {
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    ASSERT_TRUE(runUntilSpawned(1));
    driver->step();
    PlayerController* pc = customers().front();
    // Reads the animator at each call, so the same lambda serves the walking and the standing
    // checks. The customer must still be alive when it is called.
    auto leg = [&](const char* name) {
        return pc->object().find(std::string("Body/") + name)->getComponent<eng::Animator>()->currentState();
    };
    // Guards the two checks below: the step states mean something only while the customer is still
    // on its way.
    ASSERT_FALSE(pc->isOrder);
    EXPECT_EQ(leg("LegLeft"), "StepA");
    EXPECT_EQ(leg("LegRight"), "StepB") << "the other leg swings the other way";
    ASSERT_NE(firstCustomerOrdering(), nullptr);
    driver->step();
    EXPECT_EQ(leg("LegLeft"), "Stand");
    EXPECT_EQ(leg("LegRight"), "Stand");
}

TEST_F(ShopLevelTest, NoCustomerComesWhileTheBoosterPopupIsOpen) {
    startLevel(TestCatalogue::defaultLevel());
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    // Ten seconds is far more than the 1.1 seconds allowed for the first customer once the popup
    // is closed, so a count of zero shows that the popup holds spawning back and not that the wait
    // was too short.
    driver->runFor(10);
    EXPECT_EQ(manager().CountCus, 0);
    closeBoosterPopup();
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    EXPECT_EQ(find("Canvas/MissionPopup"), nullptr);
    EXPECT_TRUE(runUntilSpawned(1, 1.1));
}

TEST_F(ShopLevelTest, TheFirstAttemptUsesSpawnPointOneAndEveryLaterOneZero) {
    // The very first spawn attempt comes before the first frame; with the booster popup gone by then it
    // spawns, and that customer enters at spawn point 1.
    data->setLevel(1, 1, TestCatalogue::defaultLevel());
    // These two values must name the pair given to setLevel() and be stored before the scene
    // loads, so that the loaded level is the one just set up.
    prefs().setInt("currentRestaurant", 1);
    prefs().setInt("currentRestaurantLevel", 1);
    driver->loadScene("Restaurant1");
    // Does the work of closeBoosterPopup() by hand. Both the popup and the paused state have to be
    // gone before any frame runs, or the first attempt would be turned down and a later one would
    // bring the first customer.
    eng::destroy(manager().MissionPopup);
    GameSetting::_gameState = GameState::isPlaying;
    const float spawn0 = manager().Spawnpoints[0]->localPosition().x;
    const float spawn1 = manager().Spawnpoints[1]->localPosition().x;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(runUntilSpawned(n));
        // The newest customer is told by the lowest sibling index, because each arrival is put at
        // index 0. This leaves the test independent of the order in which customers() lists them.
        PlayerController* newest = nullptr;
        for (PlayerController* pc : customers())
            if (!newest || pc->object().siblingIndex() < newest->object().siblingIndex()) newest = pc;
        ASSERT_NE(newest, nullptr);
        // An exact match of x holds only until the newcomer starts walking, so no frame may be run
        // between runUntilSpawned() and this check. Customer 1 is compared with spawn1, customers
        // 2 and 3 with spawn0.
        EXPECT_FLOAT_EQ(newest->object().localPosition().x, n == 1 ? spawn1 : spawn0) << "customer " << n;
        EXPECT_EQ(newest->object().siblingIndex(), 0);  // drawn behind those already in
    }
}

TEST_F(ShopLevelTest, CustomersComeSixSecondsApartAndTheClosedSignShowsForTheLast) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 5;
    level.customerWaitingTime = 200;
    startLevel(level);
    closeBoosterPopup();
    std::vector<double> at;
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(runUntilSpawned(n));
        // Room for all five: each customer is taken away as it comes, and its place is free again.
        for (PlayerController* pc : customers()) eng::destroy(&pc->object());
        for (int i = 0; i < 4; ++i) place(i)->customerInPlace = false;
        at.push_back(eng::Time::time());
        // The sign appears with the spawn that leaves one customer to come. Of five, the third
        // leaves two and the sign stays hidden, the fourth leaves one and it shows, and it is
        // still up after the fifth.
        EXPECT_EQ(shown("Canvas/Closed"), n >= 4) << "after customer " << n;
        EXPECT_EQ(GameTopBar::instance->countCustomer, 5 - n);
        EXPECT_EQ(GameTopBar::instance->txtCUS_NUM->text, std::to_string(5 - n));
    }
    // Five spawns give four gaps. The tolerance of 0.05 allows for a spawn landing on a frame and
    // not on the exact second.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 6.0, 0.05);
    EXPECT_FALSE(manager().isInvoking(RestaurantManager::kSpawnTimer));  // the last one ends the chain
}

TEST_F(ShopLevelTest, ASingleCustomerLevelNeverShowsTheClosedSign) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 1;
    startLevel(level);
    closeBoosterPopup();
    ASSERT_TRUE(runUntilSpawned(1));
    // Eight seconds is past the six-second gap, so a second customer would have come by now. The
    // number still to come drops from 1 straight to 0, so no spawn leaves exactly one, the moment
    // at which the five-customer level shows its sign.
    driver->runFor(8);
    EXPECT_FALSE(shown("Canvas/Closed"));
    EXPECT_EQ(manager().CountCus, 1);
    EXPECT_FALSE(manager().isInvoking(RestaurantManager::kSpawnTimer));
}

TEST_F(ShopLevelTest, TimedLevelShowsTheClosedSignWhenASpawnMeetsTenSecondsLeft) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.levelType = 2;
    level.levelTime = 60;
    startLevel(level);
    closeBoosterPopup();
    ASSERT_TRUE(runUntilSpawned(1));
    EXPECT_FALSE(shown("Canvas/Closed"));
    // Stops the spawn chain so that the attempts below happen only when InitChar() is called by
    // hand. No frame runs between those calls, which keeps the clock at the value each one is
    // given.
    manager().cancelInvoke();
    GameSetting::currentTimeLevel = 11;
    manager().InitChar();
    EXPECT_FALSE(shown("Canvas/Closed"));
    // The limit is inclusive: an attempt with 11 seconds left leaves the sign hidden, one with
    // exactly 10 shows it.
    GameSetting::currentTimeLevel = 10;
    manager().InitChar();
    EXPECT_TRUE(shown("Canvas/Closed"));
    EXPECT_TRUE(manager().isInvoking(RestaurantManager::kSpawnTimer));  // timed levels keep spawning
}

TEST_F(ShopLevelTest, AllPlacesTakenRepeatsEverySecondMovingTheTemplateOn) {
    startLevel(TestCatalogue::defaultLevel());
    // The places are taken before the popup closes, so no attempt can find a free one.
    for (int i = 0; i < 4; ++i) place(i)->customerInPlace = true;
    closeBoosterPopup();
    // Stops shortly after an attempt and not right on one, so the next three seconds hold exactly
    // three attempts whatever the rounding of frames.
    driver->runFor(1.05);
    int before = manager().randomCustomerNbr;
    driver->runFor(3);
    EXPECT_EQ(manager().CountCus, 0);
    // Each failed attempt moves the template on by one and wraps after the fourth: starting from
    // 2, three attempts pass 3 and 0 and end at 1.
    EXPECT_EQ(manager().randomCustomerNbr, (before + 3) % 4);
    // With a single place free the target of the next customer is certain, and it has to come at
    // the next one-second attempt.
    place(2)->customerInPlace = false;
    ASSERT_TRUE(runUntilSpawned(1, 1.05));
    EXPECT_EQ(customers().front()->_target.get(), &place(2)->object());
}

TEST_F(ShopLevelTest, AnUnservedCustomerLeavesAfterItsPatienceAndFreesThePlaceAtOnce) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerWaitingTime = 5;
    startLevel(level);
    closeBoosterPopup();
    PlayerController* pc = firstCustomerOrdering();
    ASSERT_NE(pc, nullptr);
    // Held apart from the customer, since the place is looked at again once the customer has begun
    // to leave.
    OrderPlace* p = pc->_target->getComponent<OrderPlace>();
    EXPECT_TRUE(p->customerInPlace);
    EXPECT_TRUE(pc->_OrderBanner->activeSelf());
    // Together with the 0.2 seconds below this brackets the patience of 5: still waiting at 4.9,
    // leaving by 5.1.
    driver->runFor(4.9);
    EXPECT_FALSE(pc->hideOrderBanner);
    ASSERT_TRUE(driver->runUntil([&] { return pc->hideOrderBanner; }, 0.2));
    EXPECT_FALSE(p->customerInPlace);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 1);
    EXPECT_EQ(manager().CustomersLeftTableNbr, 1);
    // A raw pointer could not be tested after the removal. The reference turns false when its
    // customer is destroyed, and it has to be made while the customer still exists.
    eng::Ref<PlayerController> gone(pc);
    driver->runFor(6.1);
    EXPECT_FALSE(gone);  // removed six seconds after it started to leave
}

// Most arrivals draw a small order; with nothing on the belt to offer, the small-order clock still runs
// its four seconds, so a customer served at once stays until then. The others go at once.
TEST_F(ShopLevelTest, AServedCustomerInTheSmallOrderDrawStaysForItsFourSecondsWithNothingOffered) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 8;
    // Longer than the 90 seconds the loop may take, so no customer runs out of patience and
    // completeOrder() is the sole reason to leave.
    level.customerWaitingTime = 200;
    startLevel(level);
    closeBoosterPopup();
    // One served customer and its times on the test's own clock. A leftAt of -1 means that it has
    // not been seen leaving.
    struct Watched {
        eng::Ref<PlayerController> customer;
        bool drawn;  // took the small-order draw
        double arrivedAt;
        double leftAt = -1;
    };
    std::vector<Watched> watched;
    double now = 0;
    auto allLeft = [&] {
        // The size is tested first because all_of() is true for an empty list, which would end the
        // loop before anyone arrived.
        return watched.size() == 6 &&
               std::all_of(watched.begin(), watched.end(), [](const Watched& w) { return w.leftAt >= 0; });
    };
    while (now < 90 && !allLeft()) {
        driver->step();
        now += eng::Time::unscaledDeltaTime();
        for (PlayerController* c : customers()) {
            if (!c->isOrder) continue;
            auto it = std::find_if(watched.begin(), watched.end(),
                                   [&](const Watched& w) { return w.customer == c; });
            // Each customer is recorded and served once, in the first frame it is seen ordering.
            // After six, later arrivals are neither watched nor served.
            if (it == watched.end() && watched.size() < 6) {
                ASSERT_FALSE(c->smallOrderBanner->activeSelf()) << "the test shop has nothing on its belt";
                // The draw is read before completeOrder() runs, so serving the customer cannot
                // alter what is recorded.
                watched.push_back({c, !c->hideSmallOrderBanner, now});
                c->completeOrder();
            }
        }
        // Polled every frame, so leftAt is exact to one frame. A customer served in this very
        // frame can be found leaving in it too, which gives a stay of zero.
        for (Watched& w : watched)
            if (w.leftAt < 0 && w.customer && w.customer->hideOrderBannerActivated) w.leftAt = now;
    }
    ASSERT_EQ(watched.size(), 6u);
    int drawn = 0;
    for (size_t n = 0; n < watched.size(); ++n) {
        const Watched& w = watched[n];
        ASSERT_GE(w.leftAt, 0) << "customer " << n << " never left";
        const double stayed = w.leftAt - w.arrivedAt;
        if (w.drawn) {
            ++drawn;
            EXPECT_NEAR(stayed, 4.0, 0.1) << "customer " << n << " waits out the small-order clock";
        } else {
            EXPECT_LT(stayed, 0.1) << "customer " << n << " goes at once";
        }
    }
    EXPECT_GT(drawn, 0) << "most arrivals draw the small order";
}

// --- the queue: nobody stops on another's place, walkers pass behind those waiting ---

TEST_F(ShopLevelTest, ANewcomerNeverStopsOnAPlaceSomeoneStillStandsOn) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 8;
    level.customerWaitingTime = 200;
    startLevel(level);
    closeBoosterPopup();
    PlayerController* first = firstCustomerOrdering();
    ASSERT_NE(first, nullptr);
    // Noted now, because the checks below need the place after its customer has been served and
    // has moved on.
    eng::SceneObject* itsPlace = first->_target.get();
    for (int i = 0; i < 4; ++i)
        if (&place(i)->object() != itsPlace) place(i)->customerInPlace = true;  // the others are busy
    // Served, but still waiting for its small order after its coins are collected.
    first->smallOrderBanner->setActive(true);
    first->hideSmallOrderBanner = false;
    // This clock counts up towards TIME_SMALL_BANNER. Starting it at -100 keeps the customer
    // standing through the ten seconds below, until the test itself sets the clock to its limit.
    first->timeLeftSmallOrderBanner = -100;
    first->completedDishesNbr = 1;
    first->completeOrder();
    const int spawned = manager().CountCus;  // one more may have been on its way to another place
    const std::vector<PlayerController*> before = customers();
    driver->runFor(10);
    ASSERT_FALSE(itsPlace->getComponent<OrderPlace>()->customerInPlace) << "its coins were collected";
    // The place is flagged free at this point, yet no one may be sent to it: the flag alone does
    // not decide, the customer still standing there counts as well.
    EXPECT_EQ(manager().CountCus, spawned) << "nobody is sent to where it still stands";
    for (PlayerController* pc : customers()) {
        if (pc == first) continue;
        EXPECT_NE(pc->_target.get(), itsPlace);
    }

    first->timeLeftSmallOrderBanner = GameConstant::TIME_SMALL_BANNER;  // the small order runs out
    ASSERT_TRUE(runUntilSpawned(spawned + 1, 4));
    PlayerController* newcomer = nullptr;
    // Compares addresses only and never follows those in the old list, so it does not matter if a
    // customer listed there has been destroyed since.
    for (PlayerController* pc : customers())
        if (std::find(before.begin(), before.end(), pc) == before.end()) newcomer = pc;
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->_target.get(), itsPlace);
    EXPECT_GE(std::abs(first->object().position().x - itsPlace->position().x),
              PlayerController::kClearDistance)
        << "only once the first has walked off";
}

// Whenever a customer walking in or out is level with one who waits, it is drawn behind and further up.
TEST_F(ShopLevelTest, CustomersWalkingInOrOutPassBehindThoseWaiting) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 3;
    level.customerWaitingTime = 200;
    startLevel(level);
    closeBoosterPopup();
    PlayerController* first = firstCustomerOrdering();
    ASSERT_NE(first, nullptr);
    // Cleared now so that completeOrder() further down sends this customer off at once and not
    // after the four-second clock.
    first->hideSmallOrderBanner = true;
    ASSERT_TRUE(runUntilSpawned(2, 8));
    eng::Ref<PlayerController> second;
    for (PlayerController* pc : customers())
        if (pc != first) second = pc;
    ASSERT_TRUE(second);

    // `walker` passing `waiting`: every frame they overlap, the walker is behind and higher.
    int overlapping = 0;
    // Pairs a full unit or more apart in x are passed over uncounted. The callers look at the
    // count afterwards, because without any overlap the order of drawing would never have been
    // tested.
    auto check = [&](PlayerController& walker, PlayerController& waiting, const char* what) {
        if (std::abs(walker.object().position().x - waiting.object().position().x) >= 1.0f) return;
        ++overlapping;
        EXPECT_LT(walker.object().siblingIndex(), waiting.object().siblingIndex()) << what;
        EXPECT_GE(walker.object().position().y, waiting.object().position().y + 0.5f) << what;
    };
    // The frame limit ends the loop if the second customer never gets to order; the assertion
    // after it then reports that.
    for (int frame = 0; frame < 60 * 20 && !second->isOrder; ++frame) {
        driver->step();
        check(*second, *first, "walking in");
    }
    ASSERT_TRUE(second->isOrder);
    const int walkingIn = overlapping;
    EXPECT_GT(walkingIn, 0) << "the second passed the first on its way";

    // Now the second waits and the first walks out past it.
    ASSERT_LT(first->object().position().x, second->object().position().x) << "customers leave to the right";
    second->hideSmallOrderBanner = true;
    first->completedDishesNbr = 1;
    first->completeOrder();
    eng::Ref<PlayerController> leaver(first);
    for (int frame = 0; frame < 60 * 8 && leaver && second; ++frame) {
        driver->step();
        // The step just made may have removed either customer, so both references are tested again
        // before they are used.
        if (leaver && second) check(*leaver, *second, "walking out");
    }
    EXPECT_GT(overlapping, walkingIn) << "the first passed the second on its way out";
}

TEST_F(ShopLevelTest, PatienceRestartsWithEveryDishAndStandsStillWhilePaused) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerWaitingTime = 5;
    startLevel(level);
    closeBoosterPopup();
    PlayerController* pc = firstCustomerOrdering();
    ASSERT_NE(pc, nullptr);
    driver->runFor(4);
    // Despite its name this field counts the seconds already waited. Four are spent, the dish sets
    // it back to 0, the pause adds nothing, four more stay below the patience of 5, and another
    // 1.1 pass it.
    pc->_timeLeft = 0;  // a dish was served
    // Only the state is changed and game time runs on, which shows that patience depends on the
    // state and not just on the time scale.
    GameSetting::_gameState = GameState::isPause;
    driver->runFor(10);
    EXPECT_FALSE(pc->hideOrderBanner);
    GameSetting::_gameState = GameState::isPlaying;
    driver->runFor(4);
    EXPECT_FALSE(pc->hideOrderBanner);
    driver->runFor(1.1);
    EXPECT_TRUE(pc->hideOrderBanner);
}

// --- the end-of-level check ---

TEST_F(ShopLevelTest, CustomersExhaustedCollectsLyingPilesBeforeJudging) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 1;
    level.star1 = 11;  // exactly the order (10) plus the content customer's tip (1)
    startLevel(level);
    closeBoosterPopup();
    PlayerController* pc = firstCustomerOrdering();
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->dishesTotalCoins, 10);
    pc->hideSmallOrderBanner = true;  // no small order to wait out: it walks off with the last dish
    pc->completedDishesNbr = 1;
    pc->completeOrder();
    driver->step();  // pays onto the pile, walks off, and the check runs while the pile still lies
    // Had the pile been left out, the total would be 0 against a goal of 11 and the level would
    // not be won. Reaching the goal exactly is enough.
    EXPECT_EQ(GameSetting::Current_Coins, 11);
    EXPECT_EQ(GameSetting::Current_Bonus, 1);
    EXPECT_EQ(GameSetting::customersServed, 1);
    EXPECT_EQ(GameSetting::dishesServed, 1);
    EXPECT_EQ(GameSetting::_gameState, GameState::isGameWin);
    EXPECT_TRUE(shown("Canvas/GameWin"));
    driver->step();
    EXPECT_TRUE(customers().empty());  // the win screen removes every customer
}

TEST_F(ShopLevelTest, CustomersExhaustedBelowTheGoalOffersTheContinueFirst) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 1;
    level.customerWaitingTime = 2;
    // Out of reach, since the only customer leaves unserved after two seconds and nothing is
    // earned.
    level.star1 = 50;
    level.star2 = 60;
    level.star3 = 70;
    startLevel(level);
    closeBoosterPopup();
    ASSERT_TRUE(runUntilSpawned(1));
    ASSERT_TRUE(driver->runUntil([&] { return GameSetting::gameLoseType != 0; }, 20));
    EXPECT_EQ(GameSetting::gameLoseType, 1);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime"));
    // The offer declined: the check runs again and now ends in the loss screen.
    GameSetting::customerBuyTimeActivated = true;
    // With that flag set, the same shortfall ends the level and does not bring up the offer a
    // second time.
    manager().checkGameWinGameLose();
    EXPECT_EQ(GameSetting::_gameState, GameState::isGameover);
    EXPECT_TRUE(shown("Canvas/GameLose"));
}

TEST_F(ShopLevelTest, ClockOutJudgesTheCoinsOnATimedLevel) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.levelType = 2;
    level.levelTime = 3;
    startLevel(level);
    EXPECT_EQ(GameSetting::currentTimeLevel, 3);
    // Longer than the level's three seconds, so a running clock would have reached 0 by now.
    driver->runFor(5);
    EXPECT_EQ(GameSetting::currentTimeLevel, 3);  // the clock stands while the booster popup is open
    closeBoosterPopup();
    ASSERT_TRUE(driver->runUntil([&] { return GameSetting::currentTimeLevel == 0; }, 3.2));
    EXPECT_EQ(GameSetting::gameLoseType, 2);
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime"));
}

TEST_F(ShopLevelTest, BurnAndRunAwayRulesLoseTheirLevelTypes) {
    struct Case {
        int levelType;
        int burned, leftUnserved;
        int expectedLoss;  // 0: the check finds nothing
    };
    // Each rule is tried with its own count and with the other's. Type 3 loses by one burned dish
    // but not by one unserved customer, type 4 the other way round, and type 1 by neither even
    // when both counts are 1.
    const Case cases[] = {{3, 1, 0, 3}, {3, 0, 1, 0}, {4, 0, 1, 4}, {4, 1, 0, 0}, {1, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level type " + std::to_string(c.levelType));
        LevelDB level = TestCatalogue::defaultLevel();
        level.levelType = c.levelType;
        startLevel(level);
        closeBoosterPopup();
        // Set after the level has started, so that starting it cannot overwrite the counts. The
        // loss type is cleared so that the result of the previous row cannot pass for this one.
        GameSetting::gameLoseType = 0;
        GameSetting::foodBurned = c.burned;
        GameSetting::customersLeftUnserved = c.leftUnserved;
        manager().checkGameWinGameLose();
        EXPECT_EQ(GameSetting::gameLoseType, c.expectedLoss);
        EXPECT_EQ(shown("Canvas/CustomerBuyTime"), c.expectedLoss != 0);
    }
}

TEST_F(ShopLevelTest, ACustomerRunningAwayLosesANoRunLevelThroughTheCheck) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.levelType = 4;
    level.customerWaitingTime = 2;
    startLevel(level);
    closeBoosterPopup();
    // The test never calls checkGameWinGameLose() itself, so the loss found next must come from
    // the customer's own leaving.
    ASSERT_TRUE(driver->runUntil([&] { return GameSetting::customersLeftUnserved > 0; }, 20));
    EXPECT_EQ(GameSetting::gameLoseType, 4);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
}

TEST_F(ShopLevelTest, APileIsCollectedAfterThreeSecondsOrAtOnceWhenTouched) {
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    auto* pile0 = place(0)->Coins->getComponent<CoinsEffect>();
    auto* pile1 = place(1)->Coins->getComponent<CoinsEffect>();
    place(0)->customerInPlace = place(1)->customerInPlace = true;
    // The values are filled in before the piles are made active, since the three seconds count
    // from there.
    pile0->coinValue = 9;
    pile1->coinValue = 4;
    pile1->bonusValue = 1;
    pile0->object().setActive(true);
    pile1->object().setActive(true);
    driver->runFor(1);
    EXPECT_TRUE(driver->tap(pile1->object()));
    EXPECT_EQ(GameSetting::Current_Coins, 4);
    EXPECT_EQ(GameSetting::Current_Bonus, 1);
    EXPECT_EQ(GameSetting::Current_XP, 2);
    EXPECT_FALSE(place(1)->customerInPlace);
    // The tap has to end the pile's own timer as well, or it would fire later for a pile that has
    // already been collected.
    EXPECT_FALSE(pile1->isInvoking(CoinsEffect::kCollectTimer));
    // Pile 0 has now lain for 2.9 seconds and must still be there; the next 0.2 take it past
    // three. Its 9 coins join the 4 from the tapped pile to make 13.
    driver->runFor(1.9);
    EXPECT_TRUE(pile0->object().activeSelf());
    driver->runFor(0.2);
    EXPECT_FALSE(pile0->object().activeSelf());
    EXPECT_EQ(GameSetting::Current_Coins, 13);
    EXPECT_FALSE(place(0)->customerInPlace);
    driver->runFor(2);  // the sparks fly to the top bar and are gone
    EXPECT_EQ(driver->engine().find("Canvas/CoinEffect"), nullptr);
}

TEST_F(ShopLevelTest, ThePauseButtonFreezesGameTime) {
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    ASSERT_TRUE(runUntilSpawned(1));
    EXPECT_TRUE(driver->tap("Canvas/TopBar/btnPause"));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    EXPECT_TRUE(shown("Canvas/PausePopup"));
    eng::Vec3 at = customers().front()->object().position();
    // The driver counts these seconds although game time stands still. At six seconds apart, three
    // more customers would have come in a running level.
    driver->runFor(20);
    EXPECT_EQ(manager().CountCus, 1);
    EXPECT_EQ(customers().front()->object().position(), at);
}

TEST_F(ShopLevelTest, TheBackKeyPausesARunningLevelAndContinuesIt) {
    startLevel(TestCatalogue::defaultLevel());
    eng::Engine& engine = driver->engine();
    // (On the booster card the back key leads back to the map; the booster popup tests cover it.)
    closeBoosterPopup();
    eng::BackButton::press(engine);
    EXPECT_TRUE(shown("Canvas/PausePopup"));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    eng::BackButton::press(engine);  // the pause popup is on top: back continues
    driver->stepFrames(2);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

}  // namespace
