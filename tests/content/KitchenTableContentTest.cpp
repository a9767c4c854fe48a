// The kitchen tables against the kitchens' named objects: everything a dish can be made of is built by
// its shop's table, and everything the table builds has its look.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/KitchenObjects.h"
#include "game/level/KitchenTable.h"

namespace {

TEST(KitchenTableContent, EveryObjectADishIsMadeOfIsBuiltByItsShopsTable) {
    for (int shop = 1; shop <= 4; ++shop)
        for (const KitchenObject& o : kitchenObjects(shop))
            EXPECT_TRUE(builtByTheKitchen(shop, o)) << "shop " << shop << ": no row builds " << o.name;
}

TEST(KitchenTableContent, EveryRowThatShowsAnItemHasItsPictureAndWords) {
    for (int shop = 1; shop <= 4; ++shop)
        for (const KitchenRow& row : kitchenTable(shop)) {
            SCOPED_TRACE("shop " + std::to_string(shop) + " " + row.name);
            switch (row.part) {
                case KitchenPart::Topping: {
                    const KitchenObject* look = kitchenObject(shop, row.name);
                    ASSERT_TRUE(look);
                    EXPECT_EQ(look->role, KitchenRole::Ingredient);
                    EXPECT_FALSE(look->caption.empty());
                    break;
                }
                case KitchenPart::Pans: {
                    const KitchenObject* look = kitchenObject(shop, row.food);
                    ASSERT_TRUE(look);
                    EXPECT_EQ(look->role, KitchenRole::CookedItem);
                    break;
                }
                case KitchenPart::Target:
                case KitchenPart::Machine:
                    EXPECT_STRNE(row.glyph, "");
                    EXPECT_STRNE(row.caption, "");
                    EXPECT_TRUE(row.reveals);
                    break;
                default:
                    break;
            }
        }
}

TEST(KitchenTableContent, ADroppedToppingRowLeavesTheObjectOutOfTheContentCheck) {
    // Salad is a fashion-store topping; the jewellery shop has no such row, so there it is not built.
    KitchenObject salad{"Salad", KitchenRole::Ingredient, "👒", "", "HAT", {"burgerDish"}};
    EXPECT_TRUE(builtByTheKitchen(1, salad));
    EXPECT_FALSE(builtByTheKitchen(3, salad));
}

}  // namespace
