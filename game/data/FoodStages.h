#pragma once
// The dish catalogue of the four shops. Orders reach a shop by position (Restaurants[r - 1]); plate
// operations reach it by name ("Restaurant" + r); both must agree, which the loader checks.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentHolder.h"
#include "game/data/Dish.h"

class FoodStages : public ContentHolder<FoodStages> {
  public:
    std::vector<Restaurant> Restaurants;  // entry r - 1 is shop r

    // "Restaurant" followed by the shop number.
    static std::string restaurantName(int restaurant);

    // Shop `restaurant` (from 1) by position, or none.
    const Restaurant* restaurantAt(int restaurant) const;
    // The first shop whose RestaurantName is `name`, or none.
    const Restaurant* restaurantNamed(std::string_view name) const;
};
