// The kitchen set-up of each shop: what the stored kitchen levels and the level number put into play.
#include <gtest/gtest.h>

#include <map>

#include "game/level/DishesStates.h"
#include "game/level/UnlockItem.h"
#include "support/KitchenLevel.h"

namespace {

// Each case stores kitchen levels, starts a shop at a level and compares what the scene then shows
// and unlocks with the case's lists. The stored levels go in before the level starts, because the
// set-up works from them. A second suite starts the four shops at level 1 and checks that the
// object arrays behind those counts are long enough and have no empty entry. Both suites read the
// DishesStates component on Canvas/Kitchen, and they find scene objects by path, so the names in
// the cases have to match the scene.
struct SetupCase {
    const char* name;
    int shop;
    int level;
    // The keys are complete preference keys, "Upgrade" included, and are written exactly as they
    // stand here.
    std::map<std::string, int> counts;  // stored kitchen levels other than 1
    std::vector<const char*> shownTargets;
    std::vector<const char*> hiddenTargets;
    // The count stands for the first pans in order, and the rest are expected locked.
    // {"HotDogPan", 2} wants HotDogPan1 and HotDogPan2 shown and HotDogPan3 hidden under its lock
    // sign; 0 wants all three locked.
    std::vector<std::pair<const char*, int>> shownPans;       // pan base name, how many are shown
    // Unlocked is not the same as shown: an unlocked plate stays hidden until its target is
    // tapped.
    std::vector<std::pair<const char*, int>> unlockedPlates;  // plate base name, how many are unlocked
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<SetupCase>& setupCases() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<SetupCase> cases = {
        {"FreshInstallShop1Level1",
         1,
         1,
         {},
         {"BurgerBunTap", "BurgerTap"},
         {"HotDogBunTap", "HotDogSausageTap", "Ketchup", "Mustard", "Tomato", "Salad"},
         {{"BurgerPan", 1}, {"HotDogPan", 0}},
         {{"BurgerDish", 1}, {"HotDogDish", 0}}},
        {"HotDogsBoughtButNotYetOffered",
         1,
         1,
         {{"HotdogDishUpgrade", 3}, {"HotdogPanUpgrade", 3}},
         {},
         {"HotDogBunTap"},
         {{"HotDogPan", 0}},
         {{"HotDogDish", 0}}},
        {"Shop1Level4UpgradedPlates",
         1,
         4,
         {{"BurgerDishUpgrade", 3}, {"HotdogPanUpgrade", 2}},
         {"HotDogBunTap", "HotDogSausageTap", "Ketchup", "Mustard", "Tomato", "Salad"},
         {},
         {{"BurgerPan", 1}, {"HotDogPan", 2}},
         {{"BurgerDish", 3}, {"HotDogDish", 1}}},
        {"Shop2Level3",
         2,
         3,
         {{"SalmonPanUpgrade", 3}},
         {"SalmonMeatTap", "SoupTap", "Cheese", "Lemon", "Herbs", "Mayo"},
         {"Chilli"},
         {{"PastaPan", 1}, {"SalmonPan", 3}},
         {{"PastaDish", 1}, {"SalmonDish", 1}}},
        {"Shop3Level3ChickenPans2ShrimpPans1",
         3,
         3,
         {{"ChickenWingsPanUpgrade", 2}},
         {"ChickenWingsTap", "PinkBoxTap", "ShrimpsTap", "ChineseSoupTap", "Rice", "TomatoSauce",
          "ChineseMayo", "Polish"},
         {"Broccoli", "SoySauce"},
         {{"ChickenWingsPan", 2}, {"ShrimpsPan", 1}, {"SpringRollsPan", 1}},
         {{"ChickenWingsDish", 1}}},
        {"Shop4Level5",
         4,
         5,
         {},
         {"RoundWafflesTap", "RoundDishesTap", "Honey", "TubeCream", "Blueberry", "Strawberry", "WhipCream"},
         {"Raspberry"},
         {{"RoundWafflesPan", 1}},
         {{"RoundWafflesDish", 1}}},
        {"Shop4Level1",
         4,
         1,
         {},
         {"Strawberry"},
         {"RoundWafflesTap", "RoundDishesTap", "Honey", "WhipCream"},
         {},
         {}},
    };
    return cases;
}

class KitchenSetup : public KitchenLevel, public ::testing::WithParamInterface<SetupCase> {
  protected:
    std::string platePath(const std::string& base, int i) {
        return "Canvas/DishesContainer/DishesLeft/" + base + std::to_string(i);
    }
    // The path must lead to an object with an UnlockItem, since neither step is checked for null.
    bool unlocked(const std::string& path) { return object(path)->getComponent<UnlockItem>()->Unlocked; }
};

TEST_P(KitchenSetup, PutsIntoPlayWhatTheUpgradesAndTheLevelAllow) {
    const SetupCase& c = GetParam();
    // This has to come before startLevel, or the level would be set up from the old values.
    for (const auto& [key, value] : c.counts) prefs().setInt(key, value);
    startLevel(c.shop, c.level);
    for (const char* t : c.shownTargets) EXPECT_TRUE(shown(std::string("Canvas/Kitchen/") + t)) << t;
    for (const char* t : c.hiddenTargets) EXPECT_FALSE(shown(std::string("Canvas/Kitchen/") + t)) << t;
    // All three pans are visited whatever the count is, so a pan too many fails just as a missing
    // one does.
    for (const auto& [pan, count] : c.shownPans)
        for (int i = 1; i <= 3; ++i) {
            const std::string path = "Canvas/Kitchen/" + std::string(pan) + std::to_string(i);
            EXPECT_EQ(shown(path), i <= count) << path;
            EXPECT_EQ(unlocked(path), i <= count) << path;
            // The lock sign is the opposite of the pan. For "HotDogsBoughtButNotYetOffered" the
            // stored pan level is 3, yet level 1 does not offer hot dogs, so the count is 0 and
            // all three signs must show.
            EXPECT_EQ(shown("Canvas/Kitchen/Slots/" + std::string(pan) + std::to_string(i) + "Lock"),
                      i > count)
                << "lock sign of " << path;
        }
    // Plates have no lock sign check here, and being hidden is expected of locked and unlocked
    // ones alike.
    for (const auto& [base, count] : c.unlockedPlates)
        for (int i = 1; i <= 3; ++i) {
            const std::string path = platePath(base, i);
            EXPECT_EQ(unlocked(path), i <= count) << path;
            EXPECT_FALSE(shown(path)) << "plates wait for their target: " << path;
        }
    EXPECT_EQ(object("Canvas/Kitchen")->getComponent<DishesStates>()->currentLevel, c.level);
}

INSTANTIATE_TEST_SUITE_P(Shops, KitchenSetup, ::testing::ValuesIn(setupCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every counted array holds at least the three entries the highest item level asks for.
using Arrays = std::vector<std::pair<const char*, const DishesStates::Objects*>>;

// The pointers lead into `s`, so the result may only be used while that component lives. The
// labels serve the failure messages alone and repeat within a shop.
Arrays countedArrays(const DishesStates& s, int shop) {
    switch (shop) {
        case 1:
            return {{"belt", &s.RollingBandItems},   {"plates", &s.BurgerDishes},
                    {"locks", &s.BurgerDishLockers}, {"pans", &s.BurgerPans},
                    {"locks", &s.BurgerPanLockers},  {"plates", &s.HotDogDishes},
                    {"locks", &s.HotDogDishLockers}, {"pans", &s.HotDogPans},
                    {"locks", &s.HotDogPanLockers}};
        case 2:
            return {{"belt", &s.RollingBandItems1},  {"plates", &s.PastaDishes},
                    {"locks", &s.PastaDishLockers},  {"pans", &s.PastaPans},
                    {"locks", &s.PastaPanLockers},   {"plates", &s.SalmonDishes},
                    {"locks", &s.SalmonDishLockers}, {"pans", &s.SalmonPans},
                    {"locks", &s.SalmonPanLockers},  {"portions", &s.SmallSoup}};
        // Shrimps bring pans but no plates of their own; their orders are built on the chicken
        // wings plates.
        case 3:
            return {{"belt", &s.RollingBandItems2},        {"plates", &s.SpringRollsDishes},
                    {"locks", &s.SpringRollsDishLockers},  {"pans", &s.SpringRollsPans},
                    {"locks", &s.SpringRollsPanLockers},   {"plates", &s.ChickenWingsDishes},
                    {"locks", &s.ChickenWingsDishLockers}, {"pans", &s.ChickenWingsPans},
                    {"locks", &s.ChickenWingsPanLockers},  {"pans", &s.ShrimpsPans},
                    {"locks", &s.ShrimpsPanLockers},       {"portions", &s.SmallChineseSoup}};
        // Shop 4 lands here, and so would any number other than 1 to 3. A new shop needs its own
        // case, or it would be checked against these arrays.
        default:
            return {{"belt", &s.RollingBandItems3},
                    {"plates", &s.RectangledWafflesDishes},
                    {"locks", &s.RectangledWafflesDishLockers},
                    {"pans", &s.RectangledWafflesPans},
                    {"locks", &s.RectangledWafflesPanLockers},
                    {"plates", &s.RoundWafflesDishes},
                    {"locks", &s.RoundWafflesDishLockers},
                    {"pans", &s.RoundWafflesPans},
                    {"locks", &s.RoundWafflesPanLockers}};
    }
}

class CountedArrays : public KitchenLevel, public ::testing::WithParamInterface<int> {};

// The arrays must be full even at level 1, where part of their objects is still locked, because a
// locked object is hidden and not absent.
TEST_P(CountedArrays, HoldThreeEntriesEach) {
    const int shop = GetParam();
    startLevel(shop, 1);
    const auto& s = *object("Canvas/Kitchen")->getComponent<DishesStates>();
    for (const auto& [what, array] : countedArrays(s, shop)) {
        // Three is a minimum, so an array may grow without breaking this test.
        EXPECT_GE(array->size(), 3u) << what;
        for (const auto& o : *array) EXPECT_TRUE(o) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Shops, CountedArrays, ::testing::Values(1, 2, 3, 4));

}  // namespace
