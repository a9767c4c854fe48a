#include "game/data/FoodStages.h"

std::string FoodStages::restaurantName(int restaurant) {
    return "Restaurant" + std::to_string(restaurant);
}

const Restaurant* FoodStages::restaurantAt(int restaurant) const {
    if (restaurant < 1 || restaurant > static_cast<int>(Restaurants.size())) return nullptr;
    return &Restaurants[restaurant - 1];
}

const Restaurant* FoodStages::restaurantNamed(std::string_view name) const {
    for (const Restaurant& r : Restaurants) {
        if (r.RestaurantName == name) return &r;
    }
    return nullptr;
}
