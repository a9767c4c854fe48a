// ACCESSORIES SHOP: handbags (the squared-waffle line) and top hats (the round-waffle line) made at the
// presses and trimmed with roses, daisies, feathers, tags, sapphires and bows; the glasses display;
// gloves, umbrellas and fans on the belt.
#include "content/scenes/KitchenBuilder.h"
#include "content/scenes/KitchenLayout.h"

using Action = TappableItems::TapAction;
using namespace kitchenLayout;

// Both lines follow the same order: plates and pans fill their lists first, then the targets copy
// them. The bag targets stay visible from the start, while the two hat targets are hidden after
// their fields are set.
void buildKitchen4(eng::SceneObject* canvas) {
    KitchenBuilder k(canvas, 4);
    DishesStates& s = k.states();
    k.counter("BagCounter", kStationA, kStationSize, "HANDBAGS");
    k.counter("HatCounter", kStationB, kStationSize, "HATS");
    k.counter("TrimCounter", kToppings, kToppingsSize, "TRIMMINGS");
    k.counter("GlassesCounter", kReady, kReadySize, "GLASSES");

    s.RollingBandItems3 = k.belt(kBelt, {"Gloves", "Umbrella", "Fan"});

    // The object names and the food id differ: the plates are called RectangledWafflesDish1 to 3,
    // while the catalogue is searched for SquaredWafflesDish. Renaming one does not rename the
    // other.
    k.plates("RectangledWafflesDish", "SquaredWafflesDish", plateRow(kStationA), kSlotGap, 3,
             s.RectangledWafflesDishes, s.RectangledWafflesDishLockers);
    k.pans("RectangledWafflesPan", "SquaredWaffle", "", panRow(kStationA), kSlotGap, 3, 5.0f,
           s.RectangledWafflesPans, s.RectangledWafflesPanLockers);
    k.revealTarget("RectangledDishesTap", "emoji:🛍️", "BAG", tapSpot(kStationA, 0),
                   Action::showSingleItems, s.RectangledWafflesDishes);
    k.revealTarget("RectangledWafflesTap", "emoji:🧶", "LEATHER", tapSpot(kStationA, 1), Action::showItems,
                   s.RectangledWafflesPans);

    k.plates("RoundWafflesDish", "RoundWafflesDish", plateRow(kStationB), kSlotGap, 3, s.RoundWafflesDishes,
             s.RoundWafflesDishLockers);
    k.pans("RoundWafflesPan", "RoundWaffle", "", panRow(kStationB), kSlotGap, 3, 6.0f, s.RoundWafflesPans,
           s.RoundWafflesPanLockers);
    s.RoundDishesTap = &k.revealTarget("RoundDishesTap", "emoji:📦", "HATBOX", tapSpot(kStationB, 0),
                                       Action::showSingleItems, s.RoundWafflesDishes)
                            ->object();
    s.RoundWafflesTap = &k.revealTarget("RoundWafflesTap", "emoji:🧵", "FELT", tapSpot(kStationB, 1),
                                        Action::showItems, s.RoundWafflesPans)
                             ->object();
    // Both targets are hidden through their fields, so these calls must follow the assignments
    // above.
    s.RoundDishesTap->setActive(false);
    s.RoundWafflesTap->setActive(false);

    s.Strawberry = k.ingredient("Strawberry", toppingSpot(0));
    s.Honey = k.ingredient("Honey", toppingSpot(1));
    // The field is Cream, but the object and its KitchenObject lookup use WhipCream.
    s.Cream = k.ingredient("WhipCream", toppingSpot(2));
    s.TubeCream = k.ingredient("TubeCream", toppingSpot(3));
    s.Blueberry = k.ingredient("Blueberry", toppingSpot(4));
    s.Raspberry = k.ingredient("Raspberry", toppingSpot(5));

    // The glasses display stays on the counter; a served pair is a copy of it.
    auto display = k.readyMade("Accessories", "Accessory", {-6.45f, -3.62f}, 0, 1, 2.0f, false);
    // readyMade numbers its plates, so the one display comes out as Accessories1 and gets its
    // plain name here. front() relies on the count of 1 passed above.
    display.front()->setName("Accessories");
    // The field takes the one object, not the list.
    s.Accessories = display.front();
}
