// Lookups into the catalogues as level play and the upgrade screens use them, and the rules of the
// catalogue holders' instance slots.

#include <gtest/gtest.h>

#include "game/data/GameConstant.h"
#include "game/data/GameContent.h"
#include "game/data/KitchenUpgradesLevels.h"
#include "game/progress/LevelsSet.h"
#include "support/FreshPreferences.h"
#include "tests/game/DataContentFixture.h"

namespace {

// Builds one level's record with a price and a tip; members not set here keep whatever the type's
// own initialisers give them.
InteriorUpgradeInfo info(int coins, int tip) {
    InteriorUpgradeInfo i;
    i.coins = coins;
    i.tipamount = tip;
    return i;
}

// Makes an item with records for levels 0 to 3, where the price is the base plus the level and the
// tip is the level. A price read back therefore names both the item and the level: 302 can only be
// "Tables" (base 300) at level 2.
InteriorUpgradeLevel item(const char* name, int base) {
    return {name, {info(base, 0), info(base + 1, 1), info(base + 2, 2), info(base + 3, 3)}};
}

// Holds a small two-shop catalogue next to the preferences, because the current shop is read from
// a stored preference while the prices come from db_.
class CatalogueInteriorLookup : public FreshPreferences {
  protected:
    void SetUp() override {
        // An override replaces the base SetUp, so it has to be called by hand before anything
        // touches the preferences.
        FreshPreferences::SetUp();
        // Index 0 is shop 1 and index 1 is shop 2. The shops list different items in a different
        // order, so a lookup in the wrong shop gives a different price.
        db_.InteriorUpgrade.resize(2);
        db_.InteriorUpgrade[0].levelDB = {item("Aquarium", 100), item("TV", 200), item("Tables", 300),
                                          item("Plants", 400)};
        // A second "TV" entry is never read; the first one wins.
        db_.InteriorUpgrade[1].levelDB = {item("Plants", 500), item("TV", 600), item("TV", 700)};
    }
    InteriorUpgradeDB db_;
};

TEST_F(CatalogueInteriorLookup, FindsTheNamedItemOfTheCurrentShopAtTheLevel) {
    EXPECT_EQ(db_.getInteriorUpgrade(LevelsSet::getCurrentRestaurant(), "Tables", 2).coins,
              302);  // no stored shop reads as shop 1
    // Shop numbers in the preference count from 1, so 2 selects InteriorUpgrade[1], where "Plants"
    // starts at 500.
    prefs().setInt("currentRestaurant", 2);
    EXPECT_EQ(db_.getInteriorUpgrade(LevelsSet::getCurrentRestaurant(), "Plants", 0).coins, 500);
    // Level 3 of the first "TV" is 600 + 3; a lookup that took the duplicate would give 703.
    EXPECT_EQ(db_.getInteriorUpgrade(LevelsSet::getCurrentRestaurant(), "TV", 3).coins, 603);
}

// A name that is not found gives neither an error nor the level asked for. Asking shop 1 for
// "Fountain" at level 3 gives 101, which is "Aquarium" at level 1. Names match by exact case, and
// an item that another shop has counts as unknown: shop 2 answers "Aquarium" with its own first
// item, "Plants", at 501.
TEST_F(CatalogueInteriorLookup, UnknownOrMiscasedNameReadsLevelOneOfTheFirstItem) {
    EXPECT_EQ(db_.getInteriorUpgrade(1, "Fountain", 3).coins, 101);
    EXPECT_EQ(db_.getInteriorUpgrade(1, "tv", 0).coins, 101);
    EXPECT_EQ(db_.getInteriorUpgrade(2, "Aquarium", 2).coins, 501);
}

TEST(CatalogueLookup, RealInteriorCatalogueAppliesOneEffectPerItemAndNoneBeforePurchase) {
    // The result owns the content, and db and the records below are references into it, so it has
    // to stay in scope for the whole test.
    const ContentLoadResult result = ContentLoader::loadAll(DataContentFixture::realContent());
    const InteriorUpgradeDB& db = result.content->interiorUpgrades;
    for (int shop = 1; shop <= GameConstant::RestaurantsNumber; ++shop) {
        for (InteriorType type : kInteriorTypes) {
            const std::string name(interiorTypeName(type));
            // Level 0 stands for an item not bought yet, so its effects must add up to nothing.
            const InteriorUpgradeInfo& none = db.getInteriorUpgrade(shop, name, 0);
            EXPECT_EQ(none.extracoins + none.tipamount + none.waitingtime, 0) << name << " in shop " << shop;
            EXPECT_EQ(none.extratime, 0) << name;
            // Starting from zero makes level 1 cost something too, since each price must be
            // greater than the one before.
            int previous = 0;
            for (int level = 1; level <= GameConstant::maxInteriorUpgradeLevelPerItem; ++level) {
                const InteriorUpgradeInfo& on = db.getInteriorUpgrade(shop, name, level);
                // The order here must follow the values of InteriorType, because the type is used
                // as the index just below. Reordering either one alone would check the wrong
                // effect.
                const float effects[] = {float(on.extracoins), float(on.tipamount), on.extratime,
                                         float(on.waitingtime)};
                const float own = effects[static_cast<int>(type)];
                EXPECT_GT(own, 0) << name << " level " << level << " in shop " << shop;
                float others = 0;
                // The sum includes the item's own effect, so it equals that effect when the
                // remaining three add up to zero.
                for (float e : effects) others += e;
                EXPECT_FLOAT_EQ(others, own) << name << " must only carry its own effect";
                EXPECT_GT(on.coins, previous) << "dearer with each level";
                previous = on.coins;
            }
        }
    }
}

// Kitchen shops are looked up from 0, unlike interior shops, which are looked up from 1: position
// 2 holds the shop whose RestaurantNumber is 3.
TEST(CatalogueLookup, KitchenUpgradeByZeroBasedPosition) {
    const ContentLoadResult result = ContentLoader::loadAll(DataContentFixture::realContent());
    const KitchenUpgradesLevels& kitchen = result.content->kitchenUpgrades;
    EXPECT_EQ(kitchen.getKitchenUpgrade(2).RestaurantNumber, 3);
    const auto& shrimpPans = kitchen.getKitchenUpgrade(2).levelDB[0].KitchenDishUpgradeDB[6];
    EXPECT_EQ(shrimpPans.dishName, "ShrimpsPan");
    EXPECT_GT(shrimpPans.coins, 0);
    // Every step a player can buy (item levels 1 and 2) costs something; level 3 sells nothing.
    for (int r = 0; r < GameConstant::RestaurantsNumber; ++r) {
        const auto& shop = kitchen.getKitchenUpgrade(r);
        // Indexes 0 and 1 are item levels 1 and 2; index 2 is left out because there is nothing to
        // buy from there.
        for (int k = 0; k < 2; ++k) {
            for (std::size_t slot = 0; slot < shop.levelDB[k].KitchenDishUpgradeDB.size(); ++slot) {
                // The soup slot of shops 1 and 4 (positions 0 and 3) is exempt from the price
                // rule. In the other shops the same slot must have a price.
                const bool unread = slot == KitchenUpgradesLevels::soupSlot && (r == 0 || r == 3);
                if (unread) continue;
                EXPECT_GT(shop.levelDB[k].KitchenDishUpgradeDB[slot].coins, 0)
                    << r << "/" << k << "/" << slot;
            }
        }
    }
}

// Keeps the loaded result as a member, so the pointers and references the tests take into the
// catalogue stay valid until the test ends.
class CatalogueDishes : public ::testing::Test {
  protected:
    void SetUp() override {
        DataContentFixture content;
        result_ = content.load();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so dishes() is not reached
        // when loading failed.
        ASSERT_TRUE(result_.ok()) << errorsOf(result_.problems);
    }
    const FoodStages& dishes() const { return result_.content->dishes; }
    ContentLoadResult result_;
};

// Positions count from 1, so shop 4 is Restaurants[3], and 0 and 5 give null at either end. Names
// must match exactly, including case.
TEST_F(CatalogueDishes, ShopsByPositionAndByName) {
    EXPECT_EQ(dishes().restaurantAt(1)->RestaurantName, "Restaurant1");
    EXPECT_EQ(dishes().restaurantAt(4), &dishes().Restaurants[3]);
    EXPECT_EQ(dishes().restaurantAt(0), nullptr);
    EXPECT_EQ(dishes().restaurantAt(5), nullptr);
    EXPECT_EQ(dishes().restaurantNamed("Restaurant3"), &dishes().Restaurants[2]);
    EXPECT_EQ(dishes().restaurantNamed("restaurant3"), nullptr);
    EXPECT_EQ(FoodStages::restaurantName(2), "Restaurant2");
}

TEST_F(CatalogueDishes, FirstDishOfTheNameWithEnoughLevels) {
    const Restaurant& shop = *dishes().restaurantAt(1);
    const Dish* plainRing = shop.findDish("Ring");
    // The second argument is the number of levels the dish must have. The first "Ring" has too few
    // for 2, so the search goes on to a later one; no "Ring" has 3, which gives null.
    const Dish* richRing = shop.findDish("Ring", 2);
    ASSERT_NE(plainRing, nullptr);
    ASSERT_NE(richRing, nullptr);
    EXPECT_NE(plainRing, richRing);
    EXPECT_EQ(richRing->level(1)->levelCoins, 9);
    EXPECT_EQ(shop.findDish("Ring", 3), nullptr);
    EXPECT_EQ(shop.findDish("ring"), nullptr);
}

// Comparing addresses shows that the lookups return the stored records and not copies. The two
// lookups count differently: level() starts at 1, so level(2) is LevelsNumber[1], while stage()
// starts at 0, so stage(2) is FoodStages[2]. Outside their range both give null.
TEST_F(CatalogueDishes, LevelsAndStagesHandOutTheCatalogueRecordsThemselves) {
    const Dish* burger = dishes().restaurantAt(1)->findDish("burgerDish");
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(burger->foodType, FoodType::Food);
    EXPECT_EQ(burger->levelCount(), 3);
    EXPECT_EQ(burger->level(2), &burger->LevelsNumber[1]);
    EXPECT_EQ(burger->level(0), nullptr);
    EXPECT_EQ(burger->level(4), nullptr);
    const ItemStage* stage = burger->level(2)->stage(2);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage, &burger->LevelsNumber[1].FoodStages[2]);
    EXPECT_EQ(stage->comboName, "TomatoBurgerMeat");
    EXPECT_EQ(burger->level(2)->stage(3), nullptr);
    EXPECT_EQ(burger->level(2)->stage(-1), nullptr);
    EXPECT_EQ(dishes().restaurantAt(1)->findDish("Ring")->foodType, FoodType::RollingBandType);
    EXPECT_EQ(foodTypeFromName(foodTypeName(FoodType::UnmovableComplete)), FoodType::UnmovableComplete);
}

TEST(CatalogueSlots, FirstHolderKeepsTheSlotUntilItGoes) {
    // The slot is static and shared by the whole test program, so a holder left registered by an
    // earlier test would spoil this one.
    ASSERT_EQ(FoodStages::instance, nullptr);
    {
        FoodStages first;
        FoodStages second;
        EXPECT_TRUE(first.registerInstance());
        EXPECT_FALSE(second.registerInstance());
        EXPECT_EQ(FoodStages::instance, &first);
        EXPECT_TRUE(first.registerInstance());  // registering again changes nothing
    }
    EXPECT_EQ(FoodStages::instance, nullptr);
}

TEST(CatalogueSlots, SecondContentIsRefusedAndTheFirstStays) {
    ContentLoadResult a = ContentLoader::loadAll(DataContentFixture::realContent());
    ContentLoadResult b = ContentLoader::loadAll(DataContentFixture::realContent());
    // The address is taken before the move, because a.content no longer points to the content
    // afterwards.
    const GameContent* first = a.content.get();
    ASSERT_TRUE(GameContent::install(std::move(a.content)));
    EXPECT_FALSE(GameContent::install(std::move(b.content)));
    EXPECT_EQ(GameContent::installed(), first);
    EXPECT_EQ(InteriorUpgradeDB::instance, &first->interiorUpgrades);
    EXPECT_EQ(KitchenUpgradesLevels::instance, &first->kitchenUpgrades);
    EXPECT_EQ(FoodStages::instance, &first->dishes);
    EXPECT_EQ(GameConstant::FB_LINK(), first->links.FB_LINK);
    // Empties the shared slots again; CatalogueSlots tests that expect an empty slot depend on it.
    GameContent::uninstall();
    EXPECT_EQ(InteriorUpgradeDB::instance, nullptr);
    EXPECT_EQ(GameConstant::FB_LINK(), "");
}

}  // namespace
