#pragma once
// The tags the rules look objects up by; the builders set them with the same constants.

struct Tags {
    static constexpr const char* Canvas = "Canvas";                          // the UI root of every scene
    static constexpr const char* Player = "Player";                          // every customer
    static constexpr const char* CookedItem = "CookedItem";                  // items that cook on a station
    static constexpr const char* Coins = "Coins";                            // coin piles left on the counter
    static constexpr const char* RestaurantBG = "RestaurantBG";              // the decor room's decor
    static constexpr const char* RestaurantBGinGame = "RestaurantBGinGame";  // the decor behind a level
};
