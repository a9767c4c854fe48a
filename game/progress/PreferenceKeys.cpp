#include "game/progress/PreferenceKeys.h"

std::string PreferenceKeys::levelRecord(int restaurant, int level) {
    return "Restaurant" + std::to_string(restaurant) + "_level_" + std::to_string(level);
}

std::string PreferenceKeys::restaurantValue(int restaurant, const char* suffix) {
    return "Restaurant" + std::to_string(restaurant) + suffix;
}

std::string PreferenceKeys::restaurantStars(int restaurant, int stars) {
    return "Restaurant" + std::to_string(restaurant) + "_Stars_" + std::to_string(stars);
}

std::string PreferenceKeys::inGameCoins(int level, int restaurant) {
    return "GameCoinsLevel_" + std::to_string(level) + "_restaurant_" + std::to_string(restaurant);
}

std::string PreferenceKeys::decorKey(InteriorType item, int restaurant) {
    return std::string(interiorTypeName(item)) + "_" + std::to_string(restaurant);
}
