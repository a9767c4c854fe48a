#pragma once
// Stands in for the kitchen upgrade screen until the workshop is built: it takes the map's flag as the
// real screen will (clears "showKitchenUpgrade" when it opens) and closes into the pre-play popup, so
// every road through the map stays open.

#include "engine/core/Behaviour.h"
#include "game/contract/TemplatePaths.h"

class KitchenUpgradesStandIn : public eng::Behaviour {
public:
    static constexpr const char* PrePlayPath = TemplatePaths::PrePlay;

    // Bound to the close button.
    void closeKitchenUpgrades();

protected:
    void start() override;
};
