#pragma once
// One shop's dish catalogue file (data/dishes/restaurant<N>.json): a Restaurant record with its dish
// types, levels and stages. Checks the shape the order, plate and serving rules rely on.

#include <string>

#include "game/data/Dish.h"
#include "game/data/JsonCursor.h"

struct DishCatalogueFile {
    // "data/dishes/restaurant1.json" for shop 1.
    static std::string path(int restaurant);

    static Restaurant read(const JsonCursor& root, int restaurant);
};
