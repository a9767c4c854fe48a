#pragma once
// The decor controller, one per scene. In the decor room ("InteriorUpgrade") it shows the current shop's
// four decor items at their stored levels with their level bullets, opens the upgrade popup for a
// tapped item and leads back to the map; in a shop scene it shows the decor the player owns behind the
// level (`showCurrentUpgrades`).
//
// Under either decor object, "Restaurant" r holds one child per item ("Aquarium", "Tables", "TV",
// "Plants"), each with the pictures "level0" to "level3"; in the room an item also has the bullets
// "LevelBullets/Bullet1" to "Bullet3" (each with a child "full") and the particles "InteriorParticles".

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/InteriorUpgrade.h"

class InteriorUpgrades : public eng::Behaviour {
  public:
    static inline eng::Ref<InteriorUpgrades> instance;

    eng::Ref<eng::SceneObject> RestaurantBGinGame;  // found by the tag "RestaurantBGinGame"
    eng::Ref<eng::SceneObject> RestaurantBG;        // found by the tag "RestaurantBG"
    std::string InteriorUpgradePopup;               // the upgrade popup's template path
    int AquariumLvl = 0;
    int TablesLvl = 0;
    int TVLvl = 0;
    int PlantsLvl = 0;
    std::string currentSceneName;
    int currentRestaurant = 1;
    // The room's wallet, so a purchase shows what it cost (optional).
    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtGems;

    // The four stored levels of the current shop.
    void getCurrentInteriorLevels();
    int level(InteriorType type) const;
    // The decor behind a level.
    void showCurrentUpgrades();
    // The room: every item at its stored level, with its bullets.
    void showInteriorUpgrades();
    // After a purchase: the room again, and the bought item's particles.
    void refreshInteriorUpgrades(std::string_view InteriorType);
    // Bound to the tap on each decor item of the room, with the item's name.
    void showPopup(std::string_view InteriorType);
    // Bound to the room's back button and the back key.
    void goBackToMap();

  protected:
    void onEnable() override;
    // The wallet again once the service object has written a fresh store's first-run purse.
    void start() override { showWallet(); }

  private:
    void showWallet();
    bool leaving_ = false;
};
