// The continue offer after a first loss: what each kind of loss gets back, the gem and video prices,
// the two-hour video allowance, and the loss screen after a refusal or a second loss.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/flow/CustomerBuyTime.h"
#include "game/flow/GameLost.h"
#include "game/level/CountTimeOrder.h"
#include "game/progress/GlobalFunctions.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

// Runs real levels in a headless driver, brings them to a loss and then presses the controls of
// the offer card. A loss comes about either by setting GameSetting::gameLoseType and calling the
// controller's popup method, or by letting customers or seconds run out in simulated time. The
// outcome is read back from the GameSetting statics, the top bar, the stored gem balance and which
// canvas objects are shown. Those statics outlive a level, so helpers and loops set the loss type,
// gems or counters again before relying on them. The order is to start the level, close the
// booster popup, cause the loss and then tap.
class CustomerBuyTimeTest : public LevelFlowFixture {
  protected:
    // The lookup is dereferenced without a check, so a level scene must be loaded. It has to find
    // the offer even after a continue has closed it, because the double-press test calls the
    // handler at that point.
    CustomerBuyTime& offer() {
        return *driver->engine()
                    .activeScene()
                    .find("Canvas/CustomerBuyTime", true)
                    ->getComponent<CustomerBuyTime>();
    }
    // A fraction from 0 to 1: customers still to come over CUS_NUM on counted levels, seconds left
    // over the level's length on timed ones.
    float barFill() { return GameTopBar::instance->imgTimeProccess->fillAmount(); }

    // A level counts as timed here through levelTime, while levelType picks the kind of loss under
    // test. That is why types 3 and 4 can be built both with and without a clock.
    static LevelDB timedLevel(int type = 2, int seconds = 60) {
        LevelDB l = TestCatalogue::defaultLevel();
        l.levelType = type;
        l.levelTime = seconds;
        return l;
    }
    // Starts the level, lets play begin and makes the controller meet a loss of this type.
    void loseWith(int type, const LevelDB& level) {
        // The reason is written after the level has started and before the popup opens, since the
        // offer decides what to give back from it. The closing ASSERT leaves just this helper, so
        // a failed one marks the test as failed but the caller still runs on.
        startLevel(level);
        closeBoosterPopup();
        GameSetting::gameLoseType = type;
        manager().showGameLosePopup();
        driver->step();
        ASSERT_TRUE(shown("Canvas/CustomerBuyTime"));
    }
    // A one-customer level whose customer walks out: the customers run out below the goal.
    void runOutOfCustomers() {
        LevelDB level = TestCatalogue::defaultLevel();
        level.customerNbr = 1;
        level.customerWaitingTime = 2;
        // Nobody is served, so the coins stay below 50 and the level cannot be won before its one
        // customer leaves.
        level.star1 = 50;
        GameSetting::gameLoseType = 0;  // level load leaves the last loss's reason
        startLevel(level);
        closeBoosterPopup();
        // A leftover 1 from an earlier loss would end this wait on its first check, before any
        // customer had come, hence the reset above. The limit is 20 simulated seconds against a
        // patience of 2.
        ASSERT_TRUE(driver->runUntil([] { return GameSetting::gameLoseType == 1; }, 20));
        ASSERT_TRUE(shown("Canvas/CustomerBuyTime"));
    }
    // True means that the tap reached the control, not that the purchase went through: with nine
    // gems it is still true although nothing is paid.
    bool tapGems() { return driver->tap("Canvas/CustomerBuyTime/Card/BuyTime"); }
    bool tapVideo() { return driver->tap("Canvas/CustomerBuyTime/Card/WatchVideo"); }
    bool tapGiveUp() { return driver->tap("Canvas/CustomerBuyTime/Card/btnClose"); }
};

TEST_F(CustomerBuyTimeTest, TheOfferShowsTheGoalThePriceAndTheVideo) {
    LevelDB level = TestCatalogue::defaultLevel();
    struct Case {
        int coins;
        const char* goal;
    };
    // The default level asks for 10, 20 and 30 coins. The goal shown is the first of these that
    // the coins do not exceed, so 7 aims at 10 and exactly 20 still reads 20/20. Past the last one
    // it stays at 30, and a negative balance reads as 0.
    const Case cases[] = {{-4, "0/10"}, {7, "7/10"}, {20, "20/20"}, {31, "31/30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        startLevel(level);
        closeBoosterPopup();
        GameSetting::Current_Coins = c.coins;
        GameSetting::gameLoseType = 1;
        manager().showGameLosePopup();
        // No frame is stepped after the popup call, so the card has to be filled in before that
        // call returns.
        EXPECT_EQ(offer().Goal->text, c.goal);
        // The negative balance is raised in the game state itself, not just in the text.
        EXPECT_GE(GameSetting::Current_Coins, 0);
        EXPECT_EQ(offer().BuyTime->find("CustomerCostGems")->getComponent<eng::Text>()->text, "10");
        EXPECT_TRUE(shown("Canvas/CustomerBuyTime/Card/WatchVideo"));
        EXPECT_FALSE(shown("Canvas/CustomerBuyTime/Card/LoseGame"));
        EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    }
}

TEST_F(CustomerBuyTimeTest, RanOutOfCustomersContinuesWithTwoMore) {
    prefs().setInt("GlobalGems", 12);
    runOutOfCustomers();
    EXPECT_EQ(GameTopBar::instance->countCustomer, 0);
    ASSERT_TRUE(tapGems());
    EXPECT_EQ(GlobalFunctions::GetGems(), 2);
    // The level began with one customer and this kind of loss adds two: 1 + 2 = 3.
    EXPECT_EQ(GameSetting::CUS_NUM, 3);
    EXPECT_TRUE(GameSetting::customerBuyTimeActivated);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    EXPECT_FALSE(shown("Canvas/CustomerBuyTime"));
    // The spawn chain starts again at once and brings both extra customers.
    EXPECT_EQ(manager().CountCus, 2);
    // Of the three customers, one has walked out and one has just been spawned, which leaves one
    // to come and a bar at a third.
    EXPECT_EQ(GameTopBar::instance->countCustomer, 1);
    EXPECT_FLOAT_EQ(barFill(), 1.0f / 3.0f);
    EXPECT_TRUE(runUntilSpawned(3, 7));
}

// The level lasts 3 seconds, so the 30 given back exceed its whole length. The bar must then read
// full, not 30 / 3 = 10.
TEST_F(CustomerBuyTimeTest, ClockOutContinuesWithThirtySecondsAndTheClockTicksAgain) {
    prefs().setInt("GlobalGems", 12);
    startLevel(timedLevel(2, 3));
    closeBoosterPopup();
    ASSERT_TRUE(driver->runUntil([] { return GameSetting::gameLoseType == 2; }, 4));
    ASSERT_TRUE(shown("Canvas/CustomerBuyTime"));
    driver->runFor(2);
    EXPECT_EQ(GameSetting::currentTimeLevel, 0) << "the clock stands while the offer is open";
    ASSERT_TRUE(tapGems());
    EXPECT_EQ(GlobalFunctions::GetGems(), 2);
    // The restarted clock's first tick comes while the level is still paused, so all 30 seconds count.
    EXPECT_FLOAT_EQ(barFill(), 1.0f);
    EXPECT_EQ(GameSetting::currentTimeLevel, 30);
    // The extra 0.05 seconds put the third tick clearly inside the run without reaching a fourth:
    // 30 - 3 = 27.
    driver->runFor(3.05);
    EXPECT_EQ(GameSetting::currentTimeLevel, 27);
}

// Here the level decides the grant, not the loss: types 3 and 4 both give 30 seconds when there is
// a clock and one customer when there is none.
TEST_F(CustomerBuyTimeTest, ABurnOrARunawayGivesTimeOnTimedLevelsAndACustomerOnCountedOnes) {
    struct Case {
        int type;
        bool timed;
    };
    const Case cases[] = {{3, true}, {3, false}, {4, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("loss type " + std::to_string(c.type) + (c.timed ? " timed" : " counted"));
        // Exactly one price, refilled for each case, so a balance of 0 afterwards proves a single
        // payment.
        prefs().setInt("GlobalGems", 10);
        LevelDB level = c.timed ? timedLevel(c.type, 60) : TestCatalogue::defaultLevel();
        level.levelType = c.type;
        loseWith(c.type, level);
        // With 20 seconds on the clock the continue makes 50 of 60, so the bar is expected at
        // about 0.83. Starting near 60 would push it past full and hide a wrong sum.
        if (c.timed) GameSetting::currentTimeLevel = 20;
        // The counter behind the loss is set by hand because loseWith skips the event itself. The
        // continue has to clear it, or the next win-or-lose check would find the same loss again.
        GameSetting::foodBurned = c.type == 3 ? 1 : 0;
        GameSetting::customersLeftUnserved = c.type == 4 ? 1 : 0;
        const int clockBefore = GameSetting::currentTimeLevel;
        const int customersBefore = GameSetting::CUS_NUM;
        ASSERT_TRUE(tapGems());
        EXPECT_EQ(GlobalFunctions::GetGems(), 0);
        if (c.timed) {
            EXPECT_EQ(GameSetting::currentTimeLevel, clockBefore + 30);
            EXPECT_FLOAT_EQ(barFill(), static_cast<float>(clockBefore + 30) / 60.0f);
            EXPECT_EQ(GameSetting::CUS_NUM, customersBefore);
        } else {
            EXPECT_EQ(GameSetting::CUS_NUM, customersBefore + 1);
            // The added customer changes both the number still to come and the total, so the fill
            // is worked out from the values after the tap.
            EXPECT_FLOAT_EQ(barFill(), static_cast<float>(GameTopBar::instance->countCustomer) /
                                           static_cast<float>(GameSetting::CUS_NUM));
        }
        EXPECT_EQ(GameSetting::foodBurned, 0);
        EXPECT_EQ(GameSetting::customersLeftUnserved, 0);
        EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    }
}

TEST_F(CustomerBuyTimeTest, ABurnContinueStopsEveryStationClock) {
    prefs().setInt("GlobalGems", 10);
    LevelDB level = TestCatalogue::defaultLevel();
    level.levelType = 3;
    startLevel(level);
    closeBoosterPopup();
    // A hand-built station: food tagged CookedItem under a pan, with a child named Clock. The
    // continue must hide that child and leave the food itself active.
    eng::SceneObject* pan = driver->engine().create("Pan", find("Canvas"));
    eng::SceneObject* cooking = driver->engine().create("Cooking", pan);
    cooking->setTag("CookedItem");
    eng::SceneObject* clock = driver->engine().create("Clock", cooking);
    GameSetting::foodBurned = 1;
    // Goes through the controller's own check instead of opening the popup directly, so it also
    // proves that one burnt dish on a level of type 3 gives loss type 3.
    manager().checkGameWinGameLose();
    ASSERT_EQ(GameSetting::gameLoseType, 3);
    ASSERT_TRUE(tapGems());
    EXPECT_FALSE(clock->activeSelf());
    EXPECT_TRUE(cooking->activeSelf());
}

TEST_F(CustomerBuyTimeTest, ARunawayContinueRestartsThePatienceOfEveryoneWaiting) {
    prefs().setInt("GlobalGems", 10);
    LevelDB level = TestCatalogue::defaultLevel();
    level.levelType = 4;
    level.customerWaitingTime = 8;
    startLevel(level);
    closeBoosterPopup();
    PlayerController* pc = firstCustomerOrdering();
    ASSERT_NE(pc, nullptr);
    driver->runFor(5);
    // Despite its name, _timeLeft grows with the wait: after 5 of the 8 seconds it is above 4.5,
    // and a restart puts it back to 0.
    ASSERT_GT(pc->_timeLeft, 4.5f);
    GameSetting::customersLeftUnserved = 1;  // someone else walked out
    manager().checkGameWinGameLose();
    ASSERT_TRUE(shown("Canvas/CustomerBuyTime"));
    ASSERT_TRUE(tapGems());
    EXPECT_EQ(pc->_timeLeft, 0.f);
    // The order banner keeps a countdown of its own, so it must be told to restart along with the
    // customer's timer.
    EXPECT_TRUE(pc->_OrderBanner->getComponent<CountTimeOrder>()->ResetTime);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 0);
    // A whole wait again: still there after what was left of the old one, gone after the new one
    // (walking out then loses the level for good, and the loss screen removes every customer).
    eng::Ref<PlayerController> customer(pc);
    driver->runFor(7.5);
    ASSERT_TRUE(customer);
    EXPECT_FALSE(customer->hideOrderBanner);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 0);
    // This makes 8.2 seconds since the continue, just over the full patience of 8. The old wait
    // had about 3 seconds left, so a customer still there at 7.5 shows that the restart worked.
    driver->runFor(0.7);
    // The customer may already be destroyed, in which case the reference tests false, or may still
    // exist with its banner hidden. Either one counts as having left.
    EXPECT_TRUE(!customer || customer->hideOrderBanner);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 1);
}

TEST_F(CustomerBuyTimeTest, ASecondLossGoesStraightToTheLossScreen) {
    prefs().setInt("GlobalGems", 12);
    startLevel(timedLevel(2, 3));
    closeBoosterPopup();
    ASSERT_TRUE(driver->runUntil([] { return GameSetting::gameLoseType == 2; }, 4));
    ASSERT_TRUE(tapGems());
    // The continue gave 30 seconds, so a limit of 31 leaves one to spare.
    ASSERT_TRUE(driver->runUntil([] { return GameSetting::currentTimeLevel == 0; }, 31));
    driver->step();
    EXPECT_FALSE(shown("Canvas/CustomerBuyTime"));
    EXPECT_TRUE(shown("Canvas/GameLose"));
    EXPECT_EQ(GameSetting::_gameState, GameState::isGameover);
    // 12 - 10 = 2 from the first continue; the second loss takes nothing.
    EXPECT_EQ(GlobalFunctions::GetGems(), 2);
}

TEST_F(CustomerBuyTimeTest, NineGemsAreNotEnough) {
    prefs().setInt("GlobalGems", 9);
    loseWith(2, timedLevel());
    ASSERT_TRUE(tapGems());
    EXPECT_EQ(GlobalFunctions::GetGems(), 9);
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime"));
    // The flag must stay false after a refused payment, because it marks the offer as used up and
    // the player can still choose another way out.
    EXPECT_FALSE(GameSetting::customerBuyTimeActivated);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
}

TEST_F(CustomerBuyTimeTest, TwoQuickGemPressesPayOnce) {
    // Enough for two purchases, so a balance of 15 shows that the second press was refused for
    // being a repeat and not for lack of gems.
    prefs().setInt("GlobalGems", 25);
    loseWith(2, timedLevel());
    const int clock = GameSetting::currentTimeLevel;
    ASSERT_TRUE(tapGems());
    // The result is ignored on purpose: the first press may already have closed the card, leaving
    // nothing to tap.
    tapGems();
    offer().BuyGemAndContinue();  // even a press that reaches the handler directly
    EXPECT_EQ(GlobalFunctions::GetGems(), 15);
    EXPECT_EQ(GameSetting::currentTimeLevel, clock + 30);
}

TEST_F(CustomerBuyTimeTest, AWatchedVideoContinuesAndIsCountedAtTheRequest) {
    loseWith(2, timedLevel());
    const int clock = GameSetting::currentTimeLevel;
    ASSERT_TRUE(tapVideo());
    // Counted before the advertisement has answered, so a video that is later skipped or fails
    // uses up the allowance too.
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(), 1);
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime")) << "the answer comes a frame later";
    driver->step();
    EXPECT_EQ(ads().requests, (std::vector<std::string>{"rewardedVideo"}));
    EXPECT_TRUE(eng::log::contains("Video completed - Offer a reward to the player"));
    EXPECT_FALSE(shown("Canvas/CustomerBuyTime"));
    EXPECT_EQ(GameSetting::currentTimeLevel, clock + 30);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
}

TEST_F(CustomerBuyTimeTest, ASkippedOrFailedVideoLeavesTheOfferOpenAndUsesTheAllowance) {
    struct Case {
        eng::AdResult result;
        const char* logged;
    };
    const Case cases[] = {{eng::AdResult::Skipped, "Video was skipped - Do NOT reward the player"},
                          {eng::AdResult::Failed, "Video failed to show"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Gives the allowance back, since the previous case has just used it. The request list is
        // cleared for the same reason, as its size is compared with 1 below.
        prefs().deleteKey("CustomerBuyTimeVideo");
        ads().requests.clear();
        ads().script = {c.result};
        loseWith(2, timedLevel());
        ASSERT_TRUE(tapVideo());
        driver->step();
        EXPECT_TRUE(eng::log::contains(c.logged));
        EXPECT_TRUE(shown("Canvas/CustomerBuyTime"));
        EXPECT_FALSE(GameSetting::customerBuyTimeActivated);
        // The answer is not checked because the video button may be gone by now. What matters is
        // that no second request goes out.
        tapVideo();
        driver->step();
        EXPECT_EQ(ads().requests.size(), 1u) << "no second video within the allowance";
        EXPECT_TRUE(shown("Canvas/CustomerBuyTime"));
    }
}

TEST_F(CustomerBuyTimeTest, TheVideoComesBackTwoHoursAfterTheLastOne) {
    driver->clock().set(eng::SystemTime{std::chrono::hours(24 * 20000 + 10)});  // 10:00
    // Must come after the clock is set, because the two hours are measured from the moment of this
    // call.
    GlobalFunctions::AddCustomerBuyTimeVideo(1);
    struct Case {
        std::chrono::minutes after;
        bool video;
    };
    // The cases stand a minute either side of the 120-minute limit, which leaves room for the
    // frames that loseWith runs before the card is read.
    const Case cases[] = {{std::chrono::minutes(60), false},
                          {std::chrono::minutes(119), false},
                          {std::chrono::minutes(121), true}};
    const eng::SystemTime requested = driver->clock().now();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.after.count()) + " minutes later");
        // Set from the fixed request time and not advanced, so time spent playing one case does
        // not add up into the next.
        driver->clock().set(requested + c.after);
        loseWith(2, timedLevel());
        EXPECT_EQ(shown("Canvas/CustomerBuyTime/Card/WatchVideo"), c.video);
        EXPECT_EQ(shown("Canvas/CustomerBuyTime/Card/LoseGame"), !c.video);
    }
}

// A gameplay tap landing on a give-up control just as the offer opens gives nothing up.
TEST_F(CustomerBuyTimeTest, ATapAsTheOfferPopsInDoesNotGiveUp) {
    runOutOfCustomers();
    eng::SceneObject* giveUp = find("Canvas/CustomerBuyTime/Card/btnClose");
    ASSERT_NE(giveUp, nullptr);
    // The tap is sent to a screen position, not to a named control, as a finger still busy with
    // the kitchen would do it.
    const eng::Vec2 at{giveUp->position().x, giveUp->position().y};
    driver->tapAt(at);
    EXPECT_FALSE(GameSetting::customerBuyTimeActivated);
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime"));
    // Longer than the short spell after opening in which taps are ignored, so the same tap at the
    // same place now counts.
    driver->runFor(0.35);
    driver->tapAt(at);
    EXPECT_TRUE(GameSetting::customerBuyTimeActivated) << "a deliberate tap gives up";
    EXPECT_TRUE(shown("Canvas/GameLose"));
}

TEST_F(CustomerBuyTimeTest, GivingUpOpensTheLossScreenWithTheRunFigures) {
    for (const char* control : {"btnClose", "LoseGame"}) {
        SCOPED_TRACE(control);
        prefs().setInt("CustomerBuyTimeVideo", 1);  // shows the give-up button
        // Adding 0 keeps the count at 1 but goes through the call that the two-hour test uses to
        // start the wait, so the video is held back and LoseGame is shown.
        GlobalFunctions::AddCustomerBuyTimeVideo(0);
        runOutOfCustomers();
        // The figures are written after the loss and before the tap, because the loss screen takes
        // them over when it opens. The -4 must appear there as 0.
        GameSetting::Current_Coins = -4;  // burn penalties
        GameSetting::Current_XP = 12;
        GameSetting::customersServed = 3;
        GameSetting::Current_Bonus = 2;
        ASSERT_TRUE(driver->tap(std::string("Canvas/CustomerBuyTime/Card/") + control));
        // Giving up sets the same flag as a paid continue, so the flag means that the offer has
        // been answered, not that play went on.
        EXPECT_TRUE(GameSetting::customerBuyTimeActivated);
        EXPECT_FALSE(shown("Canvas/CustomerBuyTime"));
        ASSERT_TRUE(shown("Canvas/GameLose"));
        // Gives the newly opened loss screen a frame to fill in its texts before they are read.
        driver->step();
        GameLost* lost = GameLost::instance.get();
        ASSERT_NE(lost, nullptr);
        EXPECT_EQ(lost->txtCoins->text, "0");
        EXPECT_EQ(lost->txtGems->text, "0");
        EXPECT_EQ(lost->txtXP->text, "12");
        EXPECT_EQ(lost->clientServed->text, "3");
        EXPECT_EQ(lost->coinTips->text, "2");
        EXPECT_EQ(GameSetting::_gameState, GameState::isGameover);
    }
}

}  // namespace
