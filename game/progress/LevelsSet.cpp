/*
 * Keeps the selected shop and level and the progress stored for them. The record and counter
 * methods take no shop argument: they build their key from the stored selection at each call, so
 * the selection has to be written before they run. Setters that count add to the stored number
 * instead of replacing it, while a level record is replaced whole. The presence of a level's
 * record is also what opens the next level.
 */
#include "game/progress/LevelsSet.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameConstant.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredCounters.h"
#include "game/progress/StoredRange.h"

namespace {

using Keys = PreferenceKeys;

eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

std::string shopKey(const char* suffix) {
    return Keys::restaurantValue(LevelsSet::getCurrentRestaurant(), suffix);
}

}  // namespace

void LevelsSet::SetCurrentRestaurant() {
    if (!MapRestaurant) return;
    const int number = numberInName(MapRestaurant->name());
    // A name without digits gives 0; the earlier selection then stays as it was.
    if (number <= 0) {
        eng::log::warning("Shop object \"" + MapRestaurant->name() + "\" carries no shop number");
        return;
    }
    store().setInt(Keys::CurrentRestaurant, number);
}

int LevelsSet::getCurrentRestaurant() {
    return StoredRange::readOneWhenUnset(Keys::CurrentRestaurant, GameConstant::RestaurantsNumber);
}
int LevelsSet::getCurrentLevelRestaurant() {
    const int shop = getCurrentRestaurant();
    // The shop is read as at least 1, so the index starts at 0: shop 3 takes its level limit from
    // entry 2.
    return StoredRange::readOneWhenUnset(Keys::CurrentRestaurantLevel,
                                         GameConstant::RESTAURANT_MAX_LEVELS[shop - 1]);
}
void LevelsSet::SetCurrentRestaurantLevel(int CurrentLevel) {
    // Stored as given; the range is applied when getCurrentLevelRestaurant reads it back.
    store().setInt(Keys::CurrentRestaurantLevel, CurrentLevel);
}

std::vector<int32_t> LevelsSet::getCurrentLevelRestaurantArray() {
    return IntArrayPrefs::getIntArray(Keys::levelRecord(getCurrentRestaurant(), getCurrentLevelRestaurant()));
}

void LevelsSet::storeCurrentLevelRecord(const std::vector<int32_t>& record) {
    // The key is taken from the selection at this moment, so changing shop or level before this
    // call files the record under the new one.
    IntArrayPrefs::setIntArray(Keys::levelRecord(getCurrentRestaurant(), getCurrentLevelRestaurant()),
                               record);
}

void LevelsSet::setCurrentLevelRestaurantArray() {
    // Values are told apart only by position, so a reordering would make saved records read
    // wrongly.
    storeCurrentLevelRecord({1, GameSetting::Current_Stars, GameSetting::Current_Coins,
                             GameSetting::Current_XP, GameSetting::Current_Gems, GameSetting::customersServed,
                             GameSetting::dishesServed});
}

void LevelsSet::loadLevelGameplayInfo() {
    GameLevelsDB::loadLevelGameplayInfo(getCurrentRestaurant(), getCurrentLevelRestaurant());
}

void LevelsSet::setStarsNbrLevels(int NbrStars) {
    // Adds one level to the count on every call; a replay goes through moveStarsNbrLevels so that
    // its level is not counted twice.
    StoredCounters::add(Keys::restaurantStars(getCurrentRestaurant(), NbrStars), 1);
}
void LevelsSet::moveStarsNbrLevels(int fromStars, int toStars) {
    // Without this return, a level whose old count is stored as 0 would skip the removal below and
    // still be added.
    if (fromStars == toStars) return;
    // Never below zero, even for a level recorded before the counts were kept this way.
    const std::string from = Keys::restaurantStars(getCurrentRestaurant(), fromStars);
    // With four levels at 1 star and two at 3 stars, a move from 1 to 3 leaves three at each.
    if (store().getInt(from) > 0) StoredCounters::add(from, -1);
    setStarsNbrLevels(toStars);
}

int LevelsSet::getStarsNbrLevels(int NbrStars) {
    return store().getInt(Keys::restaurantStars(getCurrentRestaurant(), NbrStars));
}
void LevelsSet::setNbrCompletedLevelsPerRestaurant() {
    StoredCounters::add(shopKey("_NbrLevelsCompleted"), 1);
}
int LevelsSet::getNbrCompletedLevelsPerRestaurant() {
    return StoredRange::count(shopKey("_NbrLevelsCompleted"));
}
void LevelsSet::setTotalDishesServed(int totalDishes) {
    StoredCounters::add(shopKey("_totalDishes"), totalDishes);
}
int LevelsSet::getTotalDishesServed() {
    return store().getInt(shopKey("_totalDishes"));
}
void LevelsSet::setTotalCustomersServed(int totalCustomers) {
    StoredCounters::add(shopKey("_totalCustomers"), totalCustomers);
}
int LevelsSet::getTotalCustomersServed() {
    return store().getInt(shopKey("_totalCustomers"));
}

bool LevelsSet::isRestaurantOpen(int restaurant) {
    return restaurant >= 1 && restaurant <= GlobalFunctions::getUnlockedRestaurant();
}

bool LevelsSet::isLevelPlayable(int restaurant, int level) {
    if (!isRestaurantOpen(restaurant) || level < 1) return false;
    // Level 1 has no predecessor; level 5 needs the record key of level 4. The record's content is
    // not looked at.
    return level == 1 || store().hasKey(Keys::levelRecord(restaurant, level - 1));
}

int LevelsSet::numberInName(std::string_view name) {
    // std::isdigit is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    auto first = std::find_if(name.begin(), name.end(), isDigit);
    int64_t number = 0;
    for (auto it = first; it != name.end() && isDigit(*it); ++it) {
        // Capping after each digit keeps the next number * 10 + 9 far inside 64 bits, however long
        // the run. "Shop12b7" gives 12, as the loop ends at the first non-digit.
        number = std::min<int64_t>(number * 10 + (*it - '0'), std::numeric_limits<int32_t>::max());
    }
    return static_cast<int>(number);
}
