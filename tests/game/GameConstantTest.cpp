// The constant tables agree with each other and with the content that relies on them.

#include <gtest/gtest.h>

#include "game/data/GameConstant.h"
#include "game/data/GameContent.h"
#include "game/data/KitchenUpgradesLevels.h"
#include "tests/game/DataContentFixture.h"

namespace {

// Shops are numbered from one and the name table from zero, so shop s is read at index s - 1.
TEST(GameConstant, ShopTitlesFollowTheShopNumbers) {
    EXPECT_EQ(GameConstant::RESTAURANT_NAME[1 - 1], "FASHION STORE");
    EXPECT_EQ(GameConstant::RESTAURANT_NAME[2 - 1], "MAKE-UP SHOP");
    EXPECT_EQ(GameConstant::RESTAURANT_NAME[4 - 1], "ACCESSORIES SHOP");
}

TEST(GameConstant, KitchenUpgradeTotalsAreTwoStepsPerItemOfTheShop) {
    // Items per shop: belt, plates and pans of each dish, soup in shops 2 and 3, shrimp pans in shop 3.
    constexpr std::array<int, 4> items{5, 6, 7, 5};
    // The index r is zero-based like the item table: r = 2 is shop 3 with 7 items, so its kitchen
    // total must be 14. Adding an item to a shop means changing both tables.
    for (int r = 0; r < GameConstant::RestaurantsNumber; ++r) {
        EXPECT_EQ(GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES[r], 2 * items[r]) << "shop " << r + 1;
        // The interior total is the same for each shop, four times the maximum level of one item.
        EXPECT_EQ(GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES[r],
                  4 * GameConstant::maxInteriorUpgradeLevelPerItem);
    }
}

TEST(GameConstant, UnlockPricesRiseFromShopToShop) {
    const auto& price = GameConstant::RestaurantUnlockPrice;
    // The loop starts at the second row because each row is compared with the one before it. Both
    // columns must rise strictly, so an equal price fails.
    for (std::size_t s = 1; s < price.size(); ++s) {
        EXPECT_GT(price[s][0], price[s - 1][0]);
        EXPECT_GT(price[s][1], price[s - 1][1]);
    }
    // The first row belongs to shop 2, so shop s sits at index s - 2.
    EXPECT_EQ(price[3 - 2][0], 10000);  // shop 3
}

TEST(GameConstant, BoostersAreOfferedAfterTheShopsFirstLevels) {
    EXPECT_LT(GameConstant::noBurnBoostLevelShow, GameConstant::profitBoostLevelShow);
    EXPECT_LT(GameConstant::profitBoostLevelShow, GameConstant::fastCookBoostLevelShow);
    EXPECT_LE(GameConstant::fastCookBoostLevelShow, GameConstant::RESTAURANT_MAX_LEVELS[0]);
}

TEST(GameConstant, LinksComeFromTheSettingsFile) {
    // This has to come before the install below, since the links are read from the installed
    // content.
    EXPECT_EQ(GameConstant::EMAIL_LINK(), "");  // nothing installed yet
    ASSERT_FALSE(ContentLoader::loadAndInstall(DataContentFixture::realContent()).hasErrors());
    EXPECT_EQ(GameConstant::EMAIL_LINK(), "support@glimmora.example");
    EXPECT_EQ(GameConstant::FB_GAME_SHARE_LINK(), GameConstant::FB_LINK());
    // A search with rfind from position 0 can match only at the very start, so a result of 0 means
    // the prefix is there.
    EXPECT_EQ(GameConstant::RATING_LINK().rfind("https://", 0), 0u);
    EXPECT_FALSE(GameConstant::PRIVACY_LINK().empty());
    EXPECT_FALSE(GameConstant::ADS_PRIVACY_LINK().empty());
    // The content is shared by the whole process; left installed, it would break the empty-link
    // check above on a repeated run.
    GameContent::uninstall();
}

}  // namespace
