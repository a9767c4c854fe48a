// The level controller's own duties beside spawning and judging: the plain advertisement button and a
// spawn chain that survives a customer template that cannot be made.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

class LevelControllerTest : public LevelFlowFixture {};

TEST_F(LevelControllerTest, TheAdvertisementButtonShowsTheDefaultPlacementOrSaysItIsNotReady) {
    startLevel(TestCatalogue::defaultLevel());
    closeBoosterPopup();
    manager().showAds();
    EXPECT_EQ(ads().requestsFor(eng::AdvertisingService::kDefaultPlacement), 1u);
    EXPECT_EQ(ads().requests.size(), 1u) << "no rewarded video";
    driver->runFor(0.5);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying) << "nothing changes with its answer";

    ads().readyToShow = false;
    manager().showAds();
    EXPECT_EQ(ads().requests.size(), 1u);
    EXPECT_TRUE(eng::log::contains("Ads not ready for default placement"));
}

// A customer-count level whose next template cannot be made keeps trying, a second later, with the next
// template; its customers all come and the level ends.
TEST_F(LevelControllerTest, ACustomerTemplateThatCannotBeMadeDoesNotEndTheSpawnChain) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 1;
    level.customerWaitingTime = 2;
    level.star1 = 1000;
    startLevel(level);
    const std::vector<std::string> real = manager().Customers;
    manager().Customers = {"Game/NoSuchCustomer"};
    manager().randomCustomerNbr = 0;
    closeBoosterPopup();
    driver->runFor(2.5);
    EXPECT_EQ(manager().CountCus, 0);
    EXPECT_TRUE(eng::log::contains("Game/NoSuchCustomer"));

    manager().Customers = real;
    manager().randomCustomerNbr = 0;
    ASSERT_TRUE(runUntilSpawned(1, 1.1)) << "the chain went on";
    ASSERT_TRUE(driver->runUntil([] { return GameSetting::gameLoseType == 1; }, 40))
        << "the customers ran out, so the level is judged";
}

}  // namespace
