#pragma once
// The kitchen upgrade screen, a popup over the map: the current shop's kitchen items (its belt, soup
// station, plates and pans) with their levels, and the next step of the chosen item for coins and gems
// from the kitchen upgrade catalogue. An item's level (1 to 3) is how many units of it the kitchen puts
// into play. Closing the screen leads on to the pre-play popup, unless one is open or a tutorial runs.
//
// The screen's objects: "BG/Items/Restaurant" r holds shop r's item pictures, each with the markers
// "level1" to "level3"; "BG/UpgradeArea/Restaurant" r holds one detail object per item, named like its
// picture, with the level panels "level1" to "level3" (panel j sells the step to level j).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class KitchenUpgrades : public eng::Behaviour {
  public:
    static inline eng::Ref<KitchenUpgrades> instance;

    // Entry r - 1: shop r's group of item pictures (left) and of detail objects (right).
    std::vector<eng::Ref<eng::SceneObject>> RestaurantUpgrades;
    std::vector<eng::Ref<eng::SceneObject>> RestaurantUpgradesRight;
    int CurrentRestaurant = 1;
    // Says why a purchase did not happen; hidden otherwise.
    eng::Ref<eng::Text> Notice;
    // The wallet on the screen, so a purchase shows what it cost (optional).
    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtGems;

    // Every panel text and marker from the stored levels.
    void showRestaurantUpgrades();
    // Bound to each item picture: shows that item's detail object at its next step.
    void showRestaurantUpgrade(eng::SceneObject* itemPicture);
    // Bound to the buy button of each level panel.
    void Upgrade(eng::SceneObject* levelPanel);
    // After a purchase: the detail view moves on to the next panel, or says the item is complete.
    void hideUpgradeLevel(eng::SceneObject* levelPanel);
    // Bound to the close button and the back key.
    void closeKitchenPopup();

    // The item's stored level as last read (`<Item>UpgradeLvl`), 0 for an unknown item.
    int UpgradeLvl(std::string_view item) const;
    // The shown shop's picture and detail object of an item, or none.
    eng::SceneObject* itemPicture(std::string_view item) const;
    eng::SceneObject* itemDetail(std::string_view item) const;
    // The item whose detail object is shown.
    const std::string& selectedItem() const { return selected_; }

  protected:
    // Registered from the moment it exists, so whoever would open a second screen in the same frame (the
    // map's flag, a tutorial step) sees this one.
    void awake() override { instance = this; }
    void start() override;

  private:
    void showWallet();
    void say(const std::string& text, eng::SceneObject* button);

    std::map<std::string, int, std::less<>> levels_;
    std::string selected_;
};
