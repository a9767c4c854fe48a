/*
 * Names for food types and bounds-checked lookups into a shop's dishes, their composition levels
 * and stages. A failed lookup gives null or an empty value; the pointers refer into the owner's
 * own lists.
 */
#include "game/data/Dish.h"

#include <array>

namespace {

// Each name's position is its enum value, in both directions, so the order must follow FoodType.
constexpr std::array<std::string_view, 5> kFoodTypeNames{"Food", "Drink", "CompletedFood", "RollingBandType",
                                                         "UnmovableComplete"};

}  // namespace

std::string_view foodTypeName(FoodType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kFoodTypeNames.size() ? kFoodTypeNames[index] : std::string_view{};
}

std::optional<FoodType> foodTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kFoodTypeNames.size(); ++i) {
        if (kFoodTypeNames[i] == name) return static_cast<FoodType>(i);
    }
    return std::nullopt;
}

const ItemStage* Levels::stage(int index) const {
    if (index < 0 || index >= static_cast<int>(FoodStages.size())) return nullptr;
    return &FoodStages[index];
}

// Levels count from 1, unlike stages: level(1) is LevelsNumber[0].
const Levels* Dish::level(int k) const {
    if (k < 1 || k > levelCount()) return nullptr;
    return &LevelsNumber[k - 1];
}

const Dish* Restaurant::findDish(std::string_view name, int minLevels) const {
    for (const Dish& d : dish) {
        // A dish of that name with too few levels is passed over, and a later namesake may still
        // match.
        if (d.DishName == name && d.levelCount() >= minLevels) return &d;
    }
    return nullptr;
}
