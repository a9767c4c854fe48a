// Opening shops: the unlock offer's price, paid in full or not at all, and the new-shop popup after a
// shop was opened by winning.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "content/sound/SoundPaths.h"
#include "game/data/GameConstant.h"
#include "game/flow/PrePlayPopup.h"
#include "game/meta/UnlockRestaurantComplete.h"

namespace {

// Preferences have to be written before openOffer, because that helper opens the map.
// winLastLevelOf follows the same order: it stores what a win leaves behind and opens the map
// last.
class UnlockRestaurantTest : public MapFixture {
  protected:
    // The offer for `shop`, opened from its pre-play popup on the map.
    void openOffer(int shop) {
        // The ASSERT macros need a function returning void, and a failure leaves only this helper,
        // not the test that called it. Each tap is followed by a step before the next popup is
        // looked for.
        openMap();
        ASSERT_TRUE(tap("Canvas/Restaurant" + std::to_string(shop)));
        driver->step();
        ASSERT_TRUE(tap("Canvas/PrePlay/Card/UnlockBtn"));
        driver->step();
        ASSERT_TRUE(shown("Canvas/UnlockRestaurant"));
    }
    void setPurse(int coins, int gems) {
        prefs().setInt("setInitialCoinsGems", 1);  // no starting purse on top
        prefs().setInt("GlobalCoins", coins);
        prefs().setInt("GlobalGems", gems);
    }
    // What the win screen leaves after the first win of a shop's last level, then the map.
    void winLastLevelOf(int shop) {
        // The win opens the shop after the one played, so winLastLevelOf(1) asks for shop 2. A
        // higher shop that is already stored stays, as the last test of this file checks.
        GlobalFunctions::UnlockRestaurant(shop + 1);
        // This one-time flag makes the map show the new-shop popup; it is gone from the
        // preferences once the popup is up.
        prefs().setInt("NewRestaurantUnlockedPopup", 1);
        openMap();
    }
};

// One row of the price table. In a buying row coinsAfter and gemsAfter are the purse less the
// price; in a refused row they repeat the purse. unlockedBefore is shop - 1 throughout, so the
// offer is for the next closed shop.
struct PriceCase {
    int shop, unlockedBefore, coins, gems;
    bool buys;
    int coinsAfter, gemsAfter;
    const char* missing = "";  // what the offer says when the purse is short
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << "shop " << c.shop << " with " << c.coins << " coins and " << c.gems << " gems";
}

// WithParamInterface adds GetParam() to a fixture that already has its own base class, so the
// table rows can use openOffer and setPurse.
class UnlockOffer : public UnlockRestaurantTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(UnlockOffer, BuysOnlyWithTheWholePrice) {
    const PriceCase& c = GetParam();
    prefs().setInt("UnlockedRestaurant", c.unlockedBefore);
    setPurse(c.coins, c.gems);
    openOffer(c.shop);
    const std::string card = "Canvas/UnlockRestaurant/Card/";
    // Shop 1 has no entry, so the table starts with shop 2 at index 0 and shop 4 is read from
    // index 2. Within an entry, coins come first and gems second.
    const auto& price = GameConstant::RestaurantUnlockPrice[static_cast<size_t>(c.shop - 2)];
    EXPECT_EQ(text(card + "Price/coinsCost"), std::to_string(price[0]));
    EXPECT_EQ(text(card + "Price/gemsCost"), std::to_string(price[1]));
    EXPECT_EQ(find(card + "RestaurantImage")->getComponent<eng::Image>()->sprite,
              "Images/shop" + std::to_string(c.shop));
    // Drops whatever was played while the offer was being opened, so the count further down covers
    // only the tap on btnBuy.
    audio->clearRecords();

    ASSERT_TRUE(tap(card + "btnBuy"));
    driver->step();
    EXPECT_EQ(GlobalFunctions::GetCoins(), c.coinsAfter);
    EXPECT_EQ(GlobalFunctions::GetGems(), c.gemsAfter);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), c.buys ? c.shop : c.unlockedBefore);
    // The key records that the shop was bought. A later new-shop popup reads it to choose its
    // button, so a refusal must leave no trace of it.
    EXPECT_EQ(prefs().hasKey("UnlockRestaurantFromPurchase"), c.buys);
    EXPECT_EQ(shown("Canvas/UnlockRestaurant"), !c.buys);
    if (!c.buys) {
        EXPECT_EQ(text(card + "Missing"), c.missing) << "a refusal says what is missing";
    }
    EXPECT_EQ(clipsPlayed(SoundPaths::CollectGem), c.buys ? 1 : 0);
    // The pre-play popup behind now offers Play for the bought shop, and the map shows it open.
    EXPECT_EQ(shown("Canvas/PrePlay/Card/PlayBtn"), c.buys);
    EXPECT_EQ(shown("Canvas/PrePlay/Card/UnlockBtn"), !c.buys);
    EXPECT_EQ(shown("Canvas/Restaurant" + std::to_string(c.shop) + "/Locker"), !c.buys);
    // The top bar has to follow the purchase on the map that is already open; nothing reloads it
    // here.
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), std::to_string(c.coinsAfter));
}

// The exact purses give the prices: 5000 coins and 400 gems for shop 2, 25000 and 1200 for shop 4.
// With 7000 and 450, shop 2 leaves 2000 and 50. Rows one coin or one gem short prove that the
// other currency isn't taken either, and that the message uses the singular. For shop 3, 40 coins
// and 2 gems lack 10000 - 40 = 9960 and 750 - 2 = 748.
INSTANTIATE_TEST_SUITE_P(
    Table, UnlockOffer,
    ::testing::Values(PriceCase{2, 1, 5000, 400, true, 0, 0}, PriceCase{2, 1, 7000, 450, true, 2000, 50},
                      PriceCase{2, 1, 4999, 400, false, 4999, 400, "You need 1 more coin."},
                      PriceCase{3, 2, 10000, 749, false, 10000, 749, "You need 1 more gem."},
                      PriceCase{4, 3, 25000, 1199, false, 25000, 1199, "You need 1 more gem."},
                      PriceCase{3, 2, 40, 2, false, 40, 2, "You need 9960 more coins and 748 more gems."},
                      PriceCase{4, 3, 25000, 1200, true, 0, 0}));

// The purse covers the price of shop 2, so the unchanged coins and unlock count come from closing
// the offer and not from a refusal.
TEST_F(UnlockRestaurantTest, TheOfferClosesWithoutBuying) {
    setPurse(9000, 900);
    openOffer(2);
    ASSERT_TRUE(tap("Canvas/UnlockRestaurant/Card/btnClose"));
    driver->step();
    EXPECT_FALSE(shown("Canvas/UnlockRestaurant"));
    EXPECT_EQ(GlobalFunctions::GetCoins(), 9000);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 1);
}

TEST_F(UnlockRestaurantTest, WinningAShopsLastLevelAnnouncesTheNextShopAndLeadsIntoIt) {
    winLastLevelOf(1);
    const std::string card = "Canvas/UnlockRestaurantComplete/Card/";
    ASSERT_TRUE(shown("Canvas/UnlockRestaurantComplete"));
    // The flag is used up on showing, so opening the map again would not repeat the announcement.
    EXPECT_FALSE(prefs().hasKey("NewRestaurantUnlockedPopup"));
    EXPECT_EQ(prefs().getInt("currentRestaurant"), 2);
    EXPECT_TRUE(shown(card + "btnOpenRestaurant"));
    EXPECT_FALSE(shown(card + "btnAwesome"));
    EXPECT_EQ(find(card + "RestaurantImage")->getComponent<eng::Image>()->sprite, "Images/shop2");
    EXPECT_FALSE(shown("Canvas/Restaurant2/Locker"));

    ASSERT_TRUE(tap(card + "btnOpenRestaurant"));
    driver->step();
    EXPECT_FALSE(shown("Canvas/UnlockRestaurantComplete"));
    // The button closes the announcement and opens the pre-play popup of the new shop, where Play
    // must be offered at once.
    ASSERT_TRUE(PrePlayPopup::instance);
    EXPECT_EQ(text("Canvas/PrePlay/Card/preplayShopTitle"), "MAKE-UP SHOP");
    EXPECT_TRUE(shown("Canvas/PrePlay/Card/PlayBtn"));
}

// Follows the purchase key through its life: buying stores it, the next new-shop popup shows
// btnAwesome and removes it, and the popup after that offers btnOpenRestaurant again.
TEST_F(UnlockRestaurantTest, AfterABoughtShopTheNextNewShopPopupOnlySaysAwesomeOnce) {
    setPurse(5000, 400);
    openOffer(2);
    ASSERT_TRUE(tap("Canvas/UnlockRestaurant/Card/btnBuy"));
    driver->step();
    EXPECT_FALSE(shown("Canvas/UnlockRestaurantComplete"));  // a bought shop brings no announcement

    winLastLevelOf(2);
    const std::string card = "Canvas/UnlockRestaurantComplete/Card/";
    EXPECT_EQ(prefs().getInt("currentRestaurant"), 3);
    EXPECT_FALSE(shown(card + "btnOpenRestaurant"));
    ASSERT_TRUE(shown(card + "btnAwesome"));
    EXPECT_FALSE(prefs().hasKey("UnlockRestaurantFromPurchase"));
    ASSERT_TRUE(tap(card + "btnAwesome"));
    driver->step();
    EXPECT_FALSE(shown("Canvas/UnlockRestaurantComplete"));
    // btnAwesome only closes the popup; unlike btnOpenRestaurant it leads into no shop.
    EXPECT_FALSE(PrePlayPopup::instance);

    winLastLevelOf(3);
    EXPECT_TRUE(shown(card + "btnOpenRestaurant"));
    EXPECT_FALSE(shown(card + "btnAwesome"));
}

// The win asks for shop 2 while 3 is stored. The higher number must survive, and both the current
// shop and the popup's picture follow it instead of the shop just won.
TEST_F(UnlockRestaurantTest, WinningAnEarlierShopNeverClosesABoughtOne) {
    prefs().setInt("UnlockedRestaurant", 3);  // shops 2 and 3 bought
    winLastLevelOf(1);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 3);
    EXPECT_EQ(prefs().getInt("currentRestaurant"), 3);
    EXPECT_EQ(
        find("Canvas/UnlockRestaurantComplete/Card/RestaurantImage")->getComponent<eng::Image>()->sprite,
        "Images/shop3");
}

}  // namespace
