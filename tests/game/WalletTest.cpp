/*
 * Checks the player's coins and gems through GlobalFunctions: the limits of a balance, the stored
 * totals per shop and per level, the sounds, and the short form of large amounts. The fixture
 * starts from an empty preference store and records the clips the wallet asks to play. A test that
 * needs the map's top bar builds one with openMap(); the others run without it, as during a level.
 * The format test keeps no state and so uses no fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "support/FreshPreferences.h"

namespace {

class Wallet : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        // The callback holds this fixture and the player is global, so TearDown() has to take it
        // away before the fixture is gone.
        GlobalFunctions::setEffectPlayer([this](std::string_view clip) { played_.emplace_back(clip); });
    }
    void TearDown() override {
        GlobalFunctions::setEffectPlayer(nullptr);
        // The instance is shared by all tests, so it is cleared here lest the next test find a bar
        // from an engine that no longer exists.
        TopMenuMap::instance.reset();
        FreshPreferences::TearDown();
    }
    // A map top bar whose labels show what the wallet last told it.
    TopMenuMap& openMap() {
        eng::SceneObject* bar = engine_.create("TopMenuMap");
        map_ = bar->addComponent<TopMenuMap>();
        map_->txtCoins = bar->createChild("Coins")->addComponent<eng::Text>();
        map_->txtGems = bar->createChild("Gems")->addComponent<eng::Text>();
        // Set only once both labels are attached, since balance changes write to them through this
        // instance.
        TopMenuMap::instance = map_;
        return *map_;
    }

    eng::Engine engine_;
    TopMenuMap* map_ = nullptr;  // owned by its scene object
    std::vector<std::string> played_;
};

// 300 coins less 500 stop at 0. The missing 200 are not kept as a debt: 3000 added and 1200 taken
// then give 1800, not 1600.
TEST_F(Wallet, BalancesNeverGoBelowZero) {
    GlobalFunctions::AddCoins(300);
    GlobalFunctions::AddCoins(-500);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);
    GlobalFunctions::AddGems(4);
    GlobalFunctions::SubtractGems(10);
    EXPECT_EQ(GlobalFunctions::GetGems(), 0);
    GlobalFunctions::AddCoins(3000);
    GlobalFunctions::SubtractCoins(1200);
    EXPECT_EQ(prefs().getInt("GlobalCoins"), 1800);
}

TEST_F(Wallet, HugeAmountsSaturateInsteadOfWrapping) {
    GlobalFunctions::AddCoins(INT_MAX);
    GlobalFunctions::AddCoins(10);
    EXPECT_EQ(GlobalFunctions::GetCoins(), INT_MAX);
    GlobalFunctions::SubtractCoins(INT_MIN);  // minus the most negative int: a large gain, not a loss
    EXPECT_EQ(GlobalFunctions::GetCoins(), INT_MAX);
}

TEST_F(Wallet, ChangesRefreshTheMapTopBarOnlyWhileTheMapIsOpen) {
    GlobalFunctions::AddCoins(100);  // during a level: no map, nothing to refresh
    TopMenuMap& map = openMap();
    GlobalFunctions::AddCoins(50);
    EXPECT_EQ(map.txtCoins->text, "150");
    GlobalFunctions::AddGems(7);
    GlobalFunctions::SubtractGems(2);
    EXPECT_EQ(map.txtGems->text, "5");
    GlobalFunctions::SubtractCoins(20);
    EXPECT_EQ(map.txtCoins->text, "130");
    // Five balance changes so far, four of them with the map open, leave both counts at 1, so
    // neither grows with each change.
    EXPECT_EQ(map.countInit, 1);
    EXPECT_EQ(std::count(played_.begin(), played_.end(), "Sound_Register"), 1);  // the chime, once

    // Destroying the bar must clear the shared instance; the next change then works without a map
    // and takes 130 to 131.
    eng::destroy(&map.object());
    EXPECT_FALSE(TopMenuMap::instance);
    GlobalFunctions::AddCoins(1);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 131);
}

// Tries the exact limit on both currencies: 10 of 10 gems and 9 of 9 coins are enough, one more is
// not. A refused check plays nothing, so the number of clips stays at 1.
TEST_F(Wallet, EnoughChecksSpendNothingAndChimeOnSuccess) {
    GlobalFunctions::AddGems(10);
    EXPECT_TRUE(GlobalFunctions::checkEnoughGems(10));
    EXPECT_EQ(played_, std::vector<std::string>{"Sound_CollectGem"});
    EXPECT_FALSE(GlobalFunctions::checkEnoughGems(11));
    EXPECT_EQ(played_.size(), 1u);
    EXPECT_EQ(GlobalFunctions::GetGems(), 10);
    GlobalFunctions::AddCoins(9);
    EXPECT_FALSE(GlobalFunctions::checkEnoughCoins(10));
    EXPECT_TRUE(GlobalFunctions::checkEnoughCoins(9));
    EXPECT_EQ(GlobalFunctions::GetCoins(), 9);
}

// The setters add to the stored total instead of replacing it, so 120 given twice makes 240, under
// the key of the selected shop only.
TEST_F(Wallet, ShopTotalsAddToTheCurrentShop) {
    prefs().setInt("currentRestaurant", 2);
    GlobalFunctions::setTotalCoinsPerRestaurant(120);
    GlobalFunctions::setTotalCoinsPerRestaurant(120);
    GlobalFunctions::setTotalGemsPerRestaurant(3);
    EXPECT_EQ(prefs().getInt("Restaurant2_totalCoins"), 240);
    EXPECT_EQ(GlobalFunctions::getTotalCoinsPerRestaurant(), 240);
    EXPECT_EQ(GlobalFunctions::getTotalGemsPerRestaurant(), 3);
    EXPECT_FALSE(prefs().hasKey("Restaurant1_totalCoins"));
    prefs().setInt("currentRestaurant", 0);  // no selection reads as shop 1
    GlobalFunctions::setTotalGemsPerRestaurant(1);
    EXPECT_EQ(prefs().getInt("Restaurant1_totalGems"), 1);
}

TEST_F(Wallet, InGameCoinStoreKeepsPerLevelValues) {
    GlobalFunctions::AddInGameCoins(35);
    EXPECT_EQ(prefs().getInt("GameCoins"), 35);
    GlobalFunctions::ResetInGameCoins(0);
    EXPECT_EQ(prefs().getInt("GameCoins"), 0);
    // The arguments are the amount, the level and the shop, in that order.
    GlobalFunctions::SetInGameCoins(410, 12, 3);
    EXPECT_EQ(prefs().getInt("GameCoinsLevel_12_restaurant_3"), 410);
    EXPECT_EQ(GlobalFunctions::GetInGameCoins(12, 3), 410);
    // Level and shop swapped name another key, which was never written and reads as 0.
    EXPECT_EQ(GlobalFunctions::GetInGameCoins(3, 12), 0);
}

// Amounts below 10000 and all negative ones stay in full. Above that the rest is cut off, not
// rounded, so 19999 gives "19K" and INT_MAX, 2147483647, gives "2B".
TEST(WalletFormat, CutsDigitsIntoThousandsAndMillions) {
    struct Case {
        int amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},           {9999, "9999"},
        {10000, "10K"},     {12345, "12K"},
        {19999, "19K"},     {99999, "99K"},
        {100000, "100K"},   {123456, "123K"},
        {999999, "999K"},   {1000000, "1M"},
        {1234567, "1M"},    {9999999, "9M"},
        {-20000, "-20000"}, {-5, "-5"},
        {12345678, "12M"},  {123456789, "123M"},
        {INT_MAX, "2B"},    {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(GlobalFunctions::FormatAmount(c.amount), c.text) << c.amount;
}

}  // namespace
