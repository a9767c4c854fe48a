#pragma once
// The pre-play popup of a shop on the map: the shop's name, how far the player has come there
// (levels, stars, kitchen and interior upgrade progress, the four decor effects, totals) and the way
// on: play, upgrade the kitchen or the interior, or unlock a closed shop. It reads the stored selection
// when it starts, so the map's shop button stores the selection before opening it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PrePlayPopup : public eng::Behaviour {
  public:
    static inline eng::Ref<PrePlayPopup> instance;

    // Growth per second of the rings and sliders while below their targets.
    static constexpr float kUpgradeRingSpeed = 0.5f;
    static constexpr float kLevelsRingSpeed = 0.55f;
    static constexpr float kSliderSpeed = 0.7f;

    int CurrentRestaurant = 1;
    int CurrentRestaurantLevel = 1;

    eng::Ref<eng::Text> preplayShopTitle;
    // The shop's sign next to the title: sprite "Images/shop" + r.
    eng::Ref<eng::Image> shopPicture;

    eng::Ref<eng::Image> KitchenUpgradesLoaderTimer;
    eng::Ref<eng::Image> RestaurantLoaderTimer;
    eng::Ref<eng::Image> interiorUpgradesLoaderTimer;
    eng::Ref<eng::Text> KitchenUpgradesLoaderPercentage;
    eng::Ref<eng::Text> RestaurantLoaderPercentage;
    eng::Ref<eng::Text> interiorUpgradesLoaderPercentage;
    float kitchenUpgradePercentage = 0;
    float RestaurantLevelsPercentage = 0;
    float interiorUpgradePercentage = 0;

    eng::Ref<eng::Slider> BoostDishPriceSlider;
    eng::Ref<eng::Slider> BoostCookingTimeSlider;
    eng::Ref<eng::Slider> TipsIncreaseSlider;
    eng::Ref<eng::Slider> ClientsWaitingTimeSlider;
    float DishPricePercentage = 0;
    float CookingTimePercentage = 0;
    float TipsIncreasePercentage = 0;
    float ClientsWaitingPercentage = 0;
    int AquariumLvl = 0;
    int TablesLvl = 0;
    int TVLvl = 0;
    int PlantsLvl = 0;

    // Statistic rows, each with a text child "LvlNumber" and an image child "Fill".
    eng::Ref<eng::SceneObject> nbrCompletedLevels;
    eng::Ref<eng::SceneObject> nbr3StarsLevels;
    eng::Ref<eng::SceneObject> nbr2StarsLevels;
    eng::Ref<eng::SceneObject> nbr1StarsLevels;

    eng::Ref<eng::Text> totalCustomerServed;
    eng::Ref<eng::Text> totalDishServed;
    eng::Ref<eng::Text> totalCoins;
    eng::Ref<eng::Text> totalGems;

    eng::Ref<eng::SceneObject> PlayBtn;
    eng::Ref<eng::SceneObject> UnlockBtn;
    eng::Ref<eng::SceneObject> UnlockPreviousRestTxt;
    eng::Ref<eng::SceneObject> UnlockPreviousRestLevels;
    eng::Ref<eng::SceneObject> upgradeKitchenBtn;
    eng::Ref<eng::SceneObject> upgradeInteriorBtn;
    eng::Ref<eng::SceneObject> upgradeKitchenBtnShine;
    eng::Ref<eng::SceneObject> upgradeInteriorBtnShine;

    void setPopupTitle();
    void setKitchenUpgradesPercentage();
    void setRestaurantLevelsPercentage();
    void setInteriorPercentage();
    void getCurrentInteriorLevels();
    void setBoostUpgradesPercentage();
    void setLevelStatistics();
    void showTotalCoinsAndGems();
    void showServedInfo();
    // Play and the upgrades for an open shop; the unlock offer (next shop) or a note (later shops)
    // for a closed one. The unlock offer calls it again after a purchase.
    void showButtons();
    void reloadCurrentRestaurantLvls();

    // Bound to the popup's buttons.
    void loadInteriorUpgradeScene();
    void ClosePreplay();

    // "0%" for nothing done, else the whole percent cut toward zero: 7 of 12 gives "58%".
    static std::string percentageText(int count, int maximum);

  protected:
    void start() override;
    void update() override;

  private:
    // Sets a ring's target from count / maximum and writes its text.
    static float ringTarget(int count, int maximum, const eng::Ref<eng::Text>& label);
    static void grow(eng::Image* ring, float target, float step);
    static void grow(eng::Slider* slider, float target, float step);
    void showRow(const eng::Ref<eng::SceneObject>& row, int count) const;
};
