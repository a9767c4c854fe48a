// The booster popup that opens every level: which boosters each level offers, using a stock and
// buying one, and the profit marker on the plates in play.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/os/BackButton.h"
#include "game/flow/MissionPopup.h"
#include "game/level/TappableDish.h"
#include "game/level/UnlockItem.h"
#include "game/progress/GlobalFunctions.h"
#include "support/CaseName.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

// Drives the booster card at the start of a level through its real buttons, and compares what the
// panels show with the stored stock, the gems and the active-booster flags. Each test sets its
// stock before opening the level, since the card is read right after it opens. Closing the card
// starts play and keeps the used boosters spent, while leaving for the map gives them back. The
// second fixture runs that way out once for the close button and once for the back key.
class BoosterPopupTest : public LevelFlowFixture {
  protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        // Three of each, so an offered booster shows its use button and a test that needs the buy
        // button must empty the stock itself.
        for (const char* key : {"noBurnBoost", "profitBoost", "fastCookBoost"}) prefs().setInt(key, 3);
    }
    static std::string panelOf(const char* key) {
        std::string k = key;
        // The panel has the name of the preference key except for one: "fastCookBoost" is found
        // under "Canvas/MissionPopup/Card/fastCooking", while "profitBoost" keeps its own name.
        return std::string("Canvas/MissionPopup/Card/") + (k == "fastCookBoost" ? "fastCooking" : k);
    }
    bool panelShows(const char* key, const char* part) { return shown((panelOf(key) + "/" + part).c_str()); }
    // Reads the label as shown, such as "X3", not the stored number. The path must exist, because
    // the found object is used without a check.
    std::string count(const char* key) {
        return driver->engine()
            .activeScene()
            .find(panelOf(key) + "/currentNumber", true)
            ->getComponent<eng::Text>()
            ->text;
    }
    bool tapOn(const char* key, const char* button) { return driver->tap(panelOf(key) + "/" + button); }
    void open(int shop, int level) {
        startLevel(TestCatalogue::defaultLevel(), shop, level);
        // One frame passes before the test looks at the card.
        driver->step();
    }
};

// The order matters: the offer table below uses the same index for its three flags.
constexpr const char* kBoosters[] = {"noBurnBoost", "profitBoost", "fastCookBoost"};

TEST_F(BoosterPopupTest, BoostersAreOfferedFromTheirLevelInShopOneAndAlwaysLater) {
    struct Case {
        int shop, level;
        bool offered[3];  // no-burn, profit, fast cooking
    };
    // In shop 1 the boosters arrive one by one at levels 5, 6 and 7, so level 4 offers none and
    // level 6 the first two. The rows for shops 2 and 4 use level 1 to show that the limit belongs
    // to shop 1 alone.
    const Case cases[] = {{1, 4, {false, false, false}}, {1, 5, {true, false, false}},
                          {1, 6, {true, true, false}},   {1, 7, {true, true, true}},
                          {1, 30, {true, true, true}},   {2, 1, {true, true, true}},
                          {4, 1, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("shop " + std::to_string(c.shop) + " level " + std::to_string(c.level));
        open(c.shop, c.level);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kBoosters[i]);
            EXPECT_EQ(panelShows(kBoosters[i], "Locker"), !c.offered[i]);
            EXPECT_EQ(panelShows(kBoosters[i], "btn-use"), c.offered[i]);
            EXPECT_EQ(panelShows(kBoosters[i], "currentNumber"), c.offered[i]);
            // Buying is hidden in both states: a locked panel shows its locker, and an offered one
            // still has a stock of 3.
            EXPECT_FALSE(panelShows(kBoosters[i], "btn-buy"));
        }
    }
}

TEST_F(BoosterPopupTest, ThePopupNamesTheLevelAndItsGoalAndHoldsTheLevel) {
    LevelDB level = TestCatalogue::defaultLevel();
    // A goal unlike the default one, so that the text checked below must come from this level.
    level.star1 = 44;
    startLevel(level, 2, 9);
    auto* popup = find("Canvas/MissionPopup")->getComponent<MissionPopup>();
    EXPECT_EQ(popup->LevelTitle->text, "Level 9");
    EXPECT_EQ(popup->coinsGoal->text, "44");
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
}

TEST_F(BoosterPopupTest, UsingABoosterSpendsOneAndSwitchesItOn) {
    // A stock different from the other two, so a count written to the wrong panel would show: this
    // one falls to X1, the no-burn one to X2.
    prefs().setInt("fastCookBoost", 2);
    open(1, 7);
    EXPECT_EQ(count("noBurnBoost"), "X3");
    ASSERT_TRUE(tapOn("noBurnBoost", "btn-use"));
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 2);
    EXPECT_EQ(count("noBurnBoost"), "X2");
    EXPECT_FALSE(panelShows("noBurnBoost", "btn-use"));
    EXPECT_TRUE(GameSetting::burnBoostActive);
    ASSERT_TRUE(tapOn("fastCookBoost", "btn-use"));
    EXPECT_EQ(count("fastCookBoost"), "X1");
    EXPECT_TRUE(GameSetting::fastCookBoostActive);
    // The booster that was not touched must keep both its stock and its flag.
    EXPECT_EQ(prefs().getInt("profitBoost"), 3);
    EXPECT_FALSE(GameSetting::profitBoostActive);
    closeBoosterPopup();
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 2) << "spent for good";
}

TEST_F(BoosterPopupTest, AnEmptyStockIsBoughtForGemsAndStillHasToBeUsed) {
    prefs().setInt("profitBoost", 0);
    // The price is 30, so the purchase leaves 5 gems and raises the stock from 0 to 3.
    prefs().setInt("GlobalGems", 35);
    open(1, 7);
    EXPECT_TRUE(panelShows("profitBoost", "btn-buy"));
    EXPECT_FALSE(panelShows("profitBoost", "btn-use"));
    EXPECT_EQ(find((panelOf("profitBoost") + "/btn-buy/cost").c_str())->getComponent<eng::Text>()->text,
              "30");
    ASSERT_TRUE(tapOn("profitBoost", "btn-buy"));
    EXPECT_EQ(prefs().getInt("profitBoost"), 3);
    EXPECT_EQ(GlobalFunctions::GetGems(), 5);
    EXPECT_EQ(count("profitBoost"), "X3");
    EXPECT_TRUE(panelShows("profitBoost", "btn-use"));
    EXPECT_FALSE(panelShows("profitBoost", "btn-buy"));
    // Paying only fills the stock. The flag waits for a use, which then takes the stock from 3 to
    // 2.
    EXPECT_FALSE(GameSetting::profitBoostActive);
    ASSERT_TRUE(tapOn("profitBoost", "btn-use"));
    EXPECT_TRUE(GameSetting::profitBoostActive);
    EXPECT_EQ(prefs().getInt("profitBoost"), 2);
}

// USE appears where BUY was: a quick double tap on BUY buys the stock but does not switch it on.
TEST_F(BoosterPopupTest, AQuickDoubleTapOnBuyDoesNotAlsoUseTheBooster) {
    prefs().setInt("profitBoost", 0);
    prefs().setInt("GlobalGems", 35);
    open(1, 7);
    eng::SceneObject* buy = find((panelOf("profitBoost") + "/btn-buy").c_str());
    // The position is kept as a screen point, so later taps land on whatever button is there by
    // then, not on a button found by name.
    const eng::Vec2 at{buy->position().x, buy->position().y};
    driver->runFor(0.5);  // the card has popped in
    driver->tapAt(at);
    ASSERT_TRUE(panelShows("profitBoost", "btn-use"));
    driver->step();
    driver->tapAt(at);  // the second tap of a double tap
    EXPECT_FALSE(GameSetting::profitBoostActive);
    EXPECT_EQ(prefs().getInt("profitBoost"), 3);
    // The pause after the second tap is what makes the third one count as a new decision.
    driver->runFor(0.3);
    driver->tapAt(at);
    EXPECT_TRUE(GameSetting::profitBoostActive) << "a deliberate tap uses it";
}

TEST_F(BoosterPopupTest, OneGemShortBuysNothing) {
    prefs().setInt("fastCookBoost", 0);
    // One gem below the price of 25. The button still answers the tap, so the refusal has to come
    // from the purchase itself.
    prefs().setInt("GlobalGems", 24);
    open(1, 7);
    ASSERT_TRUE(tapOn("fastCookBoost", "btn-buy"));
    EXPECT_EQ(prefs().getInt("fastCookBoost"), 0);
    EXPECT_EQ(GlobalFunctions::GetGems(), 24);
    EXPECT_TRUE(panelShows("fastCookBoost", "btn-buy"));
}

TEST_F(BoosterPopupTest, PlayingWithProfitMarksOnlyThePlatesInPlay) {
    open(1, 7);
    eng::Engine& engine = driver->engine();
    // The shop's kitchen has its own plate containers; these plates join them.
    eng::SceneObject* dishes = find("Canvas/DishesContainer");
    // Reuses the container when the kitchen already has one and creates it otherwise, so that the
    // plates lie under the expected names either way.
    if (!dishes) dishes = engine.create("DishesContainer", find("Canvas"));
    std::vector<eng::SceneObject*> markers;
    for (const char* side : {"DishesRight", "DishesLeft"}) {
        eng::SceneObject* group = dishes->find(side);
        if (!group) group = engine.create(side, dishes);
        // Each side gets an unlocked plate first and a locked one second, which fixes the order of
        // `markers`.
        for (bool unlocked : {true, false}) {
            eng::SceneObject* plate = engine.create("Plate", group);
            auto* dish = plate->addComponent<TappableDish>();
            plate->addComponent<UnlockItem>()->Unlocked = unlocked;
            eng::SceneObject* marker = engine.create("ProfitBio", plate);
            // Hidden at the start, so a marker seen later must have been switched on by the game.
            marker->setActive(false);
            dish->ProfitBioImage = marker;
            markers.push_back(marker);
        }
    }
    ASSERT_TRUE(tapOn("profitBoost", "btn-use"));
    closeBoosterPopup();
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    // Right unlocked, right locked, left unlocked, left locked: only the unlocked plates are
    // marked, on both sides.
    const bool expected[] = {true, false, true, false};
    for (size_t i = 0; i < markers.size(); ++i)
        EXPECT_EQ(markers[i]->activeSelf(), expected[i]) << "plate " << i;
}

TEST_F(BoosterPopupTest, ABoosterSwitchedOnSaysSoInWords) {
    open(1, 7);
    ASSERT_TRUE(tapOn("noBurnBoost", "btn-use"));
    EXPECT_TRUE(panelShows("noBurnBoost", "isOn"));
    EXPECT_FALSE(panelShows("noBurnBoost", "btn-use"));
    EXPECT_FALSE(panelShows("profitBoost", "isOn")) << "only the one switched on";
}

struct WayBackCase {
    const char* name;
    bool backKey;  // the back key instead of the close button
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const WayBackCase& c, std::ostream* os) {
    *os << c.name;
}

class BoosterCardWayBack : public BoosterPopupTest, public ::testing::WithParamInterface<WayBackCase> {};

TEST_P(BoosterCardWayBack, LeadsToTheMapStartsNoLevelAndCostsNothing) {
    int mapLoads = 0;
    // Counting starts before the level opens, so that a second load caused by the double press
    // would be seen.
    countLoadsOf("Map", mapLoads);
    open(1, 7);
    const int gems = GlobalFunctions::GetGems(), coins = GlobalFunctions::GetCoins();
    ASSERT_TRUE(tapOn("noBurnBoost", "btn-use"));
    ASSERT_TRUE(tapOn("fastCookBoost", "btn-use"));
    // Proves that the stock really fell; otherwise the check for 3 at the end would pass without
    // any refund.
    ASSERT_EQ(prefs().getInt("noBurnBoost"), 2);
    driver->step();
    for (int press = 0; press < 2; ++press) {  // a double press leaves once
        if (GetParam().backKey)
            eng::BackButton::press(driver->engine());
        else
            driver->tap("Canvas/MissionPopup/Card/btnClose");
    }
    // Gives a wrongly started level a second to change its state or send a customer before the map
    // arrives.
    driver->runFor(1);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause) << "the level never began";
    EXPECT_EQ(manager().CountCus, 0) << "no customer came";
    ASSERT_TRUE(runUntilSceneIs("Map"));
    EXPECT_EQ(mapLoads, 1);
    // Two boosters return from 2 to 3, and the unused profit booster must stay at 3, not gain one.
    for (const char* key : kBoosters) EXPECT_EQ(prefs().getInt(key), 3) << key << " went back into its stock";
    EXPECT_FALSE(GameSetting::burnBoostActive);
    EXPECT_FALSE(GameSetting::fastCookBoostActive);
    EXPECT_EQ(GlobalFunctions::GetGems(), gems);
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins);
    EXPECT_FALSE(prefs().hasKey("Restaurant1_level_7")) << "nothing recorded";
}

INSTANTIATE_TEST_SUITE_P(BothWays, BoosterCardWayBack,
                         ::testing::Values(WayBackCase{"closeButton", false}, WayBackCase{"backKey", true}),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
