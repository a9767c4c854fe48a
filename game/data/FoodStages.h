#pragma once
// The dish catalogue of the four shops. Orders reach a shop by position (Restaurants[r - 1]); plate
// operations reach it by name ("Restaurant" + r); both must agree, which the loader checks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentHolder.h"
#include "game/data/Dish.h"

// A composition step the catalogue allows: the dish, the level it reaches and its stage, and what the
// plate records in its history for it.
struct StageMatch {
    const Dish* dish = nullptr;
    const Levels* level = nullptr;
    const ItemStage* stage = nullptr;
    std::string historyEntry;
};

class FoodStages : public ContentHolder<FoodStages> {
  public:
    std::vector<Restaurant> Restaurants;  // entry r - 1 is shop r

    // "Restaurant" followed by the shop number.
    static std::string restaurantName(int restaurant);

    // Shop `restaurant` (from 1) by position, or none.
    const Restaurant* restaurantAt(int restaurant) const;
    // The first shop whose RestaurantName is `name`, or none.
    const Restaurant* restaurantNamed(std::string_view name) const;

    // The two plate rules; the plate applies what they find (see TappableDish). Both read the current
    // shop's dishes.
    // May the item `itemName` (an ingredient or cooked item) go onto a plate of dish `foodID` whose steps
    // so far are `history` (never empty) and which stands at `plateLevel`? The first allowed stage.
    std::optional<StageMatch> nextStage(std::string_view itemName, std::string_view foodID,
                                        const std::vector<std::string>& history, int plateLevel) const;
    // Every stage named like a ready-made plate's foodID, in catalogue order; the plate takes each in turn.
    std::vector<StageMatch> singleDishStages(std::string_view foodID) const;
};
