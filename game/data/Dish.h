#pragma once
// Records of the dish catalogue: a shop's dish types, their composition levels with prices, and the
// stages (finished combinations) of each level. Plates, orders and bubbles keep references to these
// records and serving compares them by identity, so they are never copied once handed out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FoodType : int {
    Food = 0,
    Drink = 1,
    CompletedFood = 2,
    RollingBandType = 3,
    UnmovableComplete = 4,
};

// "Food", "Drink", ... as the catalogue files spell them.
std::string_view foodTypeName(FoodType type);
std::optional<FoodType> foodTypeFromName(std::string_view name);

struct ItemStage {
    std::string comboName;   // newest ingredient first, no separator
    std::string stageImage;  // sprite path; stages sharing a sprite are interchangeable when serving
};

struct Levels {
    int levelNumber = 0;  // composition steps; position in LevelsNumber + 1
    int levelCoins = 0;   // price of a dish of this level in an order
    std::vector<ItemStage> FoodStages;

    // Stage `index` (from 0), or none.
    const ItemStage* stage(int index) const;
};

struct Dish {
    std::string DishName;
    FoodType foodType = FoodType::Food;
    std::vector<Levels> LevelsNumber;  // entry k - 1 is composition level k

    // Composition level k (from 1), or none.
    const Levels* level(int k) const;
    int levelCount() const { return static_cast<int>(LevelsNumber.size()); }
};

struct Restaurant {
    std::string RestaurantName;  // "Restaurant" + shop number
    std::vector<Dish> dish;

    // The first dish named `name` that has at least `minLevels` composition levels, or none.
    const Dish* findDish(std::string_view name, int minLevels = 1) const;
};
