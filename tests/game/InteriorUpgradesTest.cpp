// The decor room: a new game's room and popup, buying a level (picture, bullet, particles, progress one
// twelfth higher), a finished item, exact and short wallets, the effect labels, and the way back.
#include <gtest/gtest.h>

#include <string>

#include "MapFixture.h"
#include "content/sound/SoundPaths.h"
#include "engine/os/BackButton.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Slider.h"
#include "game/contract/UpgradePaths.h"
#include "game/data/GameSetting.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/meta/InteriorUpgradesPopupItem.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/PreferenceKeys.h"
#include "support/TempFolder.h"

namespace {

namespace paths = upgradePaths;

// Each test drives the real scene through these helpers: openRoom loads the room for one shop,
// openPopup taps an item, pressBuy taps the button on one of its panels. The stored preferences
// then show what was bought and the scene paths show what the player sees.
class InteriorUpgradesTest : public MapFixture {
  protected:
    // The base set-up comes first because the loop writes into its catalogue. The prices hold for
    // all four items, so a test that needs another figure overwrites the entry before opening the
    // popup.
    void SetUp() override {
        MapFixture::SetUp();
        // Prices and rewards that tell the levels and items apart.
        for (const char* item : {"Aquarium", "TV", "Tables", "Plants"})
            for (int level = 1; level <= 3; ++level)
                for (int shop = 1; shop <= 4; ++shop) {
                    // A reference, so the assignments below change the catalogue entry itself.
                    InteriorUpgradeInfo& info = data->decor(item, level, shop);
                    // The hundreds give the level and the last digit the shop: level 1 costs 101
                    // coins in shop 1 and 102 in shop 2, and level 3 in shop 4 costs 304.
                    info.coins = 100 * level + shop;
                    info.gems = level;
                    info.xp = 10 * level;
                }
    }

    // The shop number has to be stored before the scene loads, because the room that appears
    // depends on it. The frames after the load let the scene's objects start before a test looks
    // at them.
    void openRoom(int shop = 1) {
        prefs().setInt(PreferenceKeys::CurrentRestaurant, shop);
        driver->loadScene(paths::InteriorScene);
        driver->stepFrames(2);
    }
    std::string item(int shop, const char* name) {
        return "Canvas/RestaurantBG/" + paths::shopGroup(shop) + "/" + name;
    }
    // Here level is the panel's index, which is the level already owned: panel 0 sells level 1,
    // panel 2 sells level 3, and panel 3 belongs to a finished item.
    std::string offer(int shop, const char* name, int level) {
        return "Canvas/InteriorUpgradePopup/Card/UpgradeArea/" + paths::shopGroup(shop) + "/" + name + "/" +
               paths::levelChild(level);
    }
    // Taps the item in the room and lets the popup start.
    InteriorUpgradesPopup* openPopup(int shop, const char* name) {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function that returns
        // void. A missed tap is recorded and the test goes on.
        EXPECT_TRUE(tap(item(shop, name))) << name;
        driver->stepFrames(2);
        // Null when no popup opened. The pointer is only borrowed, and a purchase or closePopup
        // ends its use.
        return InteriorUpgradesPopup::instance.get();
    }
    // Null when the panel is not in the scene or carries no offer component, so callers can assert
    // on it.
    InteriorUpgradesPopupItem* offerOf(int shop, const char* name, int level) {
        eng::SceneObject* o = find(offer(shop, name, level));
        return o ? o->getComponent<InteriorUpgradesPopupItem>() : nullptr;
    }
    // The result tells whether the button took the tap, not whether anything was sold: with one
    // coin too few it is still true and the stored level stays at 0.
    bool pressBuy(int shop, const char* name, int level) {
        const bool pressed = tap(offer(shop, name, level) + "/btnUpgrade");
        driver->stepFrames(2);
        return pressed;
    }
    // Writes the balances straight into the preferences. Tests call it after openRoom and before
    // openPopup, so the offer meets the new amounts.
    void setWallet(int coins, int gems) {
        prefs().setInt(PreferenceKeys::GlobalCoins, coins);
        prefs().setInt(PreferenceKeys::GlobalGems, gems);
    }
    // Reads the stored number, which can differ from what the room shows: a stored 8 is displayed
    // as level 3.
    int level(InteriorType type, int shop = 1) {
        return prefs().getInt(PreferenceKeys::decorKey(type, shop));
    }
};

// Shop 2 is used so that a price of 102 and a hidden shop 1 room both prove that the stored shop
// number is followed.
TEST_F(InteriorUpgradesTest, ANewGameShowsTheBareRoomAndOffersLevelOneOfEachItem) {
    openRoom(2);
    ASSERT_TRUE(InteriorUpgrades::instance);
    for (const char* name : {"Aquarium", "TV", "Tables", "Plants"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shown(item(2, name) + "/level0"));
        for (int l = 1; l <= 3; ++l) EXPECT_FALSE(shown(item(2, name) + "/" + paths::levelChild(l)));
        for (int b = 1; b <= 3; ++b) EXPECT_FALSE(shown(item(2, name) + "/" + paths::bulletFull(b)));
        EXPECT_FALSE(shown(item(1, name))) << "only the current shop's room";
    }

    InteriorUpgradesPopup* popup = openPopup(2, "Tables");
    ASSERT_TRUE(popup);
    // Gives the bars time to move, so the zeros below are where they settle and not just where
    // they start.
    driver->runFor(2);
    EXPECT_EQ(text("Canvas/InteriorUpgradePopup/Card/UpgradesLoaderPercentage"), "0%");
    EXPECT_EQ(popup->UpgradesLoaderTimer->fillAmount(), 0);
    for (eng::Slider* bar : {popup->BoostDishPriceSlider.get(), popup->BoostCookingTimeSlider.get(),
                             popup->TipsIncreaseSlider.get(), popup->ClientsWaitingTimeSlider.get()})
        EXPECT_EQ(bar->value(), 0);
    InteriorUpgradesPopupItem* sale = offerOf(2, "Tables", 0);
    ASSERT_TRUE(sale) << "panel 0 sells level 1";
    EXPECT_EQ(sale->currentInteriorUpgradeLevel, 1);
    EXPECT_EQ(sale->currentLevelName, "Tables_2");
    // From the fixture's formula for level 1 in shop 2: 100 * 1 + 2 = 102 coins, 1 gem and 10 * 1
    // = 10 experience.
    EXPECT_EQ(text(offer(2, "Tables", 0) + "/CoinsText/Value"), "102");
    EXPECT_EQ(text(offer(2, "Tables", 0) + "/GemsText/Value"), "1");
    EXPECT_EQ(text(offer(2, "Tables", 0) + "/XpBadge/XpText"), "+10");
    // Only the panel for the tapped item's next level is visible; the following level and the
    // other items stay hidden.
    EXPECT_FALSE(shown(offer(2, "Tables", 1)));
    EXPECT_FALSE(shown(offer(2, "TV", 0)));
}

TEST_F(InteriorUpgradesTest, BuyingALevelShowsItInTheRoomAndTheNextPopupATwelfthFurther) {
    openRoom(1);
    setWallet(1000, 10);
    // Read beforehand because the test does not set the experience itself, so only the gain of 10
    // can be checked.
    const int xpBefore = GlobalFunctions::GetGameXP();
    openPopup(1, "TV");
    ASSERT_TRUE(pressBuy(1, "TV", 0));

    EXPECT_FALSE(InteriorUpgradesPopup::instance) << "a purchase closes the popup";
    EXPECT_EQ(level(InteriorType::TV), 1);
    // Purchases are counted per shop, next to the level of each item. Four items with three levels
    // make twelve, the whole that the percentage is measured against.
    EXPECT_EQ(prefs().getInt(PreferenceKeys::interiorPurchases(1)), 1);
    // Level 1 in shop 1 costs 101 coins and 1 gem, which leaves 899 and 9.
    EXPECT_EQ(GlobalFunctions::GetCoins(), 1000 - 101);
    EXPECT_EQ(GlobalFunctions::GetGems(), 10 - 1);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), xpBefore + 10);
    EXPECT_EQ(clipsPlayed(SoundPaths::CollectGem), 1);
    EXPECT_TRUE(shown(item(1, "TV") + "/level1"));
    EXPECT_FALSE(shown(item(1, "TV") + "/level0"));
    EXPECT_TRUE(shown(item(1, "TV") + "/" + paths::bulletFull(1)));
    EXPECT_FALSE(shown(item(1, "TV") + "/" + paths::bulletFull(2)));
    auto* sparks = find(item(1, "TV") + "/" + paths::DecorParticles)->getComponent<eng::ParticleBurst>();
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(text("Canvas/txtCoinsPill/txtCoins"), std::to_string(1000 - 101))
        << "the room's wallet follows";

    // The next popup starts from the new figures: 1 of 12 is 8%, the tips bar grows to a third.
    InteriorUpgradesPopup* popup = openPopup(1, "Plants");
    ASSERT_TRUE(popup);
    EXPECT_EQ(text("Canvas/InteriorUpgradePopup/Card/UpgradesLoaderPercentage"), "8%");
    // The field holds the exact fraction, 0.0833, while the label above shows it as a whole
    // percentage.
    EXPECT_FLOAT_EQ(popup->UpgradePercentage, 1.0f / 12.0f);
    driver->runFor(2);
    EXPECT_NEAR(popup->UpgradesLoaderTimer->fillAmount(), 1.0f / 12.0f, 0.02f);
    // Together with the check above, the bar may settle up to 0.02 past its target but must not
    // stop short of it.
    EXPECT_GE(popup->UpgradesLoaderTimer->fillAmount(), 1.0f / 12.0f);
    // TV level 1 is the only purchase: it moves the tips bar to 0.333 and leaves the waiting time
    // bar at 0.
    EXPECT_NEAR(popup->TipsIncreaseSlider->value(), 1.0f / 3.0f, 0.02f);
    EXPECT_EQ(popup->ClientsWaitingTimeSlider->value(), 0);
}

TEST_F(InteriorUpgradesTest, AFinishedItemShowsItsLastPanelAndSellsNothing) {
    prefs().setInt(PreferenceKeys::decorKey(InteriorType::Aquarium, 1), 0);  // the first run is behind us
    // Stored before the room loads, so the room is built with the item already finished.
    prefs().setInt(PreferenceKeys::decorKey(InteriorType::Plants, 1), 3);
    openRoom(1);
    for (int b = 1; b <= 3; ++b) EXPECT_TRUE(shown(item(1, "Plants") + "/" + paths::bulletFull(b)));
    EXPECT_TRUE(shown(item(1, "Plants") + "/level3"));
    // Far more than level 3 costs (301 coins, 3 gems), so a refusal cannot be put down to the
    // price.
    setWallet(5000, 50);
    openPopup(1, "Plants");
    InteriorUpgradesPopupItem* last = offerOf(1, "Plants", 3);
    ASSERT_TRUE(last);
    // With level 3 owned the next would be 4, which has no entry, so the offer keeps pointing at
    // 3.
    EXPECT_EQ(last->currentInteriorUpgradeLevel, 3) << "the lookup stays at the last level";
    EXPECT_TRUE(shown(offer(1, "Plants", 3) + "/FullText"));
    EXPECT_FALSE(shown(offer(1, "Plants", 3) + "/btnUpgrade"));
    // Called directly because the button is hidden; the method itself has to refuse.
    last->Upgrade();
    driver->step();
    EXPECT_EQ(level(InteriorType::Plants), 3);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 5000);
    // The level was written straight into the preferences, so no purchase was ever counted, and
    // the refused call must not add one.
    EXPECT_EQ(prefs().getInt(PreferenceKeys::interiorPurchases(1)), 0);
}

// A damaged save with a decor level outside 0 to 3 reads as the nearest level: nothing breaks, and a
// level above 3 sells nothing.
TEST_F(InteriorUpgradesTest, StoredLevelsOutsideZeroToThreeReadAsTheNearest) {
    // One value below the range and one above it: -4 has to act as 0 and 8 as 3.
    prefs().setInt(PreferenceKeys::decorKey(InteriorType::Aquarium, 1), -4);
    prefs().setInt(PreferenceKeys::decorKey(InteriorType::TV, 1), 8);
    openRoom(1);
    setWallet(5000, 50);
    EXPECT_TRUE(shown(item(1, "Aquarium") + "/level0"));
    EXPECT_TRUE(shown(item(1, "TV") + "/level3"));
    openPopup(1, "TV");
    EXPECT_TRUE(shown(offer(1, "TV", 3) + "/FullText"));
    offerOf(1, "TV", 3)->Upgrade();
    driver->step();
    EXPECT_EQ(GlobalFunctions::GetCoins(), 5000);
    // The first popup has to be gone before the next item is tapped, and the extra step lets the
    // closing finish.
    InteriorUpgradesPopup::instance->closePopup();
    driver->step();
    openPopup(1, "Aquarium");
    ASSERT_TRUE(offerOf(1, "Aquarium", 0));
    // Read as 0, the stored -4 puts level 1 on sale, as in a new game.
    EXPECT_EQ(offerOf(1, "Aquarium", 0)->currentInteriorUpgradeLevel, 1);
}

TEST_F(InteriorUpgradesTest, ExactlyThePriceBuysAndTooFewGemsBuyNothingWhateverTheCoins) {
    // The price is 101 coins and 1 gem, and each row puts one balance exactly at or just below it.
    // The last column is the notice expected after a refusal.
    const struct {
        const char* name;
        int coins, gems;
        bool bought;
        const char* says;
    } cases[] = {
        {"exactly the price", 101, 1, true, ""},
        {"too few gems", 1000000, 0, false, "Not enough gems"},
        {"one coin short", 100, 1, false, "Not enough coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row buys level 1. Without this reset the next row would be offered level 2 at
        // 201 coins, and the purchase count would carry over.
        prefs().setInt(PreferenceKeys::decorKey(InteriorType::Aquarium, 1), 0);
        prefs().setInt(PreferenceKeys::interiorPurchases(1), 0);
        openRoom(1);
        setWallet(c.coins, c.gems);
        openPopup(1, "Aquarium");
        ASSERT_TRUE(pressBuy(1, "Aquarium", 0));
        EXPECT_EQ(level(InteriorType::Aquarium), c.bought ? 1 : 0);
        EXPECT_EQ(prefs().getInt(PreferenceKeys::interiorPurchases(1)), c.bought ? 1 : 0);
        // A refusal must leave both balances whole: with 100 coins and 1 gem, the gem is not taken
        // either.
        EXPECT_EQ(GlobalFunctions::GetCoins(), c.bought ? 0 : c.coins);
        EXPECT_EQ(GlobalFunctions::GetGems(), c.bought ? 0 : c.gems);
        EXPECT_EQ(static_cast<bool>(InteriorUpgradesPopup::instance), !c.bought)
            << "an unpaid offer stays open";
        // After a sale the popup is gone, so there is a notice to read only when the offer was
        // refused.
        if (!c.bought) {
            EXPECT_EQ(text("Canvas/InteriorUpgradePopup/Card/Notice"), c.says);
        }
    }
}

TEST_F(InteriorUpgradesTest, EffectLabelsShowOnlyWhatTheLevelAdds) {
    // The amounts go into the catalogue before the room and popup open, because the labels are
    // filled from it.
    InteriorUpgradeInfo& tv = data->decor("TV", 1);
    tv.extratime = 0.5f;
    tv.extracoins = 2;
    tv.tipamount = 0;
    tv.waitingtime = 0;
    InteriorUpgradeInfo& plants = data->decor("Plants", 1);
    plants.waitingtime = 4;
    plants.tipamount = 3;
    openRoom(1);
    openPopup(1, "TV");
    EXPECT_EQ(text(offer(1, "TV", 0) + "/CookingTimeExtra/Value"), "+0.5s");
    EXPECT_EQ(text(offer(1, "TV", 0) + "/CoinsExtra/Value"), "+2");
    // An amount of zero hides its label instead of showing "+0".
    EXPECT_FALSE(shown(offer(1, "TV", 0) + "/TipsExtra"));
    EXPECT_FALSE(shown(offer(1, "TV", 0) + "/ClientsTimeExtra"));
    InteriorUpgradesPopup::instance->closePopup();
    driver->step();
    openPopup(1, "Plants");
    EXPECT_EQ(text(offer(1, "Plants", 0) + "/ClientsTimeExtra/Value"), "+4s");
    EXPECT_EQ(text(offer(1, "Plants", 0) + "/TipsExtra/Value"), "+3");
    EXPECT_FALSE(shown(offer(1, "Plants", 0) + "/CookingTimeExtra"));
}

TEST_F(InteriorUpgradesTest, ABoughtLevelIsThereAfterARestart) {
    // Declared first, so the folder outlives every use of the database file in it.
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path));
    markTutorialsFinished();  // the new store knows no finished lesson; the room's would cover it
    openRoom(1);
    setWallet(1000, 10);
    openPopup(1, "Tables");
    ASSERT_TRUE(pressBuy(1, "Tables", 0));
    driver->loadScene("Map");
    driver->step();

    // The game starts again on the same file.
    eng::PreferenceStore::install(nullptr);
    // The old store was taken out before the file is opened again, so the values below must come
    // from disk and not from memory.
    eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path));
    openRoom(1);
    EXPECT_TRUE(shown(item(1, "Tables") + "/level1"));
    EXPECT_TRUE(shown(item(1, "Tables") + "/" + paths::bulletFull(1)));
    EXPECT_EQ(prefs().getInt(PreferenceKeys::interiorPurchases(1)), 1);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 1000 - 101);
    // Takes the store out of use before the folder's destructor runs at the end of the test.
    eng::PreferenceStore::install(nullptr);
}

// Behind a level the shop shows the decor it owns, and its effects are the shop's own.
TEST_F(InteriorUpgradesTest, AShopLevelShowsTheDecorOwnedThereAndAppliesItsPatience) {
    // Plants will be owned at level 2 in shop 3, so this is the one entry whose 7 should reach the
    // waiting time.
    data->decor("Plants", 2, 3).waitingtime = 7;
    data->decor("Plants", 2, 1).waitingtime = 100;  // another shop's decor changes nothing here
    prefs().setInt(PreferenceKeys::decorKey(InteriorType::Aquarium, 1), 0);  // the first run is behind us
    // Indexed by the numeric value of InteriorType, so the order must follow that enum. TV at 0
    // and Tables at 3 cover both ends of the range.
    const int levels[] = {1, 0, 3, 2};                                       // Aquarium, TV, Tables, Plants
    for (InteriorType type : kInteriorTypes)
        prefs().setInt(PreferenceKeys::decorKey(type, 3), levels[static_cast<int>(type)]);
    prefs().setInt(PreferenceKeys::CurrentRestaurant, 3);
    prefs().setInt(PreferenceKeys::CurrentRestaurantLevel, 1);
    driver->loadScene("Restaurant3");
    driver->stepFrames(2);
    for (InteriorType type : kInteriorTypes) {
        const std::string name(interiorTypeName(type));
        SCOPED_TRACE(name);
        // Exactly one of the four pictures may show: for Tables, level3 is visible and level0 to
        // level2 are hidden.
        for (int l = 0; l <= 3; ++l)
            EXPECT_EQ(shown("Canvas/RestaurantBGinGame/Restaurant3/" + name + "/" + paths::levelChild(l)),
                      l == levels[static_cast<int>(type)]);
        EXPECT_FALSE(shown("Canvas/RestaurantBGinGame/Restaurant1/" + name));
    }
    EXPECT_EQ(GameSetting::TIME_CUS, TestCatalogue::defaultLevel().customerWaitingTime + 7);
}

TEST(InteriorOfferText, SecondsTakeTheirShortestForm) {
    // A whole number loses its decimals and 1.25 keeps both. 0.1 has no exact float value, so its
    // rounding error must not reach the text.
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"}, {1.0f, "1"}, {1.25f, "1.25"}, {0.1f, "0.1"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(InteriorUpgradesPopupItem::secondsText(seconds), text);
}

TEST_F(InteriorUpgradesTest, AnUnknownItemOpensNoPopupRatherThanAnotherItem) {
    openRoom(1);
    InteriorUpgrades::instance->showPopup("Fountain");
    // Differs from a real item only in case, so the name has to match exactly.
    InteriorUpgrades::instance->showPopup("tv");
    driver->stepFrames(2);
    EXPECT_FALSE(InteriorUpgradesPopup::instance);
    EXPECT_FALSE(shown("Canvas/InteriorUpgradePopup"));
}

TEST_F(InteriorUpgradesTest, TheBackKeyClosesThePopupThenLeavesForTheMap) {
    openRoom(1);
    openPopup(1, "Aquarium");
    // The open popup takes the first press, and the room must still be loaded afterwards. Only the
    // second press leaves it.
    eng::BackButton::press(driver->engine());
    driver->stepFrames(2);
    EXPECT_FALSE(InteriorUpgradesPopup::instance);
    EXPECT_EQ(sceneName(), paths::InteriorScene);
    eng::BackButton::press(driver->engine());
    // Leaving may take several frames, so the test waits for the scene instead of counting steps.
    ASSERT_TRUE(runUntilScene("Map"));
    driver->stepFrames(2);
    EXPECT_TRUE(TopMenuMap::instance);
}

}  // namespace
