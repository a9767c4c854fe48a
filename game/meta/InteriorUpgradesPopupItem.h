#pragma once
// The offer of one decor item's next level, on a level panel of the decor popup: its price, the
// experience it grants and the effects it brings (only those above 0), and the purchase.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/InteriorUpgrade.h"

class InteriorUpgradesPopupItem : public eng::Behaviour {
  public:
    int currentRestaurant = 1;
    std::string currentLevelName;         // the item's stored key, e.g. "TV_2"
    int currentInteriorUpgradeLevel = 0;  // the level on offer: stored level + 1, at most 3
    // Price labels and effect labels: the number is the text of the object's first child.
    eng::Ref<eng::SceneObject> GemsText;
    eng::Ref<eng::SceneObject> CoinsText;
    eng::Ref<eng::Text> XpText;
    eng::Ref<eng::SceneObject> CoinsExtra;
    eng::Ref<eng::SceneObject> CookingTimeExtra;
    eng::Ref<eng::SceneObject> TipsExtra;
    eng::Ref<eng::SceneObject> ClientsTimeExtra;
    eng::Ref<eng::SceneObject> BuyButton;  // shakes when the purchase cannot be paid
    InteriorType interiorType = InteriorType::Aquarium;
    const InteriorUpgradeInfo* ItemInfo = nullptr;

    // Bound to the offer's buy button.
    void Upgrade();

    // "+0.5s": the shortest decimal form of a number of seconds.
    static std::string secondsText(float seconds);

  protected:
    void start() override;

  private:
    int storedLevel() const;
};
