// JEWELLERY SHOP: rings (the spring-roll line), crowns (the chicken-wing line) and watches (the shrimp
// line, on any empty tray) set with diamonds, shine, rubies, pearls, moons and clovers; bead strings
// from the bead machine; medals and crystals on the belt.
#include "content/scenes/KitchenBuilder.h"
#include "content/scenes/KitchenLayout.h"

using Action = TappableItems::TapAction;
using namespace kitchenLayout;

// Three lines get pans but only two get trays: the shrimp pans name ShrimpsDish as their match,
// and no plates of that name are built here. Lists are filled before the targets that take a copy
// of them.
void buildKitchen3(eng::SceneObject* canvas) {
    KitchenBuilder k(canvas, 3);
    DishesStates& s = k.states();
    k.counter("RingCounter", kStationA, kStationSize, "SILVER");
    k.counter("CrownCounter", kStationB, kStationSize, "GOLD");
    // The topping area is split in two. The stone counter spans -3.745 to -0.495 and the watch
    // counter -4.875 to -3.725, so they overlap by 0.02 and leave no gap.
    k.counter("StoneCounter", {kToppings.x, -2.12f}, {kToppingsSize.x, 3.25f}, "STONES");
    // An empty title makes counter skip the label.
    k.counter("WatchCounter", {kToppings.x, -4.3f}, {kToppingsSize.x, 1.15f}, "");
    k.counter("BeadCounter", kReady, kReadySize, "BEADS");

    s.RollingBandItems2 = k.belt(kBelt, {"Medal", "Crystal", "Coin"});

    // Every line turns an empty tray into its own piece, so the watches can use any free tray.
    k.plates("SpringRollsDish", "SpringRollsDish", plateRow(kStationA), kSlotGap, 3, s.SpringRollsDishes,
             s.SpringRollsDishLockers);
    k.pans("SpringRollsPan", "SpringRolls", "SpringRollsDish", panRow(kStationA), kSlotGap, 3, 5.0f,
           s.SpringRollsPans, s.SpringRollsPanLockers);
    // The silver line's two targets are not kept in DishesStates and stay visible, unlike the gold
    // and watch targets hidden below.
    k.revealTarget("SpringRollsPlateTap", "emoji:🧰", "TRAY", tapSpot(kStationA, 0),
                   Action::showSingleItems, s.SpringRollsDishes);
    k.revealTarget("SpringRollsTap", "emoji:🪨", "SILVER", tapSpot(kStationA, 1), Action::showItems,
                   s.SpringRollsPans);

    k.plates("ChickenWingsDish", "ChickenWingsDish", plateRow(kStationB), kSlotGap, 3, s.ChickenWingsDishes,
             s.ChickenWingsDishLockers);
    k.pans("ChickenWingsPan", "ChickenWings", "ChickenWingsDish", panRow(kStationB), kSlotGap, 3, 6.0f,
           s.ChickenWingsPans, s.ChickenWingsPanLockers);
    s.PinkBoxTap = &k.revealTarget("PinkBoxTap", "emoji:🎁", "GIFT BOX", tapSpot(kStationB, 0),
                                   Action::showSingleItems, s.ChickenWingsDishes)
                        ->object();
    s.ChickenWingsTap = &k.revealTarget("ChickenWingsTap", "emoji:🪙", "GOLD", tapSpot(kStationB, 1),
                                        Action::showItems, s.ChickenWingsPans)
                             ->object();

    k.pans("ShrimpsPan", "Shrimps", "ShrimpsDish", {kToppings.x - 0.6f, -4.35f}, kSlotGap, 3, 6.0f,
           s.ShrimpsPans, s.ShrimpsPanLockers);
    s.ShrimpsTap = &k.revealTarget("ShrimpsTap", "emoji:⚙️", "GEARS", {kToppings.x - 1.78f, -4.3f},
                                   Action::showItems, s.ShrimpsPans)
                        ->object();
    for (auto* target : {&s.PinkBoxTap, &s.ChickenWingsTap, &s.ShrimpsTap}) (*target)->setActive(false);

    const char* stones[] = {"Rice", "Polish", "TomatoSauce", "ChineseMayo", "SoySauce", "Broccoli"};
    // Matches stones index by index, so both arrays must keep the same order and length. The null
    // at index 1 belongs to Polish, which is given no field: for i = 1 the loop takes the else
    // branch and shows the jar that ingredient had hidden.
    DishesStates::Object* fields[] = {&s.Rice,        nullptr,     &s.TomatoSauce,
                                      &s.ChineseMayo, &s.SoySauce, &s.Broccoli};
    for (int i = 0; i < 6; ++i) {
        eng::SceneObject* o = k.ingredient(stones[i], toppingSpot(i));
        if (fields[i])
            *fields[i] = o;
        else
            o->setActive(true);  // shine is at hand from the first level
    }

    // With 0 seconds the portions get no clock of their own; the 6 seconds belong to the machine,
    // which takes this list and so has to come after it.
    s.SmallChineseSoup = k.readyMade("SmallChineseSoup", "SoupDish", readyRow(), kSlotGap, 3, 0, false);
    s.ChineseSoupTap = &k.machine("ChineseSoupTap", "emoji:📿", "BEADS", readyTap(), 6.0f,
                                  FoodOption::ShowAllChildren, Action::processAllItems, s.SmallChineseSoup)
                            ->object();
    s.ChineseSoupTap->setActive(false);
}
