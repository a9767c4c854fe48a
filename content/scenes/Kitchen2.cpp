// MAKE-UP SHOP: lipsticks (the pasta line) and nail art (the salmon line) mixed at the stations and
// finished with glitter, blossom, a mirror, foam or gloss; lotions from the lotion machine; bath things
// on the belt.
#include "content/scenes/KitchenBuilder.h"
#include "content/scenes/KitchenLayout.h"

using Action = TappableItems::TapAction;
using namespace kitchenLayout;

void buildKitchen2(eng::SceneObject* canvas) {
    KitchenBuilder k(canvas, 2);
    DishesStates& s = k.states();
    k.counter("LipstickCounter", kStationA, kStationSize, "LIPSTICKS");
    k.counter("NailCounter", kStationB, kStationSize, "NAIL ART");
    k.counter("FinishCounter", kToppings, kToppingsSize, "FINISHES");
    k.counter("LotionCounter", kReady, kReadySize, "LOTIONS");

    s.RollingBandItems1 = k.belt(kBelt, {"Sponge", "Soap", "Comb"});

    k.plates("PastaDish", "pastaDish", plateRow(kStationA), kSlotGap, 3, s.PastaDishes, s.PastaDishLockers);
    k.pans("PastaPan", "Pasta", "", panRow(kStationA), kSlotGap, 3, 5.0f, s.PastaPans, s.PastaPanLockers);
    k.revealTarget("PastaPlateTap", "emoji:🗃️", "CASE", tapSpot(kStationA, 0), Action::showSingleItems,
                   s.PastaDishes);
    k.revealTarget("PastaTap", "emoji:🫙", "COLOUR", tapSpot(kStationA, 1), Action::showItems, s.PastaPans);

    k.plates("SalmonDish", "fishDish", plateRow(kStationB), kSlotGap, 3, s.SalmonDishes, s.SalmonDishLockers);
    k.pans("SalmonPan", "Salmon", "", panRow(kStationB), kSlotGap, 3, 6.0f, s.SalmonPans, s.SalmonPanLockers);
    TappableItems* salmon = k.revealTarget("SalmonMeatTap", "emoji:🥣", "VARNISH", tapSpot(kStationB, 1),
                                           Action::showItems, s.SalmonPans);
    s.SalmonMeatTap = &salmon->object();
    // The nail-art trays come with the varnish: under its target, so they show and hide with it.
    TappableItems* trays = k.revealTarget("SalmonPlateTap", "emoji:🗂️", "TRAY", tapSpot(kStationB, 0),
                                          Action::showSingleItems, s.SalmonDishes);
    trays->object().setParent(&salmon->object());
    s.SalmonMeatTap->setActive(false);

    s.Cheese = k.ingredient("Cheese", toppingSpot(0));
    s.Lemon = k.ingredient("Lemon", toppingSpot(1));
    s.Herbs = k.ingredient("Herbs", toppingSpot(2));
    s.Mayo = k.ingredient("Mayo", toppingSpot(3));
    s.Chilli = k.ingredient("Chilli", toppingSpot(4));

    s.SmallSoup = k.readyMade("SmallSoup", "SoupDish", readyRow(), kSlotGap, 3, 0, false);
    s.SoupTap = &k.machine("SoupTap", "emoji:🧴", "LOTION", readyTap(), 6.0f, FoodOption::ShowAllChildren,
                           Action::processAllItems, s.SmallSoup)
                     ->object();
    s.SoupTap->setActive(false);
}
