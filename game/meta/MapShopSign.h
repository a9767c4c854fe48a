#pragma once
// A shop building on the map: open shops stand in their colours; a closed one is greyed behind a
// padlock with its opening price. The sign follows the stored highest open shop when the map starts
// and whenever a shop is bought.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class MapShopSign : public eng::Behaviour {
  public:
    int shop = 1;
    eng::Ref<eng::SceneObject> locker;  // grey veil, padlock and price
    eng::Ref<eng::Text> priceCoins;
    eng::Ref<eng::Text> priceGems;
    eng::Ref<eng::Text> progress;  // levels won out of all, "3/50"

    void refresh();
    // Every sign of the loaded map.
    static void refreshAll();

  protected:
    void start() override { refresh(); }
};
