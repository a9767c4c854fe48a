/*
 * Builds the text of the composed preference keys from shop, level, step and star numbers. The
 * same text is used to write and to find a value, so any change of wording here cuts saved games
 * off from what they hold.
 */
#include "game/progress/PreferenceKeys.h"

#include "game/contract/RewardPaths.h"

// Shop 2, level 13 gives "Restaurant2_level_13". StoredProgress recognises records by this exact
// pattern, so the two must change together.
std::string PreferenceKeys::levelRecord(int restaurant, int level) {
    return "Restaurant" + std::to_string(restaurant) + "_level_" + std::to_string(level);
}

// The suffix brings its own underscore: 2 and "_totalDishes" give "Restaurant2_totalDishes".
std::string PreferenceKeys::restaurantValue(int restaurant, const char* suffix) {
    return "Restaurant" + std::to_string(restaurant) + suffix;
}

std::string PreferenceKeys::restaurantStars(int restaurant, int stars) {
    return "Restaurant" + std::to_string(restaurant) + "_Stars_" + std::to_string(stars);
}

// Level comes first here, unlike in levelRecord: level 5 of shop 2 is
// "GameCoinsLevel_5_restaurant_2".
std::string PreferenceKeys::inGameCoins(int level, int restaurant) {
    return "GameCoinsLevel_" + std::to_string(level) + "_restaurant_" + std::to_string(restaurant);
}

std::string PreferenceKeys::tutorialLevelDone(int restaurant, int level) {
    return "TutRes" + std::to_string(restaurant) + "Level" + std::to_string(level);
}

// Extends the finished key, so "TutRes1Level2" and "TutRes1Level2startFromNext3" are separate
// values.
std::string PreferenceKeys::tutorialLevelResume(int restaurant, int level, int step) {
    return tutorialLevelDone(restaurant, level) + "startFromNext" + std::to_string(step);
}

std::string PreferenceKeys::tutorialMapResume(int step) {
    return "TutMap_startFromNext" + std::to_string(step);
}

std::string PreferenceKeys::tutorialInteriorResume(int step) {
    return "TutInteriorUpgrade_startFromNext" + std::to_string(step);
}

// The achievements screen names its rows by these keys, so both come from the contract.
std::string PreferenceKeys::achievement(int index) {
    return RewardPaths::achievementRow(index);
}

std::string PreferenceKeys::kitchenPurchases(int restaurant) {
    return "RESTAURANT_" + std::to_string(restaurant) + "_MAX_KITCHEN_UPGRADES";
}

std::string PreferenceKeys::interiorPurchases(int restaurant) {
    return "RESTAURANT_" + std::to_string(restaurant) + "_MAX_INTERIOR_UPGRADES";
}

std::string PreferenceKeys::decorKey(InteriorType item, int restaurant) {
    return std::string(interiorTypeName(item)) + "_" + std::to_string(restaurant);
}
