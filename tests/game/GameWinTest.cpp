// The win screen on a real shop level: the star routine, the payments of first wins and replays,
// double coins for a video, the way on after each kind of level, and presses that must act once.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/os/AddressOpener.h"
#include "game/data/GameConstant.h"
#include "game/flow/GameWin.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "support/CaseName.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

// Most tests bring up the win screen with winWith, or by setting the run's figures and calling
// showGameWinPopup, and then press its buttons by path. Payments are read back from the
// preferences through GlobalFunctions and LevelsSet, and these belong to the shop and level
// currently selected there.
class GameWinTest : public LevelFlowFixture {
  protected:
    GameWin& win() { return *find("Canvas/GameWin")->getComponent<GameWin>(); }
    bool starShown(int i) { return win().Star[static_cast<size_t>(i)]->activeSelf(); }
    // Adds the three flags as numbers, so it counts visible stars without checking that they
    // appear in order.
    int starsShown() { return starShown(0) + starShown(1) + starShown(2); }
    bool tapNext() { return driver->tap("Canvas/GameWin/Card/btnNext"); }
    bool tapDouble() { return driver->tap("Canvas/GameWin/Card/DoubleCoinsBtn"); }
    // Seven numbers in a fixed order: a leading 1, then stars, coins, experience, gems, customers
    // and dishes. The vector is empty while the level has no record.
    std::vector<int32_t> record() { return LevelsSet::getCurrentLevelRestaurantArray(); }
    // Call it after the level has started, because loading a level sets these three back to zero.
    void runFigures(int xp, int customers, int dishes) {
        GameSetting::Current_XP = xp;
        GameSetting::customersServed = customers;
        GameSetting::dishesServed = dishes;
    }
};

// --- the star routine ---

TEST_F(GameWinTest, StarsAndGemsFollowTheCoinsAndPopInOneAfterAnother) {
    struct Row {
        int coins;
        int stars;     // Current_Stars after the first step (0: left as it was)
        int gems;      // of a level paying 3 for three stars
        int shown[3];  // stars on screen at once, after 0.55 s, after 1.6 s
    };
    // Thresholds 10 / 20 / 30.
    const Row rows[] = {{45, 3, 3, {1, 2, 3}}, {30, 3, 3, {1, 2, 3}}, {29, 2, 2, {1, 2, 2}},
                        {20, 2, 2, {1, 2, 2}}, {19, 1, 1, {1, 1, 1}}, {10, 1, 1, {1, 1, 1}},
                        {9, 0, 3, {0, 0, 0}}};
    for (const Row& r : rows) {
        SCOPED_TRACE("coins " + std::to_string(r.coins));
        // Seven is no possible star count, so finding it afterwards proves that nothing wrote the
        // field.
        const int untouched = 7;  // level load leaves the star count alone
        GameSetting::Current_Stars = untouched;
        winWith(r.coins);
        EXPECT_EQ(GameSetting::Current_Stars, r.stars > 0 ? r.stars : untouched);
        EXPECT_EQ(GameSetting::Current_Gems, r.gems);
        EXPECT_EQ(win().txtGems->text, std::to_string(r.gems));
        EXPECT_EQ(starsShown(), r.shown[0]);
        // The waits add up to 0.45, 0.55, 1.45 and 1.6 s, just before and just after the second
        // star at half a second and the third a second later.
        driver->runFor(0.45);
        EXPECT_EQ(starsShown(), r.shown[0]) << "the second star waits half a second";
        driver->runFor(0.1);
        EXPECT_EQ(starsShown(), r.shown[1]);
        driver->runFor(0.9);
        EXPECT_EQ(starsShown(), r.shown[1]) << "the third star waits a second more";
        driver->runFor(0.15);
        EXPECT_EQ(starsShown(), r.shown[2]);
    }
}

TEST_F(GameWinTest, TheScreenShowsTheRunAndTheWallet) {
    prefs().setInt("GlobalCoins", 123456);
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    GameSetting::Current_Coins = 25;
    // The bonus is shown on its own as tips; the coins of the run stay at 25 and do not have it
    // added.
    GameSetting::Current_Bonus = 4;
    runFigures(70, 6, 9);
    manager().showGameWinPopup();
    driver->step();
    EXPECT_EQ(win().txtCoins->text, "25");
    EXPECT_EQ(win().coinsLevel->text, "25");
    EXPECT_EQ(win().txtXP->text, "70");
    EXPECT_EQ(win().clientServed->text, "6");
    EXPECT_EQ(win().coinTips->text, "4");
    // The wallet is shortened to thousands here, while the amounts of the run are shown in full.
    EXPECT_EQ(win().coinsGlobal->text, "123K");
    EXPECT_TRUE(shown("Canvas/GameWin/Card/DoubleCoinsBtn"));
    EXPECT_FALSE(prefs().hasKey(PreferenceKeys::levelRecord(1, 1))) << "nothing is stored before next";
}

// --- payments ---

TEST_F(GameWinTest, AFirstWinStoresTheRecordAndPaysEverything) {
    prefs().setInt("GlobalGems", 5);
    startLevel(TestCatalogue::defaultLevel(), 1, 3);
    closeBoosterPopup();
    GameSetting::Current_Coins = 25;  // two stars on a three-gem level: 2 gems
    runFigures(40, 4, 6);
    manager().showGameWinPopup();
    driver->step();
    ASSERT_TRUE(tapNext());
    EXPECT_EQ(record(), (std::vector<int32_t>{1, 2, 25, 40, 2, 4, 6}));
    EXPECT_EQ(GlobalFunctions::GetCoins(), 25);
    // The 5 gems held before plus the 2 earned.
    EXPECT_EQ(GlobalFunctions::GetGems(), 7);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 40);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(2), 1);
    EXPECT_EQ(LevelsSet::getNbrCompletedLevelsPerRestaurant(), 1);
    EXPECT_EQ(LevelsSet::getTotalCustomersServed(), 4);
    EXPECT_EQ(LevelsSet::getTotalDishesServed(), 6);
    EXPECT_EQ(GlobalFunctions::getTotalCoinsPerRestaurant(), 25);
    EXPECT_EQ(GlobalFunctions::getTotalGemsPerRestaurant(), 2);
}

// One star takes two gems off the level's reward, so a one-gem level gives 1 - 2 = -1. A wallet of
// 5 drops to 4, while an empty one stays at 0. The record keeps the -1 in both cases, so the
// stored gems and the change in the wallet can differ.
TEST_F(GameWinTest, OneStarOnAOneGemLevelCostsAGemButNeverGoesBelowZero) {
    for (int gemsBefore : {5, 0}) {
        SCOPED_TRACE("gems before " + std::to_string(gemsBefore));
        prefs().setInt("GlobalGems", gemsBefore);
        // Without this the second round would be a replay with no more stars, which pays nothing.
        prefs().deleteKey(PreferenceKeys::levelRecord(1, 3));
        LevelDB level = TestCatalogue::defaultLevel();
        level.gems = 1;
        winWith(12, level, 1, 3);
        EXPECT_EQ(GameSetting::Current_Gems, -1);
        ASSERT_TRUE(tapNext());
        EXPECT_EQ(GlobalFunctions::GetGems(), std::max(0, gemsBefore - 1));
        EXPECT_EQ(record()[4], -1);
    }
}

TEST_F(GameWinTest, ABetterReplayPaysOnlyTheImprovement) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.star1 = 300;
    level.star2 = 600;
    level.star3 = 900;
    data->setLevel(1, 3, level);
    // The record is stored under the shop and level selected in the preferences, so both must be
    // set before storing it.
    prefs().setInt("currentRestaurant", 1);
    prefs().setInt("currentRestaurantLevel", 3);
    // Seeds only the record and leaves the shop's totals at zero. That is why the totals checked
    // at the end are the bare differences between the two runs.
    LevelsSet::storeCurrentLevelRecord({1, 1, 400, 200, 1, 5, 7});
    prefs().setInt("GlobalCoins", 1000);
    prefs().setInt("GlobalGems", 10);
    GlobalFunctions::AddGameXP(200);
    startLevel(level, 1, 3);
    closeBoosterPopup();
    // Between the thresholds 600 and 900, so two stars against the one on record, which is what
    // makes this replay count as better.
    GameSetting::Current_Coins = 650;
    runFigures(325, 8, 9);
    manager().showGameWinPopup();
    driver->step();
    ASSERT_TRUE(tapNext());
    EXPECT_EQ(record(), (std::vector<int32_t>{1, 2, 650, 325, 2, 8, 9}));
    // Paid are the differences from the old record: 650 - 400 = 250 coins on top of 1000, 325 -
    // 200 = 125 experience on top of 200, and 2 - 1 = 1 gem on top of 10. Paying the whole run
    // again would give 1650 coins.
    EXPECT_EQ(GlobalFunctions::GetCoins(), 1250);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 325);
    EXPECT_EQ(GlobalFunctions::GetGems(), 11);
    EXPECT_EQ(LevelsSet::getTotalCustomersServed(), 3);
    EXPECT_EQ(LevelsSet::getTotalDishesServed(), 2);
    EXPECT_EQ(GlobalFunctions::getTotalCoinsPerRestaurant(), 250);
    EXPECT_EQ(LevelsSet::getNbrCompletedLevelsPerRestaurant(), 0) << "a replay completes nothing new";
}

// The pre-play popup's star rows count the levels holding each number of stars; replays move a level
// from one row to the next.
TEST_F(GameWinTest, BetterReplaysMoveTheLevelBetweenTheStarCounts) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.star1 = 300;
    level.star2 = 600;
    level.star3 = 900;
    data->setLevel(1, 3, level);
    struct Run {
        int coins;
        int one, two, three;  // levels with 1, 2 and 3 stars afterwards
    };
    // The level counts in one row at a time: 650 coins take it out of the one-star row and put it
    // in the two-star row. The last run repeats 650 after a three-star win, and a worse result
    // must not move it back.
    const Run runs[] = {{300, 1, 0, 0}, {650, 0, 1, 0}, {950, 0, 0, 1}, {650, 0, 0, 1}};
    for (const Run& run : runs) {
        winWith(run.coins, level, 1, 3);
        ASSERT_TRUE(tapNext());
        ASSERT_TRUE(runUntilSceneIs("Map"));
        EXPECT_EQ(LevelsSet::getStarsNbrLevels(1), run.one) << run.coins << " coins";
        EXPECT_EQ(LevelsSet::getStarsNbrLevels(2), run.two) << run.coins << " coins";
        EXPECT_EQ(LevelsSet::getStarsNbrLevels(3), run.three) << run.coins << " coins";
    }
}

TEST_F(GameWinTest, AReplayWithoutMoreStarsStoresAndPaysNothing) {
    prefs().setInt("currentRestaurant", 1);
    prefs().setInt("currentRestaurantLevel", 3);
    // Three stars are already on record, so no run can improve on it. The new run is ahead in
    // coins, experience, customers and dishes, which shows that only the stars decide whether a
    // replay counts.
    const std::vector<int32_t> before{1, 3, 30, 50, 3, 5, 5};
    LevelsSet::storeCurrentLevelRecord(before);
    startLevel(TestCatalogue::defaultLevel(), 1, 3);
    closeBoosterPopup();
    GameSetting::Current_Coins = 80;
    runFigures(90, 9, 9);
    manager().showGameWinPopup();
    driver->step();
    ASSERT_TRUE(tapNext());
    EXPECT_EQ(record(), before);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);
    EXPECT_EQ(GlobalFunctions::GetGems(), 0);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 0);
    // Storing nothing must not stop the way on, or the player would be stuck on the win screen.
    EXPECT_TRUE(runUntilSceneIs("Map")) << "it still leads on";
}

// Gameplay taps do not land on a result screen that has only just appeared.
TEST_F(GameWinTest, TapsInTheFirstMomentOfTheWinScreenPressNothing) {
    winWith(35, TestCatalogue::defaultLevel(), 1, 3);
    eng::SceneObject* next = find("Canvas/GameWin/Card/btnNext");
    // The taps are aimed at the button's position on the screen, so they land where a player's
    // finger would.
    const eng::Vec2 at{next->position().x, next->position().y};
    driver->tapAt(at);
    driver->runFor(0.2);
    driver->tapAt(at);
    EXPECT_TRUE(win().destination().empty());
    EXPECT_TRUE(record().empty()) << "nothing recorded";
    // The same point was dead at once and after 0.2 s; with 0.15 s more the press must count. The
    // button is therefore held back only briefly.
    driver->runFor(0.15);
    driver->tapAt(at);
    EXPECT_EQ(win().destination(), "Map");
}

// --- double coins ---

TEST_F(GameWinTest, AWatchedVideoDoublesCoinsAndGemsAndTheNextButtonPaysThem) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.gems = 4;
    level.star3 = 300;
    level.star2 = 200;
    level.star1 = 100;
    // Reaching the third threshold exactly gives three stars and so all 4 gems, which the video
    // then turns into 8.
    winWith(300, level, 1, 3);
    ASSERT_TRUE(tapDouble());
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 1) << "counted at the request";
    EXPECT_EQ(win().txtCoins->text, "300") << "the answer comes on a later frame";
    driver->step();
    EXPECT_EQ(ads().requests, (std::vector<std::string>{"rewardedVideo"}));
    EXPECT_EQ(win().txtCoins->text, "600");
    EXPECT_EQ(win().coinsLevel->text, "600");
    EXPECT_EQ(win().txtGems->text, "8");
    EXPECT_FALSE(shown("Canvas/GameWin/Card/DoubleCoinsBtn"));
    // The doubling changes only the run's figures; the wallet is paid here, from the figures as
    // they stand when next is pressed.
    ASSERT_TRUE(tapNext());
    EXPECT_EQ(GlobalFunctions::GetCoins(), 600);
    EXPECT_EQ(GlobalFunctions::GetGems(), 8);
}

TEST_F(GameWinTest, ASkippedVideoPaysNothingButCountsAndASecondTryCanStillDouble) {
    // The answers are given out in order, the first request being skipped and the second watched
    // to the end.
    ads().script = {eng::AdResult::Skipped, eng::AdResult::Finished};
    winWith(35, TestCatalogue::defaultLevel(), 1, 3);
    ASSERT_TRUE(tapDouble());
    driver->step();
    EXPECT_EQ(GameSetting::Current_Coins, 35);
    EXPECT_TRUE(eng::log::contains("Video was skipped - Do NOT reward the player"));
    EXPECT_TRUE(shown("Canvas/GameWin/Card/DoubleCoinsBtn"));
    ASSERT_TRUE(tapDouble());
    driver->step();
    EXPECT_EQ(GameSetting::Current_Coins, 70);
    // Requests are counted, not rewards, so the skipped video is included.
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 2);
    EXPECT_FALSE(tapDouble()) << "the button is gone once doubled";
    EXPECT_EQ(GameSetting::Current_Coins, 70);
}

// A video service that never answers: the button is free again after a while and says why.
TEST_F(GameWinTest, WithNoAnswerFromTheVideoServiceTheButtonComesBackAndSaysSo) {
    ads().answers = false;
    winWith(35, TestCatalogue::defaultLevel(), 1, 3);
    ASSERT_TRUE(tapDouble());
    // The press still lands on the button, but it must not start a second request while the first
    // one is open.
    ASSERT_TRUE(tapDouble());
    EXPECT_EQ(ads().requests.size(), 1u) << "one request at a time";
    // The waits fall half a second before and half a second after the time limit, so the note must
    // appear within that window.
    driver->runFor(GameWin::kVideoAnswerSeconds - 0.5);
    EXPECT_FALSE(shown("Canvas/GameWin/Card/VideoNote"));
    driver->runFor(1);
    EXPECT_TRUE(shown("Canvas/GameWin/Card/VideoNote"));
    EXPECT_EQ(win().VideoNote->text, GameWin::kVideoNotAvailable);
    EXPECT_TRUE(shown("Canvas/GameWin/Card/DoubleCoinsBtn"));

    ads().answers = true;
    // Running out of time has to release the block on further requests. A new press asks again and
    // takes the note away at once, before the answer has come.
    ASSERT_TRUE(tapDouble());
    EXPECT_EQ(ads().requests.size(), 2u) << "the button works again";
    EXPECT_FALSE(shown("Canvas/GameWin/Card/VideoNote"));
    driver->step();
    EXPECT_EQ(GameSetting::Current_Coins, 70);
    // Two requests were sent, so the press ignored while waiting was not counted.
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 2);
}

TEST_F(GameWinTest, AFailedVideoOnlyLogsAndTwoQuickPressesAskOnce) {
    ads().readyToShow = false;
    winWith(35, TestCatalogue::defaultLevel(), 1, 3);
    ASSERT_TRUE(tapDouble());
    ASSERT_TRUE(tapDouble());  // before the answer
    // A rewarded video that is not ready is still asked for and comes back as failed on a later
    // frame. The default advertisement differs: when it is not ready, no request is made.
    EXPECT_EQ(ads().requests.size(), 1u);
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 1);
    driver->step();
    EXPECT_TRUE(eng::log::contains("Video failed to show"));
    EXPECT_EQ(GameSetting::Current_Coins, 35);
    EXPECT_TRUE(shown("Canvas/GameWin/Card/DoubleCoinsBtn"));
}

// --- the way on ---

TEST_F(GameWinTest, NextLeadsOnByTheKindOfLevel) {
    struct Case {
        int shop, level;
        bool wonBefore;
        const char* scene;
        int kitchenFlag, prePlayFlag, unlocked, newShopFlag;
    };
    // Only a first win leaves a flag for the next screen or opens a shop. Winning level 50 of shop
    // 2 for the first time raises the unlocked shop from 1 to 3, while the same win with a record
    // already stored leaves it at 1.
    const Case cases[] = {
        {1, 1, false, "Map", 0, 0, 1, 0},  // no kitchen screen after the very first level
        {1, 3, false, "Map", 1, 0, 1, 0},  // odd levels: the kitchen screen on the map
        {3, 7, false, "Map", 1, 0, 1, 0},
        {1, 2, false, "InteriorUpgrade", 0, 1, 1, 0},  // even levels: the interior room
        {2, 50, false, "Map", 0, 0, 3, 1},             // a shop's last level opens the next shop
        {2, 50, true, "Map", 0, 0, 1, 0},              // a later win of it goes back to the map too
        {4, 50, false, "Map", 0, 0, 1, 0},             // the last shop opens nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shop " + std::to_string(c.shop) + " level " + std::to_string(c.level) +
                     (c.wonBefore ? " again" : ""));
        // The preferences live through all the cases, so flags left by one case would otherwise be
        // read as results of the next.
        for (const char* key : {"showKitchenUpgrade", "showPrePlay", "NewRestaurantUnlockedPopup"})
            prefs().deleteKey(key);
        prefs().setInt("UnlockedRestaurant", 1);
        prefs().setInt("Rating", 1);  // keeps the rating popup off the level-50 screens
        prefs().setInt("currentRestaurant", c.shop);
        prefs().setInt("currentRestaurantLevel", c.level);
        prefs().deleteKey(PreferenceKeys::levelRecord(c.shop, c.level));
        // Three stars are already stored, so the 35-coin win below is a replay that improves
        // nothing. The record goes to the shop and level selected just above.
        if (c.wonBefore) LevelsSet::storeCurrentLevelRecord({1, 3, 30, 0, 3, 0, 0});
        eng::log::clearHistory();
        winWith(35, TestCatalogue::defaultLevel(), c.shop, c.level);
        ASSERT_TRUE(tapNext());
        EXPECT_EQ(win().destination(), c.scene);
        EXPECT_TRUE(runUntilSceneIs(c.scene));
        // The flags are read after the next scene has come up, so they must have been stored
        // before leaving and still be there on arrival.
        EXPECT_EQ(prefs().getInt("showKitchenUpgrade"), c.kitchenFlag);
        EXPECT_EQ(prefs().getInt("showPrePlay"), c.prePlayFlag);
        EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), c.unlocked);
        EXPECT_EQ(prefs().getInt("NewRestaurantUnlockedPopup"), c.newShopFlag);
        // Comparing two truth values checks both sides: the message must appear after the last
        // level of shop 4 and must be absent in the other cases.
        EXPECT_EQ(eng::log::contains("the last level of the last shop is won"), c.shop == 4 && c.level == 50);
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
    }
}

TEST_F(GameWinTest, ReplayDropsTheRunAndStartsTheLevelAgain) {
    winWith(35, TestCatalogue::defaultLevel(), 1, 3);
    eng::Ref<eng::SceneObject> oldCanvas = find("Canvas");
    ASSERT_TRUE(driver->tap("Canvas/GameWin/Card/btnReplay"));
    EXPECT_EQ(win().destination(), "Restaurant1");
    // The scene has the same name before and after a replay, so its name cannot show that the
    // reload has happened; the end of the old canvas can.
    ASSERT_TRUE(driver->runUntil([&] { return !oldCanvas; }, 8));
    driver->step();
    // Leaving by replay stores no record and pays nothing, because both happen only when next is
    // pressed.
    EXPECT_FALSE(prefs().hasKey(PreferenceKeys::levelRecord(1, 3)));
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    // The booster popup is back, so the level is at its beginning again.
    EXPECT_NE(find("Canvas/MissionPopup"), nullptr);
}

TEST_F(GameWinTest, PressingNextTwiceQuicklyPaysOnceAndLoadsOnce) {
    int mapLoads = 0;
    // Counting starts before the win, so no load of the map can be missed.
    countLoadsOf("Map", mapLoads);
    winWith(35, TestCatalogue::defaultLevel(), 1, 3);
    ASSERT_TRUE(tapNext());
    driver->step();
    // The later presses may or may not find a button, so their results are not checked. Neither
    // may pay the 35 coins again nor change the destination.
    tapNext();
    driver->tap("Canvas/GameWin/Card/btnReplay");
    EXPECT_EQ(GlobalFunctions::GetCoins(), 35);
    ASSERT_TRUE(runUntilSceneIs("Map"));
    // A second load would show within these seconds and raise the count to 2.
    driver->runFor(6);
    EXPECT_EQ(mapLoads, 1);
    EXPECT_EQ(sceneName(), "Map");
    EXPECT_EQ(GlobalFunctions::GetCoins(), 35);
}

// --- the rating popup and the default advertisement ---

TEST_F(GameWinTest, TheRatingPopupComesEveryFifthLevelUntilAnswered) {
    struct Case {
        int level;
        bool answeredBefore;
        bool opens;
    };
    // Levels 5 and 10 open the popup and 4 does not. Once an answer is stored, level 5 stays quiet
    // too.
    const Case cases[] = {{4, false, false}, {5, false, true}, {10, false, true}, {5, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        if (c.answeredBefore)
            prefs().setInt("Rating", 1);
        else
            prefs().deleteKey("Rating");
        winWith(35, TestCatalogue::defaultLevel(), 1, c.level);
        // The 35 coins give three stars, so the popup is due after the time needed to reveal
        // three, plus the pause that follows; the last tenth is a margin.
        driver->runFor(GameWin::starsRevealSeconds(3) + GameWin::kRatingAfterStars + 0.1);
        EXPECT_EQ(find("Canvas/RateUs") != nullptr, c.opens);
    }
}

struct RatingOrderCase {
    const char* name;
    int coins;  // against the default level's thresholds
    int stars;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const RatingOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class RatingAfterStars : public GameWinTest, public ::testing::WithParamInterface<RatingOrderCase> {};

// The player sees the stars of the win screen first; only then does the rating popup ask.
TEST_P(RatingAfterStars, ComesOnceTheLastStarHasBeenSeen) {
    prefs().deleteKey("Rating");
    // Level 5 is used because the popup comes only on every fifth level.
    winWith(GetParam().coins, TestCatalogue::defaultLevel(), 1, 5);
    // Guards the table: if the default thresholds change, the reveal time computed below would
    // belong to another number of stars.
    ASSERT_EQ(GameSetting::Current_Stars, GetParam().stars);
    const double lastStar = GameWin::starsRevealSeconds(GetParam().stars);
    driver->runFor(lastStar + 0.05);
    EXPECT_EQ(starsShown(), GetParam().stars) << "every star is out";
    EXPECT_EQ(find("Canvas/RateUs"), nullptr) << "and nothing covers them yet";
    // Counted from the last star, the checks fall 0.05 s after it, then 0.15 s before the end of
    // the pause and 0.15 s past it, so both an early and a late popup fail.
    driver->runFor(GameWin::kRatingAfterStars - 0.2);
    EXPECT_EQ(find("Canvas/RateUs"), nullptr);
    driver->runFor(0.3);
    EXPECT_NE(find("Canvas/RateUs"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ByStars, RatingAfterStars,
                         ::testing::Values(RatingOrderCase{"oneStar", 15, 1},
                                           RatingOrderCase{"twoStars", 25, 2},
                                           RatingOrderCase{"threeStars", 35, 3}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(GameWinTest, AnsweringTheRatingPopupStopsItClosingItDoesNot) {
    auto opener = std::make_unique<eng::RecordingAddressOpener>();
    // Ownership moves to the installed slot in the next line, so this plain pointer is kept to
    // read the recorded addresses. It must not be used once the opener has been replaced at the
    // end of the test.
    eng::RecordingAddressOpener* opened = opener.get();
    eng::AddressOpener::install(std::move(opener));
    struct Case {
        const char* button;
        bool stored;
        size_t pagesOpened;
    };
    // Closing leaves no answer, so the popup may come again; refusing and rating both store one,
    // and only rating opens a page.
    const Case cases[] = {{"btnClose", false, 0}, {"btnNo", true, 0}, {"btnRate", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        prefs().deleteKey("Rating");
        // One recorder serves all the cases, so the page opened in one must not be counted in
        // another.
        opened->opened.clear();
        winWith(35, TestCatalogue::defaultLevel(), 1, 5);
        driver->runFor(GameWin::starsRevealSeconds(3) + GameWin::kRatingAfterStars + 0.1);
        ASSERT_TRUE(driver->tap(std::string("Canvas/RateUs/Card/") + c.button));
        EXPECT_EQ(prefs().hasKey("Rating"), c.stored);
        EXPECT_EQ(opened->opened.size(), c.pagesOpened);
        if (c.pagesOpened > 0) {
            EXPECT_EQ(opened->opened[0], GameConstant::RATING_LINK());
        }
        // The popup is looked for a frame after the press, which gives its removal time to take
        // effect.
        driver->step();
        EXPECT_EQ(find("Canvas/RateUs"), nullptr);
    }
    eng::AddressOpener::install(nullptr);
}

TEST_F(GameWinTest, TheDefaultAdvertisementFollowsEvenLevelsFromFourOnASecondLater) {
    struct Case {
        int level;
        size_t ads;
    };
    // Level 2 is even but comes before level 4, and 3 and 7 are odd, so none of these shows an
    // advertisement.
    const Case cases[] = {{2, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ads().requests.clear();
        winWith(35, TestCatalogue::defaultLevel(), 1, c.level);
        // Nothing may be requested at 0.9 s; the request is due by 1.1 s, and the count also rules
        // out a second one.
        driver->runFor(0.9);
        EXPECT_TRUE(ads().requests.empty());
        driver->runFor(0.2);
        EXPECT_EQ(ads().requestsFor(eng::AdvertisingService::kDefaultPlacement), c.ads);
    }
}

TEST_F(GameWinTest, ADefaultAdvertisementThatIsNotReadyIsOnlyLogged) {
    ads().readyToShow = false;
    winWith(35, TestCatalogue::defaultLevel(), 1, 4);
    driver->runFor(1.1);
    EXPECT_TRUE(ads().requests.empty());
    EXPECT_TRUE(eng::log::contains("Ads not ready for default placement"));
}

}  // namespace
