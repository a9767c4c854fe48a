#pragma once
// The dish catalogue of the four shops. Orders reach a shop by position (Restaurants[r - 1]); plate
// operations reach it by name ("Restaurant" + r); both must agree, which the loader checks.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentHolder.h"
#include "game/data/Dish.h"

namespace eng {
class SceneObject;
}

class FoodStages : public ContentHolder<FoodStages> {
  public:
    std::vector<Restaurant> Restaurants;  // entry r - 1 is shop r

    // "Restaurant" followed by the shop number.
    static std::string restaurantName(int restaurant);

    // Shop `restaurant` (from 1) by position, or none.
    const Restaurant* restaurantAt(int restaurant) const;
    // The first shop whose RestaurantName is `name`, or none.
    const Restaurant* restaurantNamed(std::string_view name) const;

    // The two plate operations. They change the plate, never the catalogue.
    // May `dishObject` (an ingredient or cooked item, by its name) go onto the plate `HoveredDish` as its
    // next composition step? When it may, the plate advances to the matched stage.
    bool updateDish(const eng::SceneObject& dishObject, eng::SceneObject& HoveredDish) const;
    // Binds a ready-made plate to the stage named like its foodID (the last such stage wins).
    void updateSingleDish(eng::SceneObject& dishObject) const;
};
