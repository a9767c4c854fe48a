#pragma once
// What a station's clock does when the cooking phase ends (chosen per station in the scene).

enum class FoodOption : int {
    CookedFood = 0,        // the item stays on the pan and the burn countdown starts
    Drinks = 1,            // the clock hides; the item stays ready and never burns
    FoodWithChildren = 2,  // the station's parent reveals one more item
    ShowAllChildren = 3,   // the station's parent reveals all its unlocked items
};
