#pragma once
// Object names and paths that the rules look up inside what the builders make. Builders create the
// objects under these names and the rules find them by the same constants, so a rename on one side is
// a rename on both; `--check-content` builds every scene and template and proves each path resolves.

#include <string>

namespace names {

// The counters that coin, gem and experience sparks fly to, in the map's and the shops' top bars.
inline constexpr const char* CoinsContainer = "CoinsContainer";
inline constexpr const char* CoinsImg = "CoinsImg";
inline constexpr const char* XPContainer = "XPContainer";
inline constexpr const char* XpImg = "XpImg";
inline constexpr const char* GemsContainer = "GemsContainer";
inline constexpr const char* GemsImg = "GemsImg";
inline std::string coinsImgPath() {
    return std::string(CoinsContainer) + "/" + CoinsImg;
}
inline std::string xpImgPath() {
    return std::string(XPContainer) + "/" + XpImg;
}
inline std::string gemsImgPath() {
    return std::string(GemsContainer) + "/" + GemsImg;
}

// A customer's order bubble: groups "Food1".."Food3", each with its dish slots "Dish1"...
inline std::string orderGroup(int group) {
    return "Food" + std::to_string(group);
}
inline std::string orderDish(int index) {
    return "Dish" + std::to_string(index);
}
inline std::string orderDishPath(int group, int index) {
    return orderGroup(group) + "/" + orderDish(index);
}

// A cooking item's clock (its cooking and burn countdown), and the no-burn booster's marker on a pan.
inline constexpr const char* Clock = "Clock";
inline constexpr const char* NoBurnMarker = "noBurn";

// The combo display of a shop's top bar.
inline constexpr const char* ComboCount = "ComboCount";
inline constexpr const char* ComboRing = "timerFull";
inline constexpr const char* ComboStars = "StarParticles";
inline constexpr const char* ComboGold = "ComboGold";  // the completed combo's bonus, shown for a moment

// A customer's reaction above the head, and the tip shown with it.
inline constexpr const char* Reaction = "Reaction";
inline constexpr const char* GoldBonus = "GoldBonus";
inline constexpr const char* GoldBonusCoins = "Coins";
inline constexpr const char* GoldBonusPath = "GoldBonus/Coins";

// The kitchen's plates, in two halves.
inline constexpr const char* DishesContainer = "DishesContainer";
inline constexpr const char* DishesRight = "DishesRight";
inline constexpr const char* DishesLeft = "DishesLeft";
inline constexpr const char* DishesRightPath = "DishesContainer/DishesRight";
inline constexpr const char* DishesLeftPath = "DishesContainer/DishesLeft";

// The loading screen.
inline constexpr const char* LoadingText = "LoadingText";
inline constexpr const char* LoadingSlider = "Slider";

// A level button's lock, a pre-play statistic row's number and bar.
inline constexpr const char* LevelLocker = "levelLocker";
inline constexpr const char* RowNumber = "LvlNumber";
inline constexpr const char* RowFill = "Fill";

// The level-up reward rows, and the price on the continue offer's buy-time button.
inline constexpr const char* RewardCoins = "Coins";
inline constexpr const char* RewardCoinsValue = "CoinsValue";
inline constexpr const char* RewardCoinsPath = "Coins/CoinsValue";
inline constexpr const char* RewardGems = "Gems";
inline constexpr const char* RewardGemsValue = "GemsValue";
inline constexpr const char* RewardGemsPath = "Gems/GemsValue";
inline constexpr const char* CustomerCostGems = "CustomerCostGems";

}  // namespace names
