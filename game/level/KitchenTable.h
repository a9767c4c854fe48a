#pragma once
// One table per shop's kitchen. A row is one thing the kitchen holds: a counter, the belt, a line of
// plates or pans, a reveal target, a machine, a topping, portions or a ready-made stand. It says what
// the thing is, where it stands (a named place; the builder turns places into coordinates), from which
// level the set-up brings it into play, which stored kitchen item counts its units, the DishesStates
// fields it fills, and how the player sees it (picture and words, here and on the upgrade screen).
//
// The kitchen builder, the set-up (DishesStates), the kitchen upgrade screen and the content check all
// read these rows, so a station, its stored key and its look cannot drift apart.

#include <string>
#include <string_view>
#include <vector>

#include "game/level/DishesStates.h"
#include "game/level/FoodOption.h"
#include "game/level/TappableItems.h"

enum class KitchenPart {
    Counter,    // a work-top strip with a title
    Belt,       // the conveyor belt and its items
    Plates,     // plates of a dish built step by step, each with a lock sign
    Pans,       // pans with their cooked item and clock, each with a lock sign
    Target,     // a crate the player taps to bring out pans or plates
    Machine,    // a target with its own clock that brings out portions
    Topping,    // an ingredient jar
    Portions,   // ready-made portions that a machine fills
    ReadyMade,  // ready-made plates with a clock, always at hand
    Display,    // one ready-made display a served item is copied from
};

// Named places of a kitchen; content/scenes/KitchenLayout.h says where each one is.
enum class KitchenPlace { Belt, StationA, StationB, Toppings, ToppingsTop, ToppingsBottom, Ready, Corner };

struct KitchenRow {
    KitchenPart part;
    const char* name;  // the object's name; plates, pans and portions are named name1, name2, ...
    KitchenPlace place = KitchenPlace::StationA;
    int spot = 0;  // targets: 0 left, 1 right under their station; toppings: their place in the grid

    // From which level the set-up brings the row into play; 0: the row stays as built.
    int unlockLevel = 0;
    // The kitchen item the upgrade screen sells for this row ("BurgerDish", stored as
    // "BurgerDishUpgrade"; saved games depend on the names), its slot in the upgrade catalogue.
    const char* upgradeItem = nullptr;
    int slot = -1;

    // The DishesStates fields the builder fills and the set-up reads.
    DishesStates::Objects DishesStates::*objects = nullptr;
    DishesStates::Objects DishesStates::*lockers = nullptr;
    DishesStates::Object DishesStates::*field = nullptr;

    const char* food = "";          // plates, portions, ready-made: the foodID; pans: the cooked item
    const char* matching = "";      // pans: the plate a cooked item turns into, when any tray will do
    float seconds = 0;              // pans, machines, ready-made: the clock
    const char* reveals = nullptr;  // targets and machines: the row whose objects a tap brings out
    TappableItems::TapAction action = TappableItems::TapAction::showItems;
    const char* under = nullptr;  // a target that shows and hides with another target

    // What the player sees.
    const char* glyph = "";    // targets, machines and upgrade items: the picture (an emoji)
    const char* caption = "";  // the word on a target, a counter's title
    const char* title = "";    // upgrade screen: the item's name, "DRESS STANDS"
    const char* unit = "";     // upgrade screen: one unit of it, "dress stand"

    bool upgradable() const { return upgradeItem != nullptr; }
    // "BurgerDishUpgrade": where the item's level (1 to 3) is stored.
    std::string storedKey() const { return std::string(upgradeItem) + "Upgrade"; }
};

// Units each plate, pan and portion row holds: the highest item level.
inline constexpr int kKitchenUnits = 3;

// The rows of shop 1 to 4 (empty for any other number).
const std::vector<KitchenRow>& kitchenTable(int shop);
// The shop's row of that name, or none.
const KitchenRow* kitchenRow(int shop, std::string_view name);
// The shop's row that sells the kitchen item of that name ("HotdogPan"), or none.
const KitchenRow* kitchenItem(int shop, std::string_view upgradeItem);
// The shop's rows that the upgrade screen sells, in the screen's order (the belt first).
std::vector<const KitchenRow*> kitchenUpgradeItems(int shop);
