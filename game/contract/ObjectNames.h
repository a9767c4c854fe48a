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
inline std::string coinsImgPath() { return std::string(CoinsContainer) + "/" + CoinsImg; }
inline std::string xpImgPath() { return std::string(XPContainer) + "/" + XpImg; }
inline std::string gemsImgPath() { return std::string(GemsContainer) + "/" + GemsImg; }

// A customer's order bubble: groups "Food1".."Food3", each with its dish slots "Dish1"...
inline std::string orderGroup(int group) { return "Food" + std::to_string(group); }
inline std::string orderDish(int index) { return "Dish" + std::to_string(index); }
inline std::string orderDishPath(int group, int index) { return orderGroup(group) + "/" + orderDish(index); }

}  // namespace names
