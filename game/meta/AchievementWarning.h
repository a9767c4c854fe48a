#pragma once
// The achievement indicator on the map: when the map starts it runs the 23 checks, raising every
// goal reached since to "reached" (1), and shows its sign while anything waits to be claimed. A
// claimed goal (2) is never touched again.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/contract/RewardPaths.h"

class AchievementWarning : public eng::Behaviour {
  public:
    static constexpr int Count = RewardPaths::AchievementCount;
    static inline eng::Ref<AchievementWarning> instance;

    eng::Ref<eng::SceneObject> achievementWarning;
    int currentRestaurant = 1;
    int currentRestaurantLevel = 1;

    // Runs every check in order; true when any achievement is reached and not yet claimed.
    bool checkForNewAchievements();
    // Bound to the achievements button.
    void hideWarningSign();
    // Shows the sign exactly when something is still to be claimed (after the screen closes).
    void refresh();

    // The checks, by achievement number; each stores 1 when its goal holds and it is not claimed.
    void firstLevelFinish();
    void LevelTenFinish();
    void LevelTwentyFinish();
    void LevelThirtyFinish();
    void hundredCustomerServedFinish();
    void twoHundredCustomerServedFinish();
    void threeHundredCustomerServedFinish();
    void twoHundredDishesServedFinish();
    void fourHundredDishesServedFinish();
    void sixHundredDishesServedFinish();
    void unlockAllRestaurants();
    void getFiveHundredCoins();
    void getThreeThousandCoins();
    void getSixThousandCoins();
    void getTwentyGems();
    void getFiftyGems();
    void getOneHundredGems();
    void fullyUpgradeRestOneInterior();
    void fullyUpgradeRestTwoInterior();
    void fullyUpgradeRestThreeInterior();
    void fullyUpgradeRestOneKitchen();
    void fullyUpgradeRestTwoKitchen();
    void fullyUpgradeRestThreeKitchen();

    // 1 reached, 2 claimed, 0 open.
    static int stateOf(int index);
    static bool anyToClaim();

  protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;

  private:
    void reach(int index, bool condition);
    void levelReached(int index, int level);
    void shopTotal(int index, const char* suffix, int threshold);
    void interiorDone(int index, int shop);
    void kitchenDone(int index, int shop);
};
