// FASHION STORE: dresses (the burger line) and shirts (the hot-dog line) sewn on machines and dressed up
// with ribbons, brooches, heels and hats; jewels from the jewellery stand; accessories on the belt.
#include "content/scenes/KitchenBuilder.h"
#include "content/scenes/KitchenLayout.h"

using Action = TappableItems::TapAction;
using namespace kitchenLayout;

// Each line is built supply first: plates and pans fill the DishesStates lists, and the tap
// targets after them take those lists. The counters go in the builder's back layer, beneath the
// pans and targets.
void buildKitchen1(eng::SceneObject* canvas) {
    KitchenBuilder k(canvas, 1);
    DishesStates& s = k.states();
    k.counter("DressCounter", kStationA, kStationSize, "DRESSES");
    k.counter("ShirtCounter", kStationB, kStationSize, "SHIRTS");
    k.counter("TrimCounter", kToppings, kToppingsSize, "TRIMMINGS");
    k.counter("JewelCounter", kReady, kReadySize, "JEWELS");

    s.RollingBandItems = k.belt(kBelt, {"Sunglasses", "Socks", "Cap"});

    k.plates("BurgerDish", "burgerDish", plateRow(kStationA), kSlotGap, 3, s.BurgerDishes,
             s.BurgerDishLockers);
    k.pans("BurgerPan", "BurgerMeat", "", panRow(kStationA), kSlotGap, 3, 5.0f, s.BurgerPans,
           s.BurgerPanLockers);
    // revealTarget takes the list by value, so the plates call above must have filled
    // s.BurgerDishes; run earlier, the target would hold an empty list.
    s.BurgerBunTap = &k.revealTarget("BurgerBunTap", "emoji:🪆", "STAND", tapSpot(kStationA, 0),
                                     Action::showSingleItems, s.BurgerDishes)
                          ->object();
    s.BurgerTap = &k.revealTarget("BurgerTap", "emoji:🧵", "FABRIC", tapSpot(kStationA, 1),
                                  Action::showItems, s.BurgerPans)
                       ->object();

    k.plates("HotDogDish", "hotdogDish", plateRow(kStationB), kSlotGap, 3, s.HotDogDishes,
             s.HotDogDishLockers);
    k.pans("HotDogPan", "Sausage", "", panRow(kStationB), kSlotGap, 3, 5.0f, s.HotDogPans,
           s.HotDogPanLockers);
    s.HotDogBunTap = &k.revealTarget("HotDogBunTap", "emoji:🪝", "HANGER", tapSpot(kStationB, 0),
                                     Action::showSingleItems, s.HotDogDishes)
                          ->object();
    s.HotDogSausageTap = &k.revealTarget("HotDogSausageTap", "emoji:🧶", "YARN", tapSpot(kStationB, 1),
                                         Action::showItems, s.HotDogPans)
                              ->object();
    // The array holds the addresses of the fields, so the loop must follow the four assignments.
    // Hidden here, the targets wait until something sets them active again.
    for (auto* target : {&s.BurgerBunTap, &s.BurgerTap, &s.HotDogBunTap, &s.HotDogSausageTap})
        (*target)->setActive(false);

    // ingredient returns its jar hidden, so these four need no setActive(false).
    s.Ketchup = k.ingredient("Ketchup", toppingSpot(0));
    s.Mustard = k.ingredient("Mustard", toppingSpot(1));
    s.Tomato = k.ingredient("Tomato", toppingSpot(2));
    s.Salad = k.ingredient("Salad", toppingSpot(3));

    // Three plates with a 3 second clock each, made as unlocked. The list is not kept in
    // DishesStates but passes straight to the tap target, which is left visible.
    auto jewels = k.readyMade("Jewellery", "Jewellery", readyRow(), kSlotGap, 3, 3.0f, true);
    k.revealTarget("JewelleryTap", "emoji:💎", "JEWELS", readyTap(), Action::showSingleItems, jewels);
}
