#pragma once
// Which shop levels are guided, and what their customers order while a step shows: the step each level's
// tutorial opens with, and the dish a customer is asked for at a given step (so the panels and the order
// always agree).

#include <optional>
#include <vector>

struct TutorialForcedDish {
    int level = 1;            // composition level of the dish
    const char* dish{};       // DishName in the shop's catalogue
    int stage = 0;            // stage index within that composition level
    bool smallOrder = false;  // the customer also asks for an item from the belt
};

namespace TutorialLevels {

// The first step of the tutorial of level `level` of shop `restaurant`; none for an unguided level.
std::optional<int> firstStep(int restaurant, int level);

// The dish a tutorial customer orders when it reaches its place while step `step` shows; none when
// the tutorial asks for nothing then.
std::optional<TutorialForcedDish> forcedOrder(int restaurant, int level, int step);

// Every dish a lesson orders, by shop: the catalogues must hold each one.
struct ShopDish {
    int restaurant;
    TutorialForcedDish dish;
};
std::vector<ShopDish> everyForcedDish();

}  // namespace TutorialLevels
