// Orders played by taps in every shop with the real kitchens and catalogues: bring out a plate, put a
// raw item on a pan, let it cook, move it onto the plate, add the toppings in order, serve, collect.
#include <gtest/gtest.h>

#include "game/data/Dish.h"
#include "game/level/CoinsEffect.h"
#include "game/level/CookingTimer.h"
#include "game/level/OrderPlace.h"
#include "support/KitchenLevel.h"

namespace {

// The wanted dish as plain literals: a table of aggregates holding strings is copied out of its
// initializer list, which GCC 12 at -O2 cannot prove initialised.
struct WantedDish {
    const char* dish;
    int level;
    int stage;
};

struct OrderCase {
    const char* name;
    int shop;
    int level;
    WantedDish want;
    const char* plateTap;
    const char* rawTap;
    const char* cookedItem;  // on the first pan
    std::vector<const char*> toppings;
    const char* plate;  // the plate the dish is built on
    int price;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<OrderCase>& orderCases() {
    static const std::vector<OrderCase> cases = {
        {"DressWithRibbon",
         1,
         4,
         {"burgerDish", 2, 0},
         "Canvas/Kitchen/BurgerBunTap",
         "Canvas/Kitchen/BurgerTap",
         "Canvas/Kitchen/BurgerPan1/BurgerMeat",
         {"Ketchup"},
         "Canvas/DishesContainer/DishesLeft/BurgerDish1",
         8},
        {"ShirtWithHat",
         1,
         4,
         {"hotdogDish", 2, 2},
         "Canvas/Kitchen/HotDogBunTap",
         "Canvas/Kitchen/HotDogSausageTap",
         "Canvas/Kitchen/HotDogPan1/Sausage",
         {"Salad"},
         "Canvas/DishesContainer/DishesLeft/HotDogDish1",
         8},
        {"LipstickWithGlitterAndFoam",
         2,
         3,
         {"pastaDish", 3, 2},
         "Canvas/Kitchen/PastaPlateTap",
         "Canvas/Kitchen/PastaTap",
         "Canvas/Kitchen/PastaPan1/Pasta",
         {"Cheese", "Mayo"},
         "Canvas/DishesContainer/DishesLeft/PastaDish1",
         13},
        {"NailArtWithBlossom",
         2,
         2,
         {"fishDish", 2, 1},
         "Canvas/Kitchen/SalmonMeatTap/SalmonPlateTap",
         "Canvas/Kitchen/SalmonMeatTap",
         "Canvas/Kitchen/SalmonPan1/Salmon",
         {"Lemon"},
         "Canvas/DishesContainer/DishesLeft/SalmonDish1",
         10},
        {"RingWithDiamondAndMoon",
         3,
         4,
         {"SpringRollsDish", 3, 3},
         "Canvas/Kitchen/SpringRollsPlateTap",
         "Canvas/Kitchen/SpringRollsTap",
         "Canvas/Kitchen/SpringRollsPan1/SpringRolls",
         {"Rice", "SoySauce"},
         "Canvas/DishesContainer/DishesLeft/SpringRollsDish1",
         15},
        {"WatchOnAnEmptyTray",
         3,
         3,
         {"ShrimpsDish", 2, 0},
         "Canvas/Kitchen/PinkBoxTap",
         "Canvas/Kitchen/ShrimpsTap",
         "Canvas/Kitchen/ShrimpsPan1/Shrimps",
         {"Rice"},
         "Canvas/DishesContainer/DishesLeft/ChickenWingsDish1",
         12},
        {"HandbagWithRoseFeatherAndSapphire",
         4,
         5,
         {"SquaredWafflesDish", 4, 6},
         "Canvas/Kitchen/RectangledDishesTap",
         "Canvas/Kitchen/RectangledWafflesTap",
         "Canvas/Kitchen/RectangledWafflesPan1/SquaredWaffle",
         {"Strawberry", "WhipCream", "Blueberry"},
         "Canvas/DishesContainer/DishesLeft/RectangledWafflesDish1",
         20},
        {"TopHatWithDaisy",
         4,
         2,
         {"RoundWafflesDish", 2, 1},
         "Canvas/Kitchen/RoundDishesTap",
         "Canvas/Kitchen/RoundWafflesTap",
         "Canvas/Kitchen/RoundWafflesPan1/RoundWaffle",
         {"Honey"},
         "Canvas/DishesContainer/DishesLeft/RoundWafflesDish1",
         14},
    };
    return cases;
}

class KitchenOrders : public KitchenLevel, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(KitchenOrders, AreBuiltByTapsInOrderAndServed) {
    const OrderCase& c = GetParam();
    startLevel(c.shop, c.level, [](LevelDB& l) { l.maxDishesPerCustomer = 1; });
    pressPlay();
    auto waiting = waitForCustomers(1);
    ASSERT_EQ(waiting.size(), 1u);
    PlayerController& customer = *waiting.front();
    forceOrder(customer, {KitchenWant{c.want.dish, c.want.level, c.want.stage}});

    ASSERT_TRUE(tap(c.plateTap)) << "the plate target";
    ASSERT_TRUE(shown(c.plate));
    ASSERT_TRUE(tap(c.rawTap)) << "the raw item target";
    ASSERT_TRUE(shown(c.cookedItem)) << "the raw item is on the pan";
    auto* clock = object(std::string(c.cookedItem) + "/Clock")->getComponent<CookingTimer>();
    run(clock->_timeNum + 0.1);
    ASSERT_TRUE(clock->isDone);
    ASSERT_TRUE(tap(c.cookedItem));
    EXPECT_FALSE(shown(c.cookedItem)) << "the cooked item left the pan";
    for (const char* topping : c.toppings)
        ASSERT_TRUE(tap(std::string("Canvas/Kitchen/") + topping)) << topping;

    TappableDish& dish = plate(c.plate);
    EXPECT_EQ(dish.levelNumber, c.want.level);
    ASSERT_EQ(dish.foodStage, customer.randomFoodStage.front()) << "the plate holds the ordered stage";
    EXPECT_EQ(dish.picture(), dish.foodStage->stageImage);

    ASSERT_TRUE(tap(c.plate));
    EXPECT_EQ(customer.completedDishesNbr, 1);
    run(0.5);
    EXPECT_FALSE(shown(c.plate)) << "the served plate went to the customer";
    EXPECT_TRUE(dish.lastLevelComboName.empty() && dish.levelNumber == 0) << "and came back empty";

    auto* pile = customer._target->getComponent<OrderPlace>()->Coins->getComponent<CoinsEffect>();
    EXPECT_EQ(pile->coinValue, c.price + 1) << "price and the content customer's tip";
    run(3.2);
    EXPECT_EQ(GameSetting::Current_Coins, c.price + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryShop, KitchenOrders, ::testing::ValuesIn(orderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The toppings only go on in the order the stage names them; a second ribbon, or a ribbon on a plate
// with nothing on it yet, is refused.
TEST_F(KitchenLevel, ToppingsThatNoPlateAcceptsOnlySound) {
    startLevel(1, 4);
    pressPlay();
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerBunTap"));
    TappableDish& dish = plate("Canvas/DishesContainer/DishesLeft/BurgerDish1");
    ASSERT_TRUE(tap("Canvas/Kitchen/Ketchup"));
    EXPECT_EQ(dish.levelNumber, 0) << "a topping cannot be the first step";
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerTap"));
    run(5.2);
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerPan1/BurgerMeat"));
    ASSERT_TRUE(tap("Canvas/Kitchen/Ketchup"));
    EXPECT_EQ(dish.levelNumber, 2);
    ASSERT_TRUE(tap("Canvas/Kitchen/Ketchup"));
    EXPECT_EQ(dish.levelNumber, 2) << "the same topping twice";
    ASSERT_TRUE(tap("Canvas/Kitchen/Tomato"));
    EXPECT_EQ(dish.foodStage->comboName, "TomatoKetchupBurgerMeat");
}

// A cooked item tapped while it still cooks only wobbles; it goes only onto shown plates.
TEST_F(KitchenLevel, ACookedItemMovesOnlyWhenDoneAndOnlyOntoAShownPlate) {
    startLevel(1, 1);
    pressPlay();
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerTap"));
    const std::string item = "Canvas/Kitchen/BurgerPan1/BurgerMeat";
    ASSERT_TRUE(tap(item));
    EXPECT_TRUE(shown(item)) << "still cooking";
    run(5.2);
    ASSERT_TRUE(tap(item));
    EXPECT_TRUE(shown(item)) << "no plate is out";
    ASSERT_TRUE(tap("Canvas/Kitchen/BurgerBunTap"));
    ASSERT_TRUE(tap(item));
    EXPECT_FALSE(shown(item));
    EXPECT_EQ(plate("Canvas/DishesContainer/DishesLeft/BurgerDish1").foodStage->comboName, "BurgerMeat");
}

}  // namespace
