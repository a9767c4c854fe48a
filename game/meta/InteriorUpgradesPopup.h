#pragma once
// The decor upgrade popup of the room: the shop's overall decor progress (a bar and its percentage), the
// four effect bars (prices, cooking speed, tips, patience) growing to the shop's levels, and the offer of
// the tapped item's next level. A purchase closes it, so the next tap builds it afresh.
//
// Under "Card/UpgradeArea", "Restaurant" r holds one child per decor item with the panels "level0" to
// "level3"; panel L carries the offer (InteriorUpgradesPopupItem) of level L + 1, panel 3 the finished
// item.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class InteriorUpgradesPopup : public eng::Behaviour {
  public:
    static inline eng::Ref<InteriorUpgradesPopup> instance;

    // Growth per second of the progress bar and of the effect bars while below their targets.
    static constexpr float kProgressSpeed = 0.5f;
    static constexpr float kBarSpeed = 0.7f;

    std::string interiorType;
    eng::Ref<eng::SceneObject> UpgradeArea;
    int currentRestaurant = 1;
    eng::Ref<eng::Image> UpgradesLoaderTimer;
    eng::Ref<eng::Text> UpgradesLoaderPercentage;
    float UpgradePercentage = 0;
    float DishPricePercentage = 0;
    float CookingTimePercentage = 0;
    float TipsIncreasePercentage = 0;
    float ClientsWaitingPercentage = 0;
    eng::Ref<eng::Slider> BoostDishPriceSlider;      // aquarium
    eng::Ref<eng::Slider> BoostCookingTimeSlider;    // tables
    eng::Ref<eng::Slider> TipsIncreaseSlider;        // TV
    eng::Ref<eng::Slider> ClientsWaitingTimeSlider;  // plants
    int AquariumLvl = 0;
    int TablesLvl = 0;
    int TVLvl = 0;
    int PlantsLvl = 0;
    // Says why a purchase did not happen; hidden otherwise.
    eng::Ref<eng::Text> Notice;

    // Shows the item's panel at its stored level, and sets the progress and bar targets.
    void setInteriorType(std::string_view InteriorType);
    // Bound to the close button and the back key.
    void closePopup();

  protected:
    void awake() override;
    void update() override;
};
