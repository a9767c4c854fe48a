/*
 * Compares stored progress with the achievement goals and shows the sign while a state of 1
 * exists. Each check pairs an achievement number with a goal and goes through a helper to reach,
 * the one place here that writes a state. This class raises states to 1, and claiming on the
 * achievements screen raises them to 2. onEnable has to run before the checks, because the level
 * goals use the shop and level it copies.
 */
#include "game/meta/AchievementWarning.h"

#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/data/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

namespace {
eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}
}  // namespace

void AchievementWarning::onEnable() {
    instance = this;
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    currentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant();
}

void AchievementWarning::onDestroy() {
    // Clears the shared reference only while it still points here, so another object that has
    // since registered itself is not dropped.
    if (instance.get() == this) instance = nullptr;
}

void AchievementWarning::start() {
    // Only switches the sign on; when nothing waits, it stays as the scene set it.
    if (checkForNewAchievements() && achievementWarning) achievementWarning->setActive(true);
}

int AchievementWarning::stateOf(int index) {
    return store().getInt(PreferenceKeys::achievement(index));
}

bool AchievementWarning::anyToClaim() {
    for (int i = 0; i < Count; ++i)
        if (stateOf(i) == 1) return true;
    return false;
}

bool AchievementWarning::checkForNewAchievements() {
    // Lives until the method returns, so goals raised in one pass are stored together. The final
    // anyToClaim runs while it is still open and depends on seeing the states just written.
    eng::StoreTransaction checking;
    firstLevelFinish();
    LevelTenFinish();
    LevelTwentyFinish();
    LevelThirtyFinish();
    hundredCustomerServedFinish();
    twoHundredCustomerServedFinish();
    threeHundredCustomerServedFinish();
    twoHundredDishesServedFinish();
    fourHundredDishesServedFinish();
    sixHundredDishesServedFinish();
    unlockAllRestaurants();
    getFiveHundredCoins();
    getThreeThousandCoins();
    getSixThousandCoins();
    getTwentyGems();
    getFiftyGems();
    getOneHundredGems();
    fullyUpgradeRestOneInterior();
    fullyUpgradeRestTwoInterior();
    fullyUpgradeRestThreeInterior();
    fullyUpgradeRestOneKitchen();
    fullyUpgradeRestTwoKitchen();
    fullyUpgradeRestThreeKitchen();
    return anyToClaim();
}

void AchievementWarning::hideWarningSign() {
    if (achievementWarning) achievementWarning->setActive(false);
}

void AchievementWarning::refresh() {
    // Works from the stored states without running the checks again, and unlike start it can also
    // switch the sign off.
    if (achievementWarning) achievementWarning->setActive(anyToClaim());
}

void AchievementWarning::reach(int index, bool condition) {
    // Only a change is written: a reached goal stays 1 and a claimed one 2.
    const int state = stateOf(index);
    // A goal that no longer holds writes nothing, so a state never moves backwards here.
    if (condition && state != 1 && state != 2) store().setInt(PreferenceKeys::achievement(index), 1);
}

void AchievementWarning::levelReached(int index, int level) {
    // Level goals are judged only while shop 1 is the current one: at its level 12 the goals for 1
    // and 10 are met and 20 is not, while level 12 of shop 2 meets none.
    reach(index, currentRestaurant == 1 && currentRestaurantLevel >= level);
}

// The totals of the first shop only.
void AchievementWarning::shopTotal(int index, const char* suffix, int threshold) {
    reach(index, store().getInt(PreferenceKeys::restaurantValue(1, suffix)) >= threshold);
}

// Done means exactly the maximum number of purchases, not at least that many, so the table must
// match what can really be bought. Shops count from 1 and the table from 0: shop 3 reads entry 2.
// A shop below 1 would index outside the table.
void AchievementWarning::interiorDone(int index, int shop) {
    reach(index, store().getInt(PreferenceKeys::interiorPurchases(shop)) ==
                     GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES[static_cast<size_t>(shop - 1)]);
}

// Follows the same exact match and the same shift by one as interiorDone, with the kitchen counts
// and table.
void AchievementWarning::kitchenDone(int index, int shop) {
    reach(index, store().getInt(PreferenceKeys::kitchenPurchases(shop)) ==
                     GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES[static_cast<size_t>(shop - 1)]);
}

// The first argument in this and the following checks is the achievement's number. It selects the
// stored state here and the reward on the achievements screen, so renumbering a check would attach
// it to another goal's state and pay.
void AchievementWarning::firstLevelFinish() {
    levelReached(0, 1);
}
void AchievementWarning::LevelTenFinish() {
    levelReached(1, 10);
}
void AchievementWarning::LevelTwentyFinish() {
    levelReached(2, 20);
}
void AchievementWarning::LevelThirtyFinish() {
    levelReached(3, 30);
}
// Goals of one kind share a single stored total and differ only in threshold: 250 customers meet
// numbers 4 and 5 and leave 6 open.
void AchievementWarning::hundredCustomerServedFinish() {
    shopTotal(4, "_totalCustomers", 100);
}
void AchievementWarning::twoHundredCustomerServedFinish() {
    shopTotal(5, "_totalCustomers", 200);
}
void AchievementWarning::threeHundredCustomerServedFinish() {
    shopTotal(6, "_totalCustomers", 300);
}
void AchievementWarning::twoHundredDishesServedFinish() {
    shopTotal(7, "_totalDishes", 200);
}
void AchievementWarning::fourHundredDishesServedFinish() {
    shopTotal(8, "_totalDishes", 400);
}
void AchievementWarning::sixHundredDishesServedFinish() {
    shopTotal(9, "_totalDishes", 600);
}
// Uses the number of unlocked restaurants, not a stored shop total, so it does not depend on the
// current shop.
void AchievementWarning::unlockAllRestaurants() {
    reach(10, GlobalFunctions::getUnlockedRestaurant() >= 4);
}
void AchievementWarning::getFiveHundredCoins() {
    shopTotal(11, "_totalCoins", 500);
}
void AchievementWarning::getThreeThousandCoins() {
    shopTotal(12, "_totalCoins", 3000);
}
void AchievementWarning::getSixThousandCoins() {
    shopTotal(13, "_totalCoins", 6000);
}
void AchievementWarning::getTwentyGems() {
    shopTotal(14, "_totalGems", 20);
}
void AchievementWarning::getFiftyGems() {
    shopTotal(15, "_totalGems", 50);
}
void AchievementWarning::getOneHundredGems() {
    shopTotal(16, "_totalGems", 100);
}
// The second argument is the shop, counted from 1, for these three interior checks and the three
// kitchen checks after them.
void AchievementWarning::fullyUpgradeRestOneInterior() {
    interiorDone(17, 1);
}
void AchievementWarning::fullyUpgradeRestTwoInterior() {
    interiorDone(18, 2);
}
void AchievementWarning::fullyUpgradeRestThreeInterior() {
    interiorDone(19, 3);
}
void AchievementWarning::fullyUpgradeRestOneKitchen() {
    kitchenDone(20, 1);
}
void AchievementWarning::fullyUpgradeRestTwoKitchen() {
    kitchenDone(21, 2);
}
void AchievementWarning::fullyUpgradeRestThreeKitchen() {
    kitchenDone(22, 3);
}
