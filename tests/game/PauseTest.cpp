// The pause popup of a shop level: everything on game time stands still behind it, play goes on
// where it stood, every pause gets a working popup, and leaving the app pauses the level.
#include <gtest/gtest.h>

#include "engine/os/AppLifecycle.h"
#include "game/flow/PauseGame.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

// Drives a running shop level through taps and simulated time, and checks what a pause freezes and
// how play comes back. A test starts a level, closes the booster popup so that play begins, then
// pauses with the top bar button or by sending the app to the background. It takes snapshots of
// the clock, spawn count and customers, lets the driver run on, and compares. The state lives in
// globals such as GameSetting and the time scale, so the order of taps, steps and reads matters.
class PauseTest : public LevelFlowFixture {
  protected:
    // The lifecycle object is shared by all tests. A failed ASSERT between enterBackground and
    // enterForeground leaves the test early, and the next one would otherwise start in the
    // background.
    void TearDown() override {
        eng::AppLifecycle::instance().enterForeground();
        LevelFlowFixture::TearDown();
    }
    static LevelDB timedLevel(int seconds) {
        LevelDB l = TestCatalogue::defaultLevel();
        l.levelType = 2;
        l.levelTime = seconds;
        return l;
    }
    bool pause() { return driver->tap("Canvas/TopBar/btnPause"); }
    bool tapPopup(const char* button) { return driver->tap(std::string("Canvas/PausePopup/Card/") + button); }
    // Looked up afresh on each call and null when no popup is in the scene, so tests assert on it
    // before using it.
    PauseGame* popup() {
        eng::SceneObject* o = find("Canvas/PausePopup");
        return o ? o->getComponent<PauseGame>() : nullptr;
    }
};

TEST_F(PauseTest, PauseHoldsTheClockTheSpawnsAndTheCustomersAndPlayGoesOnWhereItStood) {
    startLevel(timedLevel(30));
    closeBoosterPopup();
    ASSERT_TRUE(runUntilSpawned(1));
    driver->runFor(2.5);
    const int clock = GameSetting::currentTimeLevel;
    const int spawned = manager().CountCus;
    eng::Vec3 at = customers().front()->object().position();
    const float patience = customers().front()->_timeLeft;
    ASSERT_TRUE(pause());
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    ASSERT_NE(popup(), nullptr);
    // As long as the whole level, so a clock, spawn timer or patience bar still running would
    // show.
    driver->runFor(30);
    EXPECT_EQ(GameSetting::currentTimeLevel, clock);
    EXPECT_EQ(manager().CountCus, spawned);
    EXPECT_EQ(customers().front()->object().position(), at);
    EXPECT_EQ(customers().front()->_timeLeft, patience);
    ASSERT_TRUE(tapPopup("btnContinue"));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    // The popup is looked for only after one more frame has run.
    driver->step();
    EXPECT_EQ(popup(), nullptr);
    // The spawn attempt due 3.5 s after the pause comes 3.5 s after play went on, not at once.
    driver->runFor(3.3);
    EXPECT_EQ(manager().CountCus, spawned);
    // 3.3 s plus at most 0.4 s brackets the 3.5 s that were left on the spawn timer.
    EXPECT_TRUE(runUntilSpawned(spawned + 1, 0.4));
    EXPECT_GE(GameSetting::currentTimeLevel, clock - 4);  // 3.3 to 3.7 s of play since the pause
    EXPECT_LE(GameSetting::currentTimeLevel, clock - 3);
}

TEST_F(PauseTest, PausingInTheLastSecondsResumesFromTheSameSecond) {
    startLevel(timedLevel(4));
    closeBoosterPopup();
    // Half a second into the level clock's second 2.
    ASSERT_TRUE(driver->runUntil([] { return GameSetting::currentTimeLevel == 2; }, 2.5));
    driver->runFor(0.5);
    ASSERT_EQ(GameSetting::currentTimeLevel, 2);
    ASSERT_TRUE(pause());
    driver->runFor(10);
    EXPECT_EQ(GameSetting::currentTimeLevel, 2);
    ASSERT_TRUE(tapPopup("btnContinue"));
    driver->runFor(0.4);
    EXPECT_EQ(GameSetting::currentTimeLevel, 2);
    // 0.5 s before the pause plus 0.4 s after is 0.9 s, still second 2; another 0.2 s makes 1.1 s
    // and the clock drops to 1. Had the pause restarted the second, only 0.6 s would have passed
    // and it would still read 2.
    driver->runFor(0.2);
    EXPECT_EQ(GameSetting::currentTimeLevel, 1);
}

TEST_F(PauseTest, EveryPauseGetsAFreshPopupThatGrowsInWhileTimeStands) {
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("pause " + std::to_string(round));
        ASSERT_TRUE(pause());
        ASSERT_NE(popup(), nullptr);
        EXPECT_LT(popup()->object().localScale().x, 1.f);
        // The time scale is 0 here, so the growth has to run on unscaled time.
        driver->runFor(0.25);
        EXPECT_FLOAT_EQ(popup()->object().localScale().x, 1.f);
        ASSERT_TRUE(tapPopup("btnContinue"));
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        driver->step();
        EXPECT_EQ(popup(), nullptr);
    }
}

TEST_F(PauseTest, GoingToTheBackgroundDuringPlayOpensThePausePopup) {
    startLevel(timedLevel(30));
    closeBoosterPopup();
    driver->runFor(1.5);
    const int clock = GameSetting::currentTimeLevel;
    eng::AppLifecycle::instance().enterBackground();
    // No step in between: the popup must exist as soon as enterBackground returns.
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    driver->runFor(5);
    eng::AppLifecycle::instance().enterForeground();
    EXPECT_EQ(eng::Time::timeScale(), 0.f) << "the player comes back to the pause popup";
    driver->runFor(5);
    EXPECT_EQ(GameSetting::currentTimeLevel, clock);
    ASSERT_TRUE(tapPopup("btnContinue"));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(PauseTest, GoingToTheBackgroundOutsidePlayOpensNoPopup) {
    startLevel(TestCatalogue::defaultLevel());  // the booster popup is up
    eng::AppLifecycle::instance().enterBackground();
    EXPECT_EQ(popup(), nullptr);
    eng::AppLifecycle::instance().enterForeground();
    closeBoosterPopup();
    GameSetting::Current_Coins = 35;
    // Called directly to take the level out of play without playing it through.
    manager().showGameWinPopup();
    eng::AppLifecycle::instance().enterBackground();
    EXPECT_EQ(popup(), nullptr);
    eng::AppLifecycle::instance().enterForeground();
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(PauseTest, ReplayFromThePauseStartsTheLevelAfresh) {
    startLevel(timedLevel(30));
    closeBoosterPopup();
    driver->runFor(3);
    GameSetting::Current_Coins = 12;
    // The reloaded scene has a Canvas at the same path, so only a reference to the old one, taken
    // before the replay, can tell that it is gone.
    eng::Ref<eng::SceneObject> oldCanvas = find("Canvas");
    ASSERT_TRUE(pause());
    ASSERT_TRUE(tapPopup("btnReplay"));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    ASSERT_TRUE(driver->runUntil([&] { return !oldCanvas; }, 8));
    driver->step();
    EXPECT_EQ(sceneName(), "Restaurant1");
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    EXPECT_EQ(GameSetting::currentTimeLevel, 30);
    EXPECT_NE(find("Canvas/MissionPopup"), nullptr);
}

TEST_F(PauseTest, MapFromThePauseLoadsTheMapOnceHoweverFastThePresses) {
    int mapLoads = 0;
    countLoadsOf("Map", mapLoads);
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    ASSERT_TRUE(pause());
    ASSERT_TRUE(tapPopup("btnMap"));
    // Results of these later taps are ignored, since they may be refused; what counts is that the
    // first press keeps its destination.
    tapPopup("btnMap");
    tapPopup("btnReplay");
    tapPopup("btnContinue");
    EXPECT_EQ(popup()->destination(), "Map");
    EXPECT_TRUE(runUntilSceneIs("Map"));
    // Leaves time for a second load, set off by a later press, to show in the count.
    driver->runFor(6);
    EXPECT_EQ(mapLoads, 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

}  // namespace
