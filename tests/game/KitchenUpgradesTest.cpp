// The workshop popup over the map: what a new game offers, buying an item up to its last level, prices
// paid exactly or not at all, the handshake with the pre-play popup on closing, and the kitchen table that
// the popup, the set-up and the builder share.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MapFixture.h"
#include "engine/core/Engine.h"
#include "engine/os/BackButton.h"
#include "engine/ui/ParticleBurst.h"
#include "game/contract/TemplatePaths.h"
#include "game/contract/UpgradePaths.h"
#include "game/data/GameConstant.h"
#include "game/data/KitchenUpgradesLevels.h"
#include "game/flow/PrePlayPopup.h"
#include "game/level/KitchenTable.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/progress/PreferenceKeys.h"

namespace {

namespace paths = upgradePaths;

// Prices no two steps share: coins 1000 * level + 10 * slot + shop, gems level + slot, xp 7 * level + slot.
struct KitchenPrices {
    KitchenUpgradesLevels catalogue;
    // Fills three levels for each of the four shops, then registers the catalogue so that the
    // screen under test finds these prices. Shop 3, level 1, slot 2 costs 1000 + 20 + 3 = 1023
    // coins and 1 + 2 = 3 gems, and pays 7 + 2 = 9 xp.
    KitchenPrices() {
        for (int shop = 1; shop <= 4; ++shop) {
            KitchenUpgradeDB db;
            db.RestaurantNumber = shop;
            for (int level = 1; level <= 3; ++level) {
                KitchenLevelUpgradeDB entry;
                entry.LevelNumber = level;
                for (int slot = 0; slot < KitchenUpgradesLevels::requiredSlots(shop); ++slot)
                    entry.KitchenDishUpgradeDB.push_back(
                        {"item", 1000 * level + 10 * slot + shop, level + slot, 7 * level + slot});
                // Entries are appended in rising order, which is what lets step() find shop and
                // level by their number minus one.
                db.levelDB.push_back(entry);
            }
            catalogue.KitchenUpgradeDB.push_back(db);
        }
        catalogue.registerInstance();
    }
    // `level` is the level the item has before the purchase, so step(3, 1, slot) is the price of
    // going from level 1 to level 2, the one printed on panel 2. Shops and levels count from 1 and
    // slots from 0, and nothing checks the range.
    const KitchenDishUpgradeDB& step(int shop, int level, int slot) const {
        return catalogue.KitchenUpgradeDB[static_cast<size_t>(shop - 1)]
            .levelDB[static_cast<size_t>(level - 1)]
            .KitchenDishUpgradeDB[static_cast<size_t>(slot)];
    }
};

class KitchenUpgradesTest : public MapFixture {
  protected:
    // The prices are registered once the base fixture stands and before a test opens the map, so
    // the workshop is built with them.
    void SetUp() override {
        MapFixture::SetUp();
        prices = std::make_unique<KitchenPrices>();
    }
    // The reverse order of SetUp: the catalogue goes first, while the base fixture is still up.
    void TearDown() override {
        prices.reset();
        MapFixture::TearDown();
    }

    // The map with the workshop of `shop` up, as a won odd level leaves it.
    KitchenUpgrades& openWorkshop(int shop = 1) {
        // Both preferences are read when the map opens, so they are written first. The flag is
        // used up by the opening and therefore set again on every call. The returned reference is
        // good until the popup closes or the map is opened anew.
        prefs().setInt(PreferenceKeys::CurrentRestaurant, shop);
        prefs().setInt(PreferenceKeys::ShowKitchenUpgrade, 1);
        openMap();
        EXPECT_TRUE(KitchenUpgrades::instance) << "the flag opens the workshop";
        return *KitchenUpgrades::instance;
    }
    // The detail panels live under UpgradeArea and the pictures under Items, both split by the
    // same shop group name. Mixing up group() and picture() gives a path to the wrong half of the
    // screen.
    std::string group(int shop) {
        return "Canvas/KitchenUpgrades/BG/UpgradeArea/" + paths::shopGroup(shop) + "/";
    }
    std::string picture(int shop, const std::string& item) {
        return "Canvas/KitchenUpgrades/BG/Items/" + paths::shopGroup(shop) + "/" + item;
    }
    // Ends in a slash so that a part's name can be appended directly.
    std::string panel(int shop, const std::string& item, int level) {
        return group(shop) + item + "/" + paths::levelChild(level) + "/";
    }
    // A part of a panel, shown or not.
    eng::SceneObject* part(int shop, const std::string& item, int level, const char* path) {
        // Goes through the open screen's own itemDetail rather than a Canvas path, which also
        // reaches panels of items that are not selected. Without an open workshop the result is
        // null.
        eng::SceneObject* detail =
            KitchenUpgrades::instance ? KitchenUpgrades::instance->itemDetail(item) : nullptr;
        (void)shop;
        return detail ? detail->find(paths::levelChild(level) + "/" + path) : nullptr;
    }
    std::string partText(int shop, const std::string& item, int level, const char* path) {
        eng::SceneObject* o = part(shop, item, level, path);
        auto* t = o ? o->getComponent<eng::Text>() : nullptr;
        // The marker text keeps a missing object or component apart from a text that is there but
        // empty.
        return t ? t->text : "<missing>";
    }
    // The markers sit on the item's picture, one per level, and marker n shows once level n is
    // reached.
    bool markerShown(int shop, const std::string& item, int level) {
        return shown(picture(shop, item) + "/" + paths::levelChild(level));
    }
    // Picks the item, then presses the buy button of its panel `level`.
    bool buy(int shop, const std::string& item, int level) {
        // `level` is the level being bought, so it must be the stored level plus one, because only
        // that panel has its button on show. The step after the first tap lets the selection take
        // effect before the button is looked for. True means that both taps landed, not that the
        // purchase went through: a refused purchase also returns true, so callers check stored()
        // and the wallet.
        if (!tap(picture(shop, item))) return false;
        driver->step();
        const bool pressed = tap(panel(shop, item, level) + paths::PanelButton);
        driver->step();
        return pressed;
    }
    int stored(const std::string& item) { return prefs().getInt(item + "Upgrade"); }
    // Written straight to the preferences, so it also works with the workshop already open; the
    // tests set the wallet after opening and before buying.
    void setWallet(int coins, int gems) {
        prefs().setInt(PreferenceKeys::GlobalCoins, coins);
        prefs().setInt(PreferenceKeys::GlobalGems, gems);
    }
    // Counts the canvas children by name instead of asking PrePlayPopup::instance, because a
    // single pointer could not reveal a second popup.
    int prePlayPopups() {
        int n = 0;
        eng::SceneObject* canvas = find("Canvas");
        for (size_t i = 0; canvas && i < canvas->childCount(); ++i)
            n += canvas->child(i)->name() == "PrePlay";
        return n;
    }

    std::unique_ptr<KitchenPrices> prices;
};

TEST_F(KitchenUpgradesTest, ANewGameShowsEveryItemAtLevelOneAndOffersLevelTwoAtTheFirstPrice) {
    for (int shop = 1; shop <= 4; ++shop) {
        SCOPED_TRACE("shop " + std::to_string(shop));
        KitchenUpgrades& screen = openWorkshop(shop);
        EXPECT_EQ(prefs().getInt(PreferenceKeys::ShowKitchenUpgrade), 0) << "opening takes the flag";
        const auto items = kitchenUpgradeItems(shop);
        ASSERT_FALSE(items.empty());
        for (const KitchenRow* row : items) {
            SCOPED_TRACE(row->upgradeItem);
            EXPECT_EQ(screen.UpgradeLvl(row->upgradeItem), 1);
            EXPECT_TRUE(markerShown(shop, row->upgradeItem, 1));
            EXPECT_FALSE(markerShown(shop, row->upgradeItem, 2));
            EXPECT_FALSE(markerShown(shop, row->upgradeItem, 3));
            // Level 1's step is printed on panel 2. With shop 2 and slot 0 that is 1002 coins, 1
            // gem and "+7" xp.
            const KitchenDishUpgradeDB& first = prices->step(shop, 1, row->slot);
            // partText is used because all but the selected item's panels are hidden at this
            // point.
            EXPECT_EQ(partText(shop, row->upgradeItem, 2, paths::PanelCoinsText),
                      std::to_string(first.coins));
            EXPECT_EQ(partText(shop, row->upgradeItem, 2, paths::PanelGemsText), std::to_string(first.gems));
            EXPECT_EQ(partText(shop, row->upgradeItem, 2, paths::PanelXpText),
                      "+" + std::to_string(first.xp));
        }
        // The belt comes first and is shown at its next step; no other shop's items are.
        EXPECT_EQ(items.front()->slot, KitchenUpgradesLevels::beltSlot);
        EXPECT_EQ(screen.selectedItem(), items.front()->upgradeItem);
        EXPECT_TRUE(shown(panel(shop, items.front()->upgradeItem, 2) + paths::PanelButton));
        EXPECT_FALSE(shown(panel(shop, items.front()->upgradeItem, 1)));
        EXPECT_FALSE(shown(panel(shop, items.front()->upgradeItem, 3)));
        // One item per shop stands for its whole group: the first one must show for the open shop
        // and stay hidden for the other three.
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(shown(group(other) + kitchenUpgradeItems(other).front()->upgradeItem), other == shop);
    }
}

TEST_F(KitchenUpgradesTest, BuyingBothStepsCompletesTheItemAndCountsTwoPurchases) {
    openWorkshop(3);
    setWallet(100000, 100);
    const KitchenRow* shrimps = kitchenItem(3, "ShrimpsPan");
    ASSERT_TRUE(shrimps);
    // `second` and `third` are named after the level they lead to, while step() takes the level
    // they start from, hence 1 and 2.
    const KitchenDishUpgradeDB& second = prices->step(3, 1, shrimps->slot);
    const KitchenDishUpgradeDB& third = prices->step(3, 2, shrimps->slot);

    ASSERT_TRUE(buy(3, "ShrimpsPan", 2));
    EXPECT_EQ(stored("ShrimpsPan"), 2);
    auto* sparkles =
        find(picture(3, "ShrimpsPan") + "/" + paths::PurchaseSparkles)->getComponent<eng::ParticleBurst>();
    EXPECT_TRUE(sparkles->isPlaying()) << "the picture sparkles on a purchase";
    EXPECT_TRUE(markerShown(3, "ShrimpsPan", 2));
    EXPECT_FALSE(shown(panel(3, "ShrimpsPan", 2))) << "the view moves on to the next step";
    EXPECT_TRUE(shown(panel(3, "ShrimpsPan", 3) + paths::PanelButton));
    EXPECT_EQ(text(panel(3, "ShrimpsPan", 3) + paths::PanelCoinsText), std::to_string(third.coins));
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kitchenPurchases(3)), 1);

    // The item is not picked again: the first purchase left it selected with panel 3 in view, so
    // pressing the button is enough.
    ASSERT_TRUE(tap(panel(3, "ShrimpsPan", 3) + paths::PanelButton));
    driver->step();
    EXPECT_EQ(stored("ShrimpsPan"), 3);
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(markerShown(3, "ShrimpsPan", j));
    EXPECT_TRUE(shown(panel(3, "ShrimpsPan", 3) + paths::PanelFullText));
    // The complete state reuses panel 3. Its price parts and button give way to the full text, so
    // both halves have to be checked.
    for (const char* hidden : {paths::PanelCoins, paths::PanelGems, paths::PanelXpBadge, paths::PanelButton})
        EXPECT_FALSE(shown(panel(3, "ShrimpsPan", 3) + hidden)) << hidden;
    // Coins, gems and xp are compared as sums over both steps, so a step charged twice or at the
    // other's price would show.
    EXPECT_EQ(GlobalFunctions::GetCoins(), 100000 - second.coins - third.coins);
    EXPECT_EQ(GlobalFunctions::GetGems(), 100 - second.gems - third.gems);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), second.xp + third.xp) << "each step pays the experience it shows";
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kitchenPurchases(3)), 2);
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kitchenPurchases(1)), 0) << "only the shop shown counts";

    // Coming back to the complete item shows it complete, with nothing to buy.
    ASSERT_TRUE(tap(picture(3, "ChineseSoup")));
    driver->step();
    ASSERT_TRUE(tap(picture(3, "ShrimpsPan")));
    driver->step();
    EXPECT_TRUE(shown(panel(3, "ShrimpsPan", 3) + paths::PanelFullText));
    EXPECT_FALSE(shown(panel(3, "ShrimpsPan", 3) + paths::PanelButton));
    EXPECT_FALSE(shown(group(3) + "ChineseSoup"));
}

TEST_F(KitchenUpgradesTest, ExactlyThePriceBuysAndLeavesNothing) {
    openWorkshop(1);
    // The boundary of the price check: a wallet equal to the price has to pass, and both
    // currencies are charged by the one purchase.
    const KitchenDishUpgradeDB& step = prices->step(1, 1, kitchenItem(1, "BurgerDish")->slot);
    setWallet(step.coins, step.gems);
    ASSERT_TRUE(buy(1, "BurgerDish", 2));
    EXPECT_EQ(stored("BurgerDish"), 2);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);
    EXPECT_EQ(GlobalFunctions::GetGems(), 0);
}

TEST_F(KitchenUpgradesTest, APriceThePlayerCannotPayBuysNothingAndSaysWhy) {
    ASSERT_TRUE(kitchenItem(1, "HotdogPan"));
    const KitchenDishUpgradeDB& step = prices->step(1, 1, kitchenItem(1, "HotdogPan")->slot);
    // Each case falls short in one currency only, so the message has to name the right one. The
    // gem price is at least 1, as level 1 plus slot 0 is the smallest, so one gem less is never
    // negative.
    const struct {
        const char* name;
        int coins, gems;
        const char* says;
    } cases[] = {
        {"too few gems, however many coins", 1000000, step.gems - 1, "Not enough gems"},
        {"enough gems, one coin short", step.coins - 1, step.gems, "Not enough coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened afresh for each case. A refused purchase leaves the item at level 1, so the
        // second case starts from the same offer as the first.
        openWorkshop(1);
        setWallet(c.coins, c.gems);
        // The press itself must land; the refusal shows in the checks that follow.
        ASSERT_TRUE(buy(1, "HotdogPan", 2));
        EXPECT_EQ(stored("HotdogPan"), 1);
        EXPECT_EQ(GlobalFunctions::GetCoins(), c.coins);
        EXPECT_EQ(GlobalFunctions::GetGems(), c.gems);
        EXPECT_EQ(prefs().getInt(PreferenceKeys::kitchenPurchases(1)), 0);
        EXPECT_FALSE(markerShown(1, "HotdogPan", 2));
        EXPECT_TRUE(shown(panel(1, "HotdogPan", 2) + paths::PanelButton)) << "the offer stays";
        EXPECT_FALSE(find(picture(1, "HotdogPan") + "/" + paths::PurchaseSparkles)
                         ->getComponent<eng::ParticleBurst>()
                         ->isPlaying());
        EXPECT_EQ(text("Canvas/KitchenUpgrades/" + std::string(paths::NoticeText)), c.says);
        // The note goes away by itself, so time is all that passes before it is looked for again.
        driver->runFor(3);
        EXPECT_FALSE(shown("Canvas/KitchenUpgrades/" + std::string(paths::NoticeText)))
            << "the note goes again";
    }
}

// A damaged save can hold a level the catalogue has no step for; the screen then offers nothing it could
// sell for free, and a level above 3 reads as complete.
TEST_F(KitchenUpgradesTest, StoredLevelsOutsideOneToThreeSellNothing) {
    openWorkshop(1);
    // Written between two openings so that the second one builds the screen from the damaged
    // levels. 0 lies below the catalogue's first level and 9 above its last.
    prefs().setInt("BurgerDishUpgrade", 0);
    prefs().setInt("HotdogDishUpgrade", 9);
    setWallet(100000, 100);
    openWorkshop(1);
    // Not even the first marker shows at level 0, since no level has been reached.
    EXPECT_FALSE(markerShown(1, "BurgerDish", 1));
    ASSERT_TRUE(tap(picture(1, "BurgerDish")));
    driver->step();
    // From level 0 the next panel is panel 1, and there is no step to price it with, so its coins
    // text stays empty.
    EXPECT_EQ(text(panel(1, "BurgerDish", 1) + paths::PanelCoinsText), "");
    // The button can still be pressed, and the press must change nothing.
    ASSERT_TRUE(tap(panel(1, "BurgerDish", 1) + paths::PanelButton));
    driver->step();
    EXPECT_EQ(stored("BurgerDish"), 0);
    ASSERT_TRUE(tap(picture(1, "HotdogDish")));
    driver->step();
    EXPECT_TRUE(shown(panel(1, "HotdogDish", 3) + paths::PanelFullText));
    EXPECT_FALSE(shown(panel(1, "HotdogDish", 3) + paths::PanelButton));
    // The wallet could pay for any step in the catalogue, so lack of money cannot be what stopped
    // the sale.
    EXPECT_EQ(GlobalFunctions::GetCoins(), 100000);
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kitchenPurchases(1)), 0);
}

TEST_F(KitchenUpgradesTest, ClosingOpensAPrePlayPopupOnlyWhenNoneIsOpenAndNoTutorialRuns) {
    const struct {
        const char* name;
        bool tutorial;
        bool prePlayOpen;
        int prePlayAfter;
    } cases[] = {
        {"nothing else open", false, false, 1},
        {"during the tutorial", true, false, 0},
        {"a pre-play popup already open", false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on every pass, also to 0, so that a case does not inherit the flag from the one
        // before.
        prefs().setInt(PreferenceKeys::ShowPrePlay, c.prePlayOpen ? 1 : 0);
        openWorkshop(1);
        // Set only after the map has opened, so that the tutorial affects the closing and not the
        // opening.
        TutorialController::isTutorial = c.tutorial;  // a lesson showing when the screen closes
        // Confirms the starting state; without it the count after closing would not tell a new
        // popup from one that was already there.
        ASSERT_EQ(prePlayPopups(), c.prePlayOpen ? 1 : 0);
        // Under the pre-play popup, so its own close is what the tutorial or a script would call.
        KitchenUpgrades::instance->closeKitchenPopup();
        driver->stepFrames(2);
        EXPECT_FALSE(KitchenUpgrades::instance);
        // With a popup already open the count must stay at 1, which shows that closing adds no
        // second one.
        EXPECT_EQ(prePlayPopups(), c.prePlayAfter);
        // The flag is static and would otherwise carry over into the next case and into later
        // tests.
        TutorialController::isTutorial = false;
    }
}

TEST_F(KitchenUpgradesTest, TheFlagOpensTheWorkshopOnceAndAPurchaseMovesThePrePlayRing) {
    openWorkshop(1);
    ASSERT_TRUE(buy(1, "RollingBand", 2));
    // Continue closes the workshop, and as no pre-play popup is open, closing brings one up. That
    // popup holds the ring read below.
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/btnContinue"));
    driver->stepFrames(2);
    ASSERT_TRUE(PrePlayPopup::instance);
    // One step of shop 1's ten.
    EXPECT_EQ(text("Canvas/PrePlay/Card/KitchenUpgradesLoaderTimerBlock/KitchenUpgradesLoaderPercentage"),
              "10%");

    // The map is opened directly and not through openWorkshop, which would set the flag again.
    openMap();
    EXPECT_FALSE(KitchenUpgrades::instance) << "the flag was taken the first time";
}

TEST_F(KitchenUpgradesTest, TheWorkshopButtonOpensOverThePrePlayPopupWhichStays) {
    // No flag is set here: the pre-play popup comes from tapping the restaurant, and the workshop
    // from that popup's own button.
    openMap();
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/upgradeKitchenBtn"));
    driver->step();
    ASSERT_TRUE(KitchenUpgrades::instance);
    EXPECT_TRUE(PrePlayPopup::instance);
    ASSERT_TRUE(buy(1, "HotdogDish", 2));
    // The back key closes the workshop on top, as its close button does, and leaves the pre-play popup.
    eng::BackButton::press(driver->engine());
    driver->stepFrames(2);
    EXPECT_FALSE(KitchenUpgrades::instance);
    EXPECT_EQ(prePlayPopups(), 1);
    // The popup was built before the purchase, so its ring has to be refreshed when the workshop
    // closes. One step of ten gives 10%.
    EXPECT_EQ(text("Canvas/PrePlay/Card/KitchenUpgradesLoaderTimerBlock/KitchenUpgradesLoaderPercentage"),
              "10%")
        << "the popup below shows the step just bought";
    // The second round closes with the button instead of the back key and must end in the same
    // state, with a single pre-play popup.
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/upgradeKitchenBtn"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/btnClose"));
    driver->stepFrames(2);
    EXPECT_FALSE(KitchenUpgrades::instance);
    EXPECT_EQ(prePlayPopups(), 1);
}

// Every row the workshop sells has its picture with three markers and three complete level panels, in
// every shop's group of the template.
TEST_F(KitchenUpgradesTest, TheTemplateHoldsEveryItemOfEveryKitchenTable) {
    // Built straight from the template with no parent, so no map or selection hides anything, and
    // the test has to destroy it itself at the end.
    eng::SceneObject* root =
        driver->engine().templates().instantiate(TemplatePaths::KitchenUpgrades, nullptr);
    ASSERT_TRUE(root);
    for (int shop = 1; shop <= 4; ++shop)
        for (const KitchenRow* row : kitchenUpgradeItems(shop)) {
            // These paths start at the template's root, unlike picture() and panel(), which start
            // at Canvas.
            const std::string pic = std::string(paths::KitchenPictureArea) + "/" + paths::shopGroup(shop) +
                                    "/" + row->upgradeItem + "/";
            const std::string detail = std::string(paths::KitchenDetailArea) + "/" + paths::shopGroup(shop) +
                                       "/" + row->upgradeItem + "/";
            // Eighteen lookups per item: for each of three levels, one marker and five panel
            // parts.
            for (int j = 1; j <= 3; ++j) {
                EXPECT_TRUE(root->find(pic + paths::levelChild(j))) << pic << j;
                for (const char* p : {paths::PanelCoinsText, paths::PanelGemsText, paths::PanelXpText,
                                      paths::PanelButton, paths::PanelFullText})
                    EXPECT_TRUE(root->find(detail + paths::levelChild(j) + "/" + p)) << detail << j << p;
            }
        }
    eng::destroy(root);
}

TEST(KitchenTable, SellsTheStoredItemsOfTheKeyRegistryInTheirCatalogueSlots) {
    // A multiset keeps duplicates, so an item sold by two shops by mistake would not match a
    // registry that lists it once.
    std::multiset<std::string> fromTables;
    for (int shop = 1; shop <= 4; ++shop) {
        // Started anew for each shop, because a slot must be unique within a shop but may repeat
        // in another.
        std::set<int> slots;
        for (const KitchenRow* row : kitchenUpgradeItems(shop)) {
            SCOPED_TRACE(row->upgradeItem);
            fromTables.insert(row->storedKey());
            EXPECT_TRUE(slots.insert(row->slot).second) << "one item per slot";
            EXPECT_GE(row->slot, 0);
            EXPECT_LT(row->slot, KitchenUpgradesLevels::requiredSlots(shop));
            EXPECT_TRUE(row->objects) << "the set-up has objects to count";
            EXPECT_STRNE(row->title, "");
            EXPECT_STRNE(row->glyph, "");
        }
        EXPECT_EQ(slots.count(KitchenUpgradesLevels::soupSlot) == 1, shop == 2 || shop == 3)
            << "shops 2 and 3 alone sell a soup station";
        // Going from level 1 to 3 takes two purchases, so the maximum must be twice the number of
        // items; shop 1's five items give ten. Adding an item to a table means raising this
        // constant too, or the progress ring would be off.
        EXPECT_EQ(GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES[static_cast<size_t>(shop - 1)],
                  2 * static_cast<int>(kitchenUpgradeItems(shop).size()))
            << "two steps per item fill the shop's maximum";
    }
    const std::multiset<std::string> registry(PreferenceKeys::KitchenItemUpgrades.begin(),
                                              PreferenceKeys::KitchenItemUpgrades.end());
    // Compared in both directions and without regard to order: an item missing from either side
    // fails.
    EXPECT_EQ(fromTables, registry);
}

TEST(KitchenTable, EveryTargetRevealsARowBuiltBeforeIt) {
    for (int shop = 1; shop <= 4; ++shop) {
        std::set<std::string> before;
        // Walks the whole table in its stored order, not only the rows for sale, because that
        // order is what the test is about.
        for (const KitchenRow& row : kitchenTable(shop)) {
            if (row.reveals) {
                // A row's own name is inserted only after these checks, so a row that reveals
                // itself or sits under itself fails as well. Moving a target above the row it
                // reveals fails here.
                EXPECT_TRUE(before.count(row.reveals)) << shop << " " << row.name << " " << row.reveals;
            }
            if (row.under) {
                EXPECT_TRUE(before.count(row.under)) << shop << " " << row.name;
            }
            // Rows refer to each other by name, so a repeated name would make `reveals` and
            // `under` ambiguous.
            EXPECT_TRUE(before.insert(row.name).second) << "one row per name: " << row.name;
        }
    }
}

}  // namespace
