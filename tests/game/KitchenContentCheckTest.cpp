// The check that holds each shop's dish catalogue against its kitchen: the shipped content passes it,
// and each kind of authoring fault is named.
#include <gtest/gtest.h>

#include <sstream>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentLoader.h"
#include "game/data/KitchenCheck.h"

namespace {

// Runs the check by both entry points: the one that writes a report and returns a status, and the
// one that returns the list of problems. Either text is printed if the test fails.
TEST(KitchenContentCheck, TheShippedContentPassesWithTheKitchens) {
    std::ostringstream out;
    EXPECT_EQ(runCheckContent(defaultContentDir(), out, &kitchenInventories()), 0) << out.str();
    const ContentProblems problems = ContentLoader::checkContent(defaultContentDir(), &kitchenInventories());
    // Asks for an empty list, which is stricter than asking hasErrors.
    EXPECT_EQ(problems.size(), 0u) << problems.report();
}

// Most cases care only about the combination name, so the picture has a default.
ItemStage stage(const std::string& combo, const std::string& sprite = "s") {
    return {combo, sprite};
}

// Builds a dish from its stages per level. Levels are numbered from 1, so the first inner list
// becomes level 1 and the second level 2.
Dish dish(const std::string& name, FoodType type, std::vector<std::vector<ItemStage>> levels) {
    Dish d{name, type, {}};
    for (size_t k = 0; k < levels.size(); ++k)
        d.LevelsNumber.push_back({int(k) + 1, 5, std::move(levels[k])});
    return d;
}

// A small shop: dresses with ribbon and heels, a jewel stand and a belt item, one level reaching 2.
struct Shop {
    FoodStages dishes;
    // Each part lists the dishes it goes onto. The parts with the first flag set go onto a dish of
    // their own name, and Socks, with both flags set, must be a RollingBandType dish.
    KitchenInventory kitchen{1,
                             {{"BurgerMeat", false, false, {"burgerDish"}},
                              {"Ketchup", false, false, {"burgerDish"}},
                              {"Tomato", false, false, {"burgerDish"}},
                              {"Jewellery", true, false, {"Jewellery"}},
                              {"Socks", true, true, {"Socks"}}}};
    GameLevelsDB levels;

    // Builds a shop that passes the check, so any problem found later comes from the one change a
    // case makes.
    Shop() {
        Restaurant r{"Restaurant1", {}};
        // Level 1 is the bare BurgerMeat and level 2 has one topping, whose name goes in front:
        // Ketchup on BurgerMeat is KetchupBurgerMeat.
        r.dish.push_back(
            dish("burgerDish", FoodType::Food,
                 {{stage("BurgerMeat")}, {stage("KetchupBurgerMeat"), stage("TomatoBurgerMeat")}}));
        // The same name and picture at both levels; a case below shows that differing pictures are
        // an error.
        r.dish.push_back(
            dish("Jewellery", FoodType::Drink, {{stage("Jewellery", "j")}, {stage("Jewellery", "j")}}));
        // One level is enough here although the shop's level reaches 2: the depth rule does not
        // hold the belt dish to it.
        r.dish.push_back(dish("Socks", FoodType::RollingBandType, {{stage("Socks", "k")}}));
        dishes.Restaurants.push_back(std::move(r));
        LevelDB level;
        level.maxFoodId = 2;
        levels.restaurantDB.push_back({"Restaurant1", {level}});
    }
    // Returns a reference so that a case can edit the dish in place. An unknown name gives the
    // first dish, burgerDish.
    Dish& named(const std::string& name) {
        for (Dish& d : dishes.Restaurants[0].dish)
            if (d.DishName == name) return d;
        return dishes.Restaurants[0].dish[0];
    }
    // Checks the shop as it stands now, so a case has to make its change first. The problem list
    // is new on each call.
    ContentProblems check() {
        ContentProblems p;
        KitchenCheck::check(levels, dishes, {true}, {kitchen}, p);
        return p;
    }
};

struct FaultCase {
    const char* name;
    std::function<void(Shop&)> spoil;
    const char* says;  // part of the message; empty: no problem at all
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class KitchenCheckFaults : public ::testing::TestWithParam<FaultCase> {};

// Every case gets its own Shop, so one fault cannot leak into the next.
TEST_P(KitchenCheckFaults, AreNamed) {
    Shop shop;
    GetParam().spoil(shop);
    const ContentProblems problems = shop.check();
    // Turned into a std::string so that the text is compared and not the pointer.
    if (std::string(GetParam().says).empty()) {
        EXPECT_EQ(problems.size(), 0u) << problems.report();
    } else {
        EXPECT_TRUE(problems.hasErrors());
        EXPECT_NE(problems.report().find(GetParam().says), std::string::npos) << problems.report();
    }
}

const std::vector<FaultCase>& faultCases() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<FaultCase> cases = {
        FaultCase{"Sound", [](Shop&) {}, ""},
        FaultCase{"UnknownObject",
                  [](Shop& s) {
                      // No part of this kitchen is called Mustard, so the name cannot be split
                      // into known parts.
                      s.named("burgerDish").LevelsNumber[1].FoodStages.push_back(stage("MustardBurgerMeat"));
                  },
                  "\"MustardBurgerMeat\" cannot be built"},
        FaultCase{"WrongOrder",
                  [](Shop& s) {
                      // Both parts exist, but the topping stands after the base instead of before
                      // it.
                      s.named("burgerDish").LevelsNumber[1].FoodStages.push_back(stage("BurgerMeatKetchup"));
                  },
                  "\"BurgerMeatKetchup\" cannot be built"},
        FaultCase{
            "SkipsALevel",
            [](Shop& s) { s.named("burgerDish").LevelsNumber[0].FoodStages[0] = stage("KetchupBurgerMeat"); },
            "cannot be built"},
        FaultCase{
            "SameToppingTwice",
            [](Shop& s) {
                // Added as level 3, the right depth for two toppings, so the repeated Ketchup is
                // the only fault.
                s.named("burgerDish").LevelsNumber.push_back({3, 11, {stage("KetchupKetchupBurgerMeat")}});
            },
            "\"KetchupKetchupBurgerMeat\" cannot be built"},
        FaultCase{"NameInsideAnother",
                  [](Shop& s) {
                      // Tomato is also the start of TomatoSauce, so a combination name beginning
                      // with TomatoSauce could be read in two ways.
                      s.kitchen.parts.push_back({"TomatoSauce", false, false, {"burgerDish"}});
                  },
                  "\"Tomato\" and \"TomatoSauce\""},
        FaultCase{"ReadyMadeWithTwoPictures",
                  [](Shop& s) { s.named("Jewellery").LevelsNumber[0].FoodStages[0].stageImage = "other"; },
                  "could never be served"},
        FaultCase{"ReadyMadeWithoutItsStage",
                  [](Shop& s) {
                      // Renames the stage at both levels, since one left as Jewellery would still
                      // satisfy the rule.
                      for (auto& l : s.named("Jewellery").LevelsNumber) l.FoodStages[0].comboName = "Ring";
                  },
                  "needs a stage named \"Jewellery\""},
        FaultCase{"BeltItemNotABeltDish", [](Shop& s) { s.named("Socks").foodType = FoodType::Drink; },
                  "must be a RollingBandType dish"},
        FaultCase{"PlateWithoutDish",
                  [](Shop& s) {
                      s.kitchen.parts.push_back({"Cap", true, true, {"Cap"}});
                  },
                  "\"Cap\" has no dish"},
        FaultCase{"DishNobodyMakes",
                  [](Shop& s) {
                      // Two levels keep the new dish deep enough, so the only thing wrong is that
                      // no part goes onto it.
                      s.dishes.Restaurants[0].dish.push_back(
                          dish("hotdogDish", FoodType::Food, {{stage("Sausage")}, {stage("Sausage")}}));
                  },
                  "no object of the shop's kitchen goes onto \"hotdogDish\""},
        FaultCase{"NotDeepEnough", [](Shop& s) { s.levels.restaurantDB[0].levelDB[0].maxFoodId = 3; },
                  "dish \"burgerDish\" of shop 1 has 2"},
        FaultCase{"ShallowDishRemovedByTheLevel",
                  [](Shop& s) {
                      // The same depth that fails in the case before. Both two-level dishes need a
                      // rule, because either one left in would still be too shallow for 3.
                      s.levels.restaurantDB[0].levelDB[0].maxFoodId = 3;
                      auto& rules = s.levels.restaurantDB[0].levelDB[0].ExcludedFood;
                      rules.push_back(ExcludedFood{"burgerDish", 0, 0, true});
                      rules.push_back(ExcludedFood{"Jewellery", 0, 0, true});
                  },
                  ""},
    };
    return cases;
}

// The case names become part of the test names, so gtest needs them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, KitchenCheckFaults, ::testing::ValuesIn(faultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
