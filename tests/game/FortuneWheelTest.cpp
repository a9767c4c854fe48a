// The fortune wheel on the map: the opening spin, spins that rest on each sector, between sectors, a
// spin tapped twice, the buttons and the running sound during a spin, and the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RewardFixture.h"
#include "game/contract/RewardPaths.h"
#include "game/meta/needle.h"
#include "game/meta/spinner.h"
#include "support/CaseName.h"

namespace {

const std::string kWheel = std::string(RewardPaths::WheelOnCanvas) + "/Card/WheelHolder/Wheel";
const std::string kCongrats = std::string(RewardPaths::WheelOnCanvas) + "/Card/CongratsPopup";
const std::string kSpin = std::string(RewardPaths::WheelOnCanvas) + "/Card/btnSpin";
const std::string kClose = std::string(RewardPaths::WheelOnCanvas) + "/Card/btnClose";
constexpr float kSpan = 360.0f / 7;

class FortuneWheel : public RewardFixture {
  protected:
    void openWheel() {
        openMap();
        ASSERT_TRUE(tapAndSettle(RewardPaths::MapWheelButton));
        ASSERT_NE(wheel(), nullptr);
    }
    spinner* wheel() {
        eng::SceneObject* o = find(kWheel);
        return o ? o->getComponent<spinner>() : nullptr;
    }
    needle* pin() { return wheel()->needleObj->getComponent<needle>(); }
    bool atRest() { return wheel()->multiplier <= 0; }
    void runToRest() {
        ASSERT_TRUE(driver->runUntil([&] { return atRest(); }, 120));
    }
    // A paying spin that comes to rest with the wheel turned by `degrees`: nearly no speed and the
    // hardest braking, so the wheel stops where it stands.
    void spinToRestAt(float degrees) {
        wheel()->Reset();
        wheel()->object().setLocalRotation(degrees);
        wheel()->multiplier = 0.01f;
        wheel()->round1 = true;
        wheel()->reducer = spinner::kMaxReducer;
        driver->runFor(0.5);
    }
    // The sector whose wedge holds the needle at the wheel's rotation, as a player sees it.
    static int sectorUnderNeedle(float rotation) {
        const float turned = std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f);
        return static_cast<int>(std::lround(turned / kSpan)) % 7 + 1;
    }
    std::string shownPicture() {
        eng::SceneObject* rewards = find(kCongrats + "/" + RewardPaths::WheelRewards);
        std::string shown;
        for (size_t i = 0; rewards && i < rewards->childCount(); ++i)
            if (rewards->child(i)->activeSelf()) shown += rewards->child(i)->name();
        return shown;
    }
};

TEST_F(FortuneWheel, TheOpeningSpinRunsDownAndPaysNothing) {
    openWheel();
    EXPECT_GT(wheel()->multiplier, 0) << "the wheel starts turning as the popup opens";
    runToRest();
    driver->runFor(1);
    EXPECT_EQ(coins(), 3000);
    EXPECT_EQ(gems(), 30);
    EXPECT_EQ(boosters("fastCookBoost"), 3);
    EXPECT_FALSE(shown(kCongrats));
    EXPECT_TRUE(shown(kSpin));
    EXPECT_TRUE(shown(kClose));
}

struct SectorCase {
    int sector;
    int coins, gems, noBurn, profit, fastCook;  // what the spin adds
    std::string name() const { return "Sector" + std::to_string(sector); }
    friend void PrintTo(const SectorCase& c, std::ostream* os) { *os << c.name(); }
};

class WheelSectors : public FortuneWheel, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(WheelSectors, ASpinRestingOnTheSectorPaysItsPrizeOnceAndShowsItsPicture) {
    const SectorCase& c = GetParam();
    openWheel();
    runToRest();
    spinToRestAt(kSpan * static_cast<float>(c.sector - 1));
    EXPECT_EQ(pin()->currentObject.value_or("none"), std::to_string(c.sector));
    EXPECT_EQ(coins(), 3000 + c.coins);
    EXPECT_EQ(gems(), 30 + c.gems);
    EXPECT_EQ(boosters("noBurnBoost"), 3 + c.noBurn);
    EXPECT_EQ(boosters("profitBoost"), 3 + c.profit);
    EXPECT_EQ(boosters("fastCookBoost"), 3 + c.fastCook);
    ASSERT_TRUE(shown(kCongrats));
    EXPECT_EQ(shownPicture(), std::to_string(c.sector));
    // At rest the wheel runs its resting step again on every physics step; it pays no more.
    driver->runFor(3);
    EXPECT_EQ(coins(), 3000 + c.coins);
    EXPECT_EQ(gems(), 30 + c.gems);
    EXPECT_EQ(boosters("fastCookBoost"), 3 + c.fastCook);
}

INSTANTIATE_TEST_SUITE_P(Prizes, WheelSectors,
                         ::testing::Values(SectorCase{1, 0, 100, 0, 0, 0}, SectorCase{2, 3000, 0, 0, 0, 0},
                                           SectorCase{3, 0, 0, 3, 3, 3}, SectorCase{4, 3000, 100, 0, 0, 0},
                                           SectorCase{5, 0, 0, 0, 0, 6}, SectorCase{6, 0, 150, 0, 0, 0},
                                           SectorCase{7, 2000, 0, 0, 0, 0}),
                         [](const auto& info) { return info.param.name(); });

TEST_F(FortuneWheel, ASpinThatRestsBeforeTheNeedleEverTouchedASectorPaysNothing) {
    openWheel();
    runToRest();
    pin()->currentObject.reset();
    // Halfway between sectors 2 and 3: the needle's tip is in the gap between their areas.
    spinToRestAt(kSpan * 1.5f);
    EXPECT_FALSE(pin()->currentObject.has_value());
    EXPECT_EQ(coins(), 3000);
    EXPECT_EQ(gems(), 30);
    EXPECT_EQ(boosters("noBurnBoost"), 3);
    ASSERT_TRUE(shown(kCongrats)) << "the panel still comes, so the player sees the spin ended";
    EXPECT_EQ(shownPicture(), "");
    EXPECT_EQ(text(kCongrats + "/" + RewardPaths::WheelMessage), "So close! No prize this time.");
}

TEST_F(FortuneWheel, RealSpinsPayThePrizeOfTheSectorThePlayerSeesUnderTheNeedle) {
    openWheel();
    runToRest();
    for (int spin = 0; spin < 3; ++spin) {
        const int coinsBefore = coins(), gemsBefore = gems(), fastBefore = boosters("fastCookBoost");
        ASSERT_TRUE(tap(kSpin));
        runToRest();
        driver->runFor(0.2);
        const int sector = sectorUnderNeedle(wheel()->object().localRotation());
        ASSERT_EQ(pin()->currentObject.value_or("none"), std::to_string(sector)) << "spin " << spin;
        EXPECT_EQ(shownPicture(), std::to_string(sector));
        const int paid =
            (coins() - coinsBefore) + (gems() - gemsBefore) + (boosters("fastCookBoost") - fastBefore);
        EXPECT_GT(paid, 0) << "sector " << sector << " pays something";
        ASSERT_TRUE(tap(kCongrats + "/btnOk"));
        driver->stepFrames(2);
        EXPECT_FALSE(shown(kCongrats));
    }
}

TEST_F(FortuneWheel, ASpinTappedAgainBeforeTheButtonsHidePaysOnce) {
    openWheel();
    runToRest();
    ASSERT_TRUE(tap(kSpin));
    driver->stepFrames(1);
    ASSERT_TRUE(tap(kSpin)) << "within the 0.1 s before the buttons hide";
    // A restart while the wheel still turns, straight through the operation.
    driver->runFor(2);
    wheel()->Reset();
    spinToRestAt(kSpan * 5);  // sector 6: 150 gems
    EXPECT_EQ(gems(), 30 + 150);
    EXPECT_EQ(coins(), 3000);
    driver->runFor(2);
    EXPECT_EQ(gems(), 30 + 150);
}

TEST_F(FortuneWheel, ButtonsHideDuringASpinAndTheRunningSoundFollowsTheSpeed) {
    openWheel();
    runToRest();
    ASSERT_TRUE(tap(kSpin));
    driver->stepFrames(2);
    EXPECT_TRUE(shown(kSpin)) << "the buttons stay for the first 0.1 s";
    driver->runFor(0.15);
    EXPECT_FALSE(shown(kSpin));
    EXPECT_FALSE(shown(kClose));
    ASSERT_TRUE(wheel()->audio->isPlaying());
    EXPECT_TRUE(wheel()->audio->loop());
    // Below 7 degrees a step the pitch is half the speed (it lags the speed by the step's raise).
    driver->runUntil([&] { return wheel()->multiplier > 3; }, 5);
    EXPECT_NEAR(wheel()->audio->pitch(), (wheel()->multiplier - spinner::kSpeedUp) * 0.5f, 0.06f);
    driver->runUntil([&] { return wheel()->multiplier > 15; }, 5);
    // The last speed below 7 was 6.9 or a hair under 7, depending on rounding.
    EXPECT_NEAR(wheel()->audio->pitch(), 3.475f, 0.03f) << "above 7 the pitch rests at its last value";
    back();
    EXPECT_TRUE(shown(kWheel)) << "the back key does not close a spinning wheel";
    runToRest();
    driver->stepFrames(2);
    EXPECT_FALSE(wheel()->audio->isPlaying());
    EXPECT_TRUE(shown(kSpin));
    EXPECT_TRUE(shown(kClose));
}

TEST_F(FortuneWheel, TheBackKeyClosesThePrizePanelThenTheWheel) {
    openWheel();
    runToRest();
    spinToRestAt(0);
    ASSERT_TRUE(shown(kCongrats));
    back();
    EXPECT_FALSE(shown(kCongrats));
    EXPECT_TRUE(shown(kWheel));
    back();
    EXPECT_FALSE(shown(RewardPaths::WheelOnCanvas));
    EXPECT_TRUE(shown(RewardPaths::MapWheelButton));
}

TEST_F(FortuneWheel, TheCloseButtonRemovesThePopup) {
    openWheel();
    runToRest();
    ASSERT_TRUE(tapAndSettle(kClose));
    EXPECT_FALSE(shown(RewardPaths::WheelOnCanvas));
}

}  // namespace
