// Advertising: the sponsored card that stands in for a video network (watched, closed early, busy,
// missing), answering on a later frame even while game time stands, and the scripted test double.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/Content.h"
#include "content/templates/FlowTemplates.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/services/ScriptedAdvertising.h"
#include "engine/services/SponsoredCardService.h"
#include "engine/time/Time.h"
#include "support/FreshPreferences.h"

namespace {

// Runs advertising requests against a headless engine with a bare scene, so that time moves only
// when a test steps the driver. The fixture installs a card service with a five-second card as the
// shared AdvertisingService, and tests reach it through ads(). A request's callback writes into an
// optional, where empty means not answered yet. Tests about failure or scripted answers install
// another service in its place before asking.
class AdvertisingServiceTest : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
        driver->engine().scenes().registerScene("Plain",
                                                [](eng::Scene& s) { s.create("Canvas")->setTag("Canvas"); });
        driver->loadScene("Plain");
        driver->step();
        auto service = std::make_unique<eng::SponsoredCardService>(kSponsoredCardTemplate, 5.0f);
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. It is for
        // this service only, so tests that install another one do not use it.
        cards = service.get();
        eng::AdvertisingService::install(std::move(service));
    }
    void TearDown() override {
        // The engine goes first, while the service is still installed; clearing the slot then
        // keeps this test's service from reaching the next one.
        driver.reset();
        eng::AdvertisingService::install(nullptr);
        FreshPreferences::TearDown();
    }
    eng::AdvertisingService& ads() { return eng::AdvertisingService::instance(); }
    // Asks for the rewarded placement and keeps what comes back.
    void request(std::optional<eng::AdResult>& into) {
        // The callback keeps a reference, so the caller's optional must outlive the frames in
        // which an answer can still come.
        ads().show("rewardedVideo", [&into](eng::AdResult r) { into = r; });
    }

    std::unique_ptr<eng::HeadlessDriver> driver;
    eng::SponsoredCardService* cards = nullptr;
};

TEST_F(AdvertisingServiceTest, ACardWatchedToTheEndFinishesAfterItsSeconds) {
    ASSERT_TRUE(ads().isReady("rewardedVideo"));
    ASSERT_TRUE(ads().isReady());
    std::optional<eng::AdResult> result;
    request(result);
    ASSERT_NE(cards->shownCard(), nullptr);
    EXPECT_FALSE(ads().isReady()) << "one card at a time";
    driver->step();
    EXPECT_EQ(cards->shownCard()->countdown->text, "5");
    // The countdown rounds up: with a fraction of a second left it still reads 1, not 0.
    driver->runFor(4.9);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(cards->shownCard()->countdown->text, "1");
    // 4.9 + 0.15 is 5.05 seconds, just past the card's five.
    driver->runFor(0.15);
    EXPECT_EQ(result, eng::AdResult::Finished);
    EXPECT_EQ(cards->shownCard(), nullptr);
    EXPECT_EQ(driver->engine().find("SponsoredCard"), nullptr);
    EXPECT_TRUE(ads().isReady());
}

TEST_F(AdvertisingServiceTest, ClosingTheCardEarlySkips) {
    std::optional<eng::AdResult> result;
    request(result);
    driver->runFor(2);
    ASSERT_TRUE(driver->tap("SponsoredCard/Card/btnClose"));
    // The skip is reported without a further step; only the check that the card's object is gone
    // waits for one more frame.
    EXPECT_EQ(result, eng::AdResult::Skipped);
    driver->step();
    EXPECT_EQ(driver->engine().find("SponsoredCard"), nullptr);
}

TEST_F(AdvertisingServiceTest, TheCardCoversTheSceneAndTakesItsTaps) {
    eng::SceneObject* behind = driver->engine().create("Behind", driver->engine().find("Canvas"));
    behind->setLocalPosition(-6, -4);
    behind->setSize(2, 2);
    int pressed = 0;
    behind->addComponent<eng::Button>()->addListener([&] { ++pressed; });
    // This first tap proves that the position really hits the button. Without it, the unchanged
    // count at the end could just mean a missed tap.
    driver->tapAt({-6, -4});
    ASSERT_EQ(pressed, 1);
    std::optional<eng::AdResult> result;
    request(result);
    eng::SceneObject* card = driver->engine().find("SponsoredCard");
    ASSERT_NE(card, nullptr);
    // The card is a root object of its own, not a child of the Canvas, and the last of the roots,
    // which puts it above the whole scene.
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_EQ(card->siblingIndex(), static_cast<int>(driver->engine().activeScene().rootCount()) - 1);
    driver->step();
    driver->tapAt({-6, -4});
    EXPECT_EQ(pressed, 1) << "nothing behind the card takes a tap";
}

TEST_F(AdvertisingServiceTest, ARequestWhileACardIsUpFailsOnTheNextFrame) {
    std::optional<eng::AdResult> first, second;
    request(first);
    request(second);
    EXPECT_FALSE(second.has_value()) << "never answered inside the request";
    driver->step();
    EXPECT_EQ(second, eng::AdResult::Failed);
    // The refused request leaves the card already up alone: it stays unanswered here and still
    // finishes after its own five seconds.
    EXPECT_FALSE(first.has_value());
    driver->runFor(5.1);
    EXPECT_EQ(first, eng::AdResult::Finished);
}

TEST_F(AdvertisingServiceTest, AMissingCardTemplateFails) {
    eng::AdvertisingService::install(std::make_unique<eng::SponsoredCardService>("Ads/NoSuchCard"));
    EXPECT_FALSE(ads().isReady("rewardedVideo"));
    std::optional<eng::AdResult> result;
    request(result);
    // Even a failure known at once is held back until the next frame, so a caller never gets its
    // callback inside show.
    EXPECT_FALSE(result.has_value());
    driver->step();
    EXPECT_EQ(result, eng::AdResult::Failed);
}

TEST_F(AdvertisingServiceTest, TheCardRunsAndAnswersWhileGameTimeStands) {
    // With the scale at 0 game time does not advance, so the card can only finish if its countdown
    // uses unscaled time.
    eng::Time::setTimeScale(0);
    std::optional<eng::AdResult> result;
    request(result);
    driver->runFor(5.1);
    EXPECT_EQ(result, eng::AdResult::Finished);
    std::optional<eng::AdResult> failed;
    eng::AdvertisingService::install(std::make_unique<eng::SponsoredCardService>(""));
    // The failure path has its own delayed answer, which must also arrive without game time
    // moving.
    request(failed);
    driver->step();
    EXPECT_EQ(failed, eng::AdResult::Failed);
}

TEST_F(AdvertisingServiceTest, TheScriptedDoubleAnswersInOrderOnTheNextFrame) {
    auto scripted = std::make_unique<eng::ScriptedAdvertising>();
    eng::ScriptedAdvertising* script = scripted.get();
    eng::AdvertisingService::install(std::move(scripted));
    // Two answers for three requests: the first two take Skipped and Failed in order, and the
    // third falls back to otherwise.
    script->script = {eng::AdResult::Skipped, eng::AdResult::Failed};
    script->otherwise = eng::AdResult::Finished;
    std::vector<eng::AdResult> heard;
    for (int i = 0; i < 3; ++i) ads().show("rewardedVideo", [&](eng::AdResult r) { heard.push_back(r); });
    // Asked last, so it cannot use up an answer meant for the three above. It passes no callback,
    // so heard still ends with three entries.
    ads().showDefault();
    EXPECT_TRUE(heard.empty());
    driver->step();
    EXPECT_EQ(heard, (std::vector<eng::AdResult>{eng::AdResult::Skipped, eng::AdResult::Failed,
                                                 eng::AdResult::Finished}));
    EXPECT_EQ(script->requestsFor("rewardedVideo"), 3u);
    EXPECT_EQ(script->requestsFor(eng::AdvertisingService::kDefaultPlacement), 1u);
    // Not being ready overrides the fallback: otherwise is still Finished, yet the next request
    // hears Failed.
    script->readyToShow = false;
    EXPECT_FALSE(ads().isReady());
    ads().show("rewardedVideo", [&](eng::AdResult r) { heard.push_back(r); });
    driver->step();
    EXPECT_EQ(heard.back(), eng::AdResult::Failed);
}

}  // namespace
