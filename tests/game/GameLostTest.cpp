// The loss screen: the run's figures with no gems, nothing paid, the default advertisement a second
// later, and the two ways out, each taken once.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/flow/GameLost.h"
#include "game/progress/GlobalFunctions.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

// Each test reaches the loss screen through loseForGood and reads it through lost(), which
// dereferences the screen's static instance and so is valid only after that helper has succeeded.
class GameLostTest : public LevelFlowFixture {
  protected:
    // A first loss already refused: this one goes to the loss screen.
    void loseForGood(int coins) {
        // The figures are set after the level has started because loading a level clears coins,
        // experience and the customerBuyTimeActivated flag. Set earlier, they would be lost, and
        // the flag is what sends the loss to this screen.
        startLevel(TestCatalogue::defaultLevel());
        closeBoosterPopup();
        GameSetting::Current_Coins = coins;
        GameSetting::Current_XP = 9;
        GameSetting::customerBuyTimeActivated = true;
        GameSetting::gameLoseType = 1;
        manager().showGameLosePopup();
        driver->step();
        ASSERT_NE(GameLost::instance.get(), nullptr);
    }
    GameLost& lost() { return *GameLost::instance; }
};

TEST_F(GameLostTest, TheScreenShowsTheRunAndPaysNothing) {
    prefs().setInt("GlobalCoins", 5000);
    // The volume is static, so it is set before the screen appears and put back to 1 at the end
    // for the tests that follow.
    SettingSoundMusic::volumSound = 0.4f;
    loseForGood(-4);
    EXPECT_EQ(GameSetting::_gameState, GameState::isGameover);
    // The run ended at -4 coins, but the screen shows 0.
    EXPECT_EQ(lost().txtCoins->text, "0");
    EXPECT_EQ(lost().coinsLevel->text, "0");
    EXPECT_EQ(lost().txtGems->text, "0");
    EXPECT_EQ(lost().txtXP->text, "9");
    EXPECT_EQ(lost().coinsGlobal->text, "5000");
    EXPECT_FLOAT_EQ(lost().audio->volume(), 0.4f);
    EXPECT_TRUE(customers().empty());
    // A full second passes before the wallet is read, so a delayed payment would show up too.
    driver->runFor(1);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 5000);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 0);
    SettingSoundMusic::volumSound = 1.0f;
}

TEST_F(GameLostTest, TheDefaultAdvertisementComesASecondLater) {
    loseForGood(3);
    // The two waits bracket the delay: nothing requested at 0.9 s, exactly one request at 1.1 s.
    driver->runFor(0.9);
    EXPECT_TRUE(ads().requests.empty());
    driver->runFor(0.2);
    EXPECT_EQ(ads().requestsFor(eng::AdvertisingService::kDefaultPlacement), 1u);
}

TEST_F(GameLostTest, AnAdvertisementThatIsNotReadyIsOnlyLogged) {
    ads().readyToShow = false;
    loseForGood(3);
    driver->runFor(1.1);
    EXPECT_TRUE(ads().requests.empty());
    EXPECT_TRUE(eng::log::contains("Ads not ready for default placement"));
}

TEST_F(GameLostTest, EachWayOutLoadsItsSceneOnce) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"btnMap", "Map"}, {"btnReplay", "Restaurant1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        int loads = 0;
        loseForGood(3);
        if (std::string(c.scene) == "Map") countLoadsOf("Map", loads);
        // The reference turns false once the old canvas is destroyed, which is how the wait below
        // knows that the old scene has gone.
        eng::Ref<eng::SceneObject> oldCanvas = find("Canvas");
        ASSERT_TRUE(driver->tap(std::string("Canvas/GameLose/Card/") + c.button));
        // Both buttons are pressed again after the choice is made. The results are ignored, as a
        // press may find nothing; what counts is that the destination stays the first one chosen.
        driver->tap("Canvas/GameLose/Card/btnMap");
        driver->tap("Canvas/GameLose/Card/btnReplay");
        EXPECT_EQ(lost().destination(), c.scene);
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        ASSERT_TRUE(driver->runUntil([&] { return !oldCanvas; }, 8));
        // Six more seconds give a second load time to arrive and be counted.
        driver->runFor(6);
        EXPECT_EQ(sceneName(), c.scene);
        if (std::string(c.scene) == "Map") {
            EXPECT_EQ(loads, 1);
        }
    }
}

}  // namespace
