// The cooking stations of a real shop: cooking and the burn countdown, the burn penalty, the loss on a
// no-burn level, the boosters and the decor that shorten or stop the clocks, machines and portions.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "game/level/BurnWarning.h"
#include "game/level/CookingTimer.h"
#include "support/KitchenLevel.h"

namespace {

// Works on the burger item of the first pan. clock() looks its timer up again on each call and
// dereferences the result unchecked, so the item must exist in the opened shop.
class Cooking : public KitchenLevel {
  protected:
    static constexpr const char* kItem = "Canvas/Kitchen/BurgerPan1/BurgerMeat";
    CookingTimer& clock() { return *object(std::string(kItem) + "/Clock")->getComponent<CookingTimer>(); }
    // The ASSERT leaves only this helper when it fails; the calling test carries on.
    void putOnPan() { ASSERT_TRUE(tap("Canvas/Kitchen/BurgerTap")); }
};

// With a phase of t seconds, the item is cooked at t and burns at 2t. The three runs stop at t +
// 0.05, 2t - 0.15 and 2t + 0.15, so the last two sit just before and just after the burn. The two
// coins then come off the ten set at the start.
TEST_F(Cooking, AnItemLeftOnThePanBurnsAfterTheSameTimeAgainAndCostsTwoCoins) {
    startLevel(1, 1);
    pressPlay();
    GameSetting::Current_Coins = 10;
    putOnPan();
    const float t = clock()._timeNum;
    run(t + 0.05);
    EXPECT_TRUE(clock().isDone);
    EXPECT_EQ(object(kItem)->getComponent<eng::Image>()->sprite, clock().imgToReplaceWhenCooked);
    EXPECT_EQ(clock().imgClock->sprite, CookingTimer::kBurn.frame) << "the burn countdown shows";
    run(t - 0.2);
    EXPECT_TRUE(shown(kItem)) << "not yet";
    run(0.3);
    EXPECT_EQ(GameSetting::foodBurned, 1);
    EXPECT_EQ(GameSetting::Current_Coins, 8);
    EXPECT_FALSE(shown(kItem)) << "thrown away: the pan is free";
    EXPECT_TRUE(shown("Canvas/Kitchen/BurgerPan1/MinusCoin"));
    putOnPan();
    EXPECT_TRUE(shown(kItem)) << "the free pan takes the next one";
}

// While the burn countdown runs the item glows and its dial grows; the last three seconds beep once
// each under smoke (not while paused); the burn itself puffs and shows what it cost.
TEST_F(Cooking, ABurnIsImpossibleToMiss) {
    auto silent = std::make_unique<eng::SilentAudioSystem>();
    // Ownership moves to the audio system on the next line, so this plain pointer is kept to count
    // the plays. It can be used until the system is replaced at the end of the test.
    eng::SilentAudioSystem* audio = silent.get();
    eng::AudioSystem::install(std::move(silent));
    startLevel(1, 1);
    pressPlay();
    putOnPan();
    const std::string pan = "Canvas/Kitchen/BurgerPan1";
    auto& warning = *object(pan)->getComponent<BurnWarning>();
    auto beeps = [&] { return audio->playsOf("Sound/burn_warning").size(); };
    const float t = clock()._timeNum;
    ASSERT_GT(t, BurnWarning::kWarningSeconds + 0.5f)
        << "the level's cooking time leaves room for the warning";
    // Half the phase is still cooking; the next run ends 0.1 seconds after the phase, when the
    // burn countdown has begun but its last seconds have not.
    run(t * 0.5);
    EXPECT_FALSE(warning.counting()) << "still cooking";
    EXPECT_FALSE(shown(std::string(kItem) + "/BurnGlow"));
    run(t * 0.5 + 0.1);
    EXPECT_TRUE(warning.counting());
    EXPECT_TRUE(shown(std::string(kItem) + "/BurnGlow"));
    EXPECT_GE(clock().object().localScale().x, BurnWarning::kDialScale) << "the dial reads as danger";
    EXPECT_FALSE(shown(pan + "/BurnSmoke"));
    EXPECT_EQ(beeps(), 0u);

    // This brings the total to 2t - kWarningSeconds + 0.05, just inside the warning, where the
    // first beep has sounded and the second is not due yet.
    run(t - BurnWarning::kWarningSeconds - 0.05f);
    EXPECT_EQ(beeps(), 1u) << "the first of the last seconds";
    EXPECT_TRUE(shown(pan + "/BurnSmoke"));
    // A pause in the middle holds the countdown and the beeps.
    GameSetting::_gameState = GameState::isPause;
    // As long as the three seconds of warning that remain, so a countdown that ignored the pause
    // would have beeped again.
    run(3);
    EXPECT_EQ(beeps(), 1u);
    GameSetting::_gameState = GameState::isPlaying;
    // Looked up before the burn to show that the puff is idle until then.
    auto* puff = object(pan + "/BurnPuff")->getComponent<eng::ParticleBurst>();
    EXPECT_FALSE(puff->isPlaying());
    // The rest of the warning plus a little, which ends 0.15 seconds after the burn.
    run(BurnWarning::kWarningSeconds + 0.1f);
    EXPECT_EQ(beeps(), 3u) << "one beep for each of the last three seconds";
    EXPECT_EQ(GameSetting::foodBurned, 1);
    EXPECT_TRUE(puff->isPlaying()) << "the burn puffs";
    EXPECT_TRUE(shown(pan + "/MinusCoin"));
    EXPECT_EQ(object(pan + "/MinusCoin/Value")->getComponent<eng::Text>()->text, "-2");
    run(0.1);
    EXPECT_FALSE(warning.counting());
    EXPECT_FALSE(shown(pan + "/BurnSmoke"));
    EXPECT_FLOAT_EQ(clock().object().localScale().x, 1.0f) << "the dial is back to its size";
    // Takes the silent system out so that later tests do not play into it; audio must not be used
    // after this.
    eng::AudioSystem::install(nullptr);
}

// The marker's resting place is read before any burn. If each rise began where the last one
// stopped, the third would start two rises too high.
TEST_F(Cooking, TheBurnCostRisesFromTheStationEveryTime) {
    startLevel(1, 1);
    pressPlay();
    const std::string marker = "Canvas/Kitchen/BurgerPan1/MinusCoin";
    const eng::Vec3 rest = object(marker)->localPosition();
    for (int burn = 1; burn <= 2; ++burn) {
        putOnPan();
        run(2 * clock()._timeNum + 0.05);
        ASSERT_EQ(GameSetting::foodBurned, burn);
        // Lets the rise of the marker finish before the next burn, so that each one starts from a
        // completed animation.
        run(CookingTimer::kMinusCoinSeconds + 0.1);
    }
    putOnPan();
    // Stops just 0.02 seconds after the burn, while the marker has hardly moved; a longer run
    // would take it outside the 0.1 tolerance.
    run(2 * clock()._timeNum + 0.02);
    EXPECT_NEAR(object(marker)->localPosition().y, rest.y, 0.1f)
        << "the third burn starts where the first did";
}

TEST_F(Cooking, ABurnOnANoBurnLevelLosesIt) {
    // The callback changes the level's data before play starts, turning this level into a no-burn
    // one. The same number comes back below as the reason for losing.
    startLevel(1, 5, [](LevelDB& l) { l.levelType = 3; });
    pressPlay();
    putOnPan();
    run(2 * clock()._timeNum + 0.1);
    EXPECT_EQ(GameSetting::gameLoseType, 3);
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime")) << "the continue offer";
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
}

// Going on after a burn on a no-burn level: whatever was still cooking is ready at once, can be moved
// onto a plate, and burns no more.
TEST_F(Cooking, AfterABurnContinueWhatWasStillCookingIsReadyAndMovable) {
    // This kitchen level provides the second pan, and the gems stored next are there to pay for
    // the continue offer.
    setKitchenLevel(2);
    prefs().setInt("GlobalGems", 10);
    startLevel(1, 5, [](LevelDB& l) { l.levelType = 3; });
    pressPlay();
    const std::string second = "Canvas/Kitchen/BurgerPan2/BurgerMeat";
    putOnPan();
    const float t = clock()._timeNum;
    // The first item is halfway through its burn countdown when the second goes on. When the first
    // burns at 2t, the second has cooked for about 0.5t of its t, so the level is lost with one
    // item still unfinished.
    run(1.5 * t);
    putOnPan();
    ASSERT_TRUE(shown(second)) << "the second pan took it";
    auto* cooking = object(second + "/Clock")->getComponent<CookingTimer>();
    run(0.5 * t + 0.1);
    ASSERT_EQ(GameSetting::gameLoseType, 3) << "the first one burned";
    ASSERT_FALSE(cooking->isDone) << "the second is still cooking";
    ASSERT_TRUE(tap("Canvas/CustomerBuyTime/Card/BuyTime"));

    EXPECT_TRUE(cooking->isDone);
    EXPECT_FALSE(shown(second + "/Clock"));
    EXPECT_EQ(object(second)->getComponent<eng::Image>()->sprite, cooking->imgToReplaceWhenCooked)
        << "it looks cooked";
    // Longer than cooking and burning together (2t), so a countdown still running on the second
    // item would show up as a burn. The zero below also means that the burn that lost the level is
    // not left in the count.
    run(3 * t);
    EXPECT_EQ(GameSetting::foodBurned, 0);
    // The bun has to be laid first, since the cooked item needs a plate to move to.
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerBunTap"));
    ASSERT_TRUE(tap(second));
    EXPECT_FALSE(shown(second)) << "moved onto the plate: the pan is free";
}

TEST_F(Cooking, WithTheNoBurnBoosterAReadyItemWaitsForEver) {
    startLevel(1, 5);
    pressPlay();
    // Switched on before the item goes on the pan, so that the station starts with the booster
    // active.
    GameSetting::burnBoostActive = true;
    putOnPan();
    EXPECT_TRUE(shown("Canvas/Kitchen/BurgerPan1/noBurn"));
    // Twice the time in which an item would normally be cooked and burnt.
    run(clock()._timeNum * 4);
    EXPECT_TRUE(shown(kItem));
    EXPECT_EQ(GameSetting::foodBurned, 0);
    EXPECT_FALSE(shown(std::string(kItem) + "/Clock"));
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerBunTap"));
    ASSERT_TRUE(tap(kItem));
    EXPECT_FALSE(shown("Canvas/Kitchen/BurgerPan1/noBurn")) << "the marker goes with the item";
}

TEST_F(Cooking, NothingCooksWhileTheLevelIsPaused) {
    startLevel(1, 1);
    pressPlay();
    putOnPan();
    run(1);
    const float cooked = clock()._timeCook;
    GameSetting::_gameState = GameState::isPause;
    // Without the pause this would be enough to finish the item and burn it: the Plain case below
    // has a phase of 5 seconds, so both phases take 10.
    run(10);
    EXPECT_FLOAT_EQ(clock()._timeCook, cooked);
    GameSetting::_gameState = GameState::isPlaying;
    run(1);
    EXPECT_GT(clock()._timeCook, cooked);
}

// Phase length T = base - Tables decor - fast-cook booster, each reduction applied once per station.
struct PhaseCase {
    const char* name;
    // Stored as the "Tables_1" preference before the level starts; 0 means that the decor shortens
    // nothing.
    int tablesLevel;
    bool fastCook;
    float expected;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

// Cooking is already a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second fixture base.
class CookingPhase : public Cooking, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(CookingPhase, LastsTheSameEveryTimeTheStationIsUsed) {
    prefs().setInt("Tables_1", GetParam().tablesLevel);
    startLevel(1, 1);
    pressPlay();
    GameSetting::fastCookBoostActive = GetParam().fastCook;
    // Two buns, one for each cooked item, so that the pan can be emptied after both uses.
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerBunTap"));
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerBunTap"));
    // The second use shows that the reduction is not taken off again: with the fast-cook booster
    // the phase must stay at 4 seconds and not fall to 3.
    for (int use = 0; use < 2; ++use) {
        putOnPan();
        EXPECT_FLOAT_EQ(clock()._timeNum, GetParam().expected) << "use " << use;
        if (GetParam().fastCook) {
            EXPECT_EQ(clock().imgClock->sprite, CookingTimer::kFastCook.frame);
        }
        // Just past cooked and well before the burn, so the item can still be moved and the next
        // one lands on the same pan.
        run(GetParam().expected + 0.05);
        ASSERT_TRUE(clock().isDone);
        ASSERT_TRUE(tap(kItem));
    }
}

// From a base of 5 seconds, Tables level 2 takes off 1 and the booster takes off 1. With level 3
// and the booster together, 5 - 1.5 - 1 leaves 2.5.
INSTANTIATE_TEST_SUITE_P(Reductions, CookingPhase,
                         ::testing::Values(PhaseCase{"Plain", 0, false, 5.0f},
                                           PhaseCase{"TablesLevel2", 2, false, 4.0f},
                                           PhaseCase{"FastCook", 0, true, 4.0f},
                                           PhaseCase{"Both", 3, true, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One tap starts the machine, and when its clock runs out all three portions appear together.
// While portions remain, another tap still lands but starts no new clock.
TEST_F(Cooking, TheLotionMachineFillsEveryPortionOnceTheyAreAllGone) {
    setKitchenLevel(3);
    startLevel(2, 2);
    pressPlay();
    const std::string portion = "Canvas/DishesContainer/DishesRight/SmallSoup";
    ASSERT_TRUE(tap("Canvas/Kitchen/SoupTap"));
    EXPECT_TRUE(shown("Canvas/Kitchen/SoupTap/Clock"));
    run(6.1);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(shown(portion + std::to_string(i))) << i;
    EXPECT_FALSE(shown("Canvas/Kitchen/SoupTap/Clock"));
    ASSERT_TRUE(tap("Canvas/Kitchen/SoupTap"));
    EXPECT_FALSE(shown("Canvas/Kitchen/SoupTap/Clock")) << "portions are still there";
    // The portion is a dish like any other plate, so its binding to the catalogue can be read from
    // it.
    TappableDish& lotion = plate(portion + "1");
    ASSERT_NE(lotion.dish, nullptr);
    EXPECT_EQ(lotion.dish->DishName, "SoupDish");
    EXPECT_EQ(lotion.levelNumber, 4) << "bound to the last stage named after it";
}

// Uses two jewels: the first has finished by the time a customer has arrived, while the second is
// tapped right after its clock starts. The tap lands both times, so it is the customer's count of
// completed dishes that tells whether the jewel was served.
TEST_F(Cooking, AJewelCanBeServedOnlyWhenItsClockIsDone) {
    startLevel(1, 1);
    pressPlay();
    ASSERT_TRUE(tap("Canvas/Kitchen/JewelleryTap"));
    auto waiting = waitForCustomers(1);
    ASSERT_GE(waiting.size(), 1u);
    forceOrder(*waiting[0], {{"Jewellery", 1, 0}});
    auto* clock = object("Canvas/DishesContainer/DishesRight/Jewellery1/Clock")->getComponent<CookingTimer>();
    EXPECT_TRUE(clock->isDone) << "the customer took longer to walk in than the stand";
    ASSERT_TRUE(tap("Canvas/Kitchen/JewelleryTap"));
    // Sets the same single-jewel order again just before the tap, so that a refusal comes from the
    // clock and not from a missing order.
    forceOrder(*waiting[0], {{"Jewellery", 1, 0}});
    ASSERT_TRUE(tap("Canvas/DishesContainer/DishesRight/Jewellery2"));
    EXPECT_EQ(waiting[0]->completedDishesNbr, 0) << "still in its case";
    // Enough for the second jewel's clock to run out; the same tap then serves it.
    run(3.1);
    ASSERT_TRUE(tap("Canvas/DishesContainer/DishesRight/Jewellery2"));
    EXPECT_EQ(waiting[0]->completedDishesNbr, 1);
}

}  // namespace
