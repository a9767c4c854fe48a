// Every player action that writes more than one stored value writes them in one transaction, so a
// kill of the game in the middle leaves all of them or none: a win is never recorded without its pay,
// a purchase never takes the price without giving the goods, the first-run purse never comes twice.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "game/data/GameConstant.h"
#include "game/flow/CustomerBuyTime.h"
#include "game/flow/MissionPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/PreferenceKeys.h"
#include "support/TutorialsFinished.h"
#include "support/WatchedStore.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

// Runs real game actions against a preference store that notes how each write reached it, and
// judges the grouping of the writes as well as their values. The fixture swaps this store in once
// the level fixture is ready, then fills it with a small known stock. Actions that fit in one call
// go through a shared checker; tests that need more preparation start the watch themselves and ask
// for the group of single keys. In both, the watch must begin after the setup writes and before
// the action.
class AtomicActions : public LevelFlowFixture {
  protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        auto watched = std::make_unique<WatchedStore>();
        // The raw pointer is taken before the move, because `watched` is empty once the store has
        // been installed.
        store = watched.get();
        eng::PreferenceStore::install(std::move(watched));
        markTutorialsFinished();  // the new store knows no finished lesson
        prefs().setInt("GlobalGems", 100);
        prefs().setInt("GlobalCoins", 1000);
        for (const char* key : {"noBurnBoost", "profitBoost", "fastCookBoost"}) prefs().setInt(key, 0);
    }
    // Runs the action and checks its writes: more than one, all inside one committed transaction.
    void expectOneTransaction(const std::function<void()>& action) {
        // Watching starts here, so the test's own setup writes are not counted as lone writes.
        store->startWatching();
        action();
        EXPECT_GT(store->inside.size(), 1u) << "the action wrote nothing together";
        // The message is built only when the check fails, so `front()` is not called on an empty
        // list.
        EXPECT_TRUE(store->outside.empty()) << "first written alone: " << store->outside.front();
        // Two transactions of two writes each would pass both checks above; the commit count rules
        // that out.
        EXPECT_EQ(store->commits, 1);
    }
    WatchedStore* store = nullptr;  // owned by the store slot
};

TEST_F(AtomicActions, AFirstWinWritesTheRecordThePayAndTheFlagsTogether) {
    winWith(35, TestCatalogue::defaultLevel(), 1, 3);
    GameSetting::Current_XP = 120;
    // A failed assertion inside the lambda leaves only the lambda, so the transaction checks still
    // run afterwards.
    expectOneTransaction([&] { ASSERT_TRUE(driver->tap("Canvas/GameWin/Card/btnNext")); });
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::levelRecord(1, 3)));
    EXPECT_EQ(prefs().getInt("showKitchenUpgrade"), 1);
}

TEST_F(AtomicActions, ABetterReplayWritesTheNewRecordAndTheDifferenceTogether) {
    prefs().setInt(PreferenceKeys::CurrentRestaurantLevel, 2);
    // The stored record makes this win a replay. Its element 1 starts at 1 and must end at 3.
    IntArrayPrefs::setIntArray(PreferenceKeys::levelRecord(1, 2), {1, 1, 12, 10, 1, 2, 3});
    winWith(35, TestCatalogue::defaultLevel(), 1, 2);
    expectOneTransaction([&] { ASSERT_TRUE(driver->tap("Canvas/GameWin/Card/btnNext")); });
    EXPECT_EQ(IntArrayPrefs::getIntArray(PreferenceKeys::levelRecord(1, 2))[1], 3);
}

TEST_F(AtomicActions, ABoosterPackAndItsPriceLandTogether) {
    startLevel(TestCatalogue::defaultLevel(), 1, 10);
    driver->step();
    auto* popup = driver->engine().find("Canvas/MissionPopup")->getComponent<MissionPopup>();
    expectOneTransaction([&] { popup->BuyBooster("profitBoost"); });
    EXPECT_GT(prefs().getInt("profitBoost"), 0);
    EXPECT_LT(prefs().getInt("GlobalGems"), 100);
}

TEST_F(AtomicActions, AContinueForGemsIsOneAction) {
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    GameSetting::gameLoseType = 1;
    manager().showGameLosePopup();
    driver->step();
    store->startWatching();
    ASSERT_TRUE(driver->tap("Canvas/CustomerBuyTime/Card/BuyTime"));
    EXPECT_TRUE(store->outside.empty());
    EXPECT_EQ(store->groupOf("GlobalGems"), 0);
    EXPECT_EQ(prefs().getInt("GlobalGems"), 100 - GameConstant::customerBuyTimeGems);
}

TEST_F(AtomicActions, AVideoCountAndItsTimeLandTogether) {
    expectOneTransaction([] { GlobalFunctions::AddDoubleCoinsVideo(1); });
}

TEST_F(AtomicActions, TheFirstRunPurseAndItsFlagLandTogether) {
    // SetUp has already written these keys; they are removed so that the start looks like a first
    // run.
    for (const char* key : {"GlobalGems", "GlobalCoins", "noBurnBoost", "profitBoost", "fastCookBoost"})
        prefs().deleteKey(key);
    GlobalFunctions::instance.reset();
    driver->engine().scenes().registerScene(
        "Start", [](eng::Scene& s) { s.create("GlobalFunctions")->addComponent<GlobalFunctions>(); });
    // The watch begins before the scene loads, because the purse is paid during the load or the
    // first step.
    store->startWatching();
    driver->loadScene("Start");
    driver->step();
    EXPECT_TRUE(store->outside.empty()) << store->outside.front();
    const int purse = store->groupOf(PreferenceKeys::SetInitialCoinsGems);
    // Without this bound, keys that belong to no group could still compare equal below.
    EXPECT_GE(purse, 0);
    EXPECT_EQ(store->groupOf("GlobalCoins"), purse);
    EXPECT_EQ(store->groupOf("GlobalGems"), purse);
    EXPECT_EQ(prefs().getInt("GlobalCoins"), 3000);
    EXPECT_EQ(prefs().getInt(PreferenceKeys::SetInitialCoinsGems), 1);
}

TEST_F(AtomicActions, ALevelUpRewardAndItsClearedFlagLandTogether) {
    prefs().setInt(PreferenceKeys::CurrentPlayerXpLevel, 1);
    // One point below the threshold, so adding 5 ends 4 points above it and raises the level from
    // 1 to 2.
    prefs().setInt(PreferenceKeys::CurrentPlayerXp, GlobalFunctions::XpThreshold(1) - 1);
    expectOneTransaction([] { GlobalFunctions::AddGameXP(5); });
    EXPECT_EQ(prefs().getInt(PreferenceKeys::CurrentPlayerXpLevel), 2);
}

}  // namespace
