#pragma once
// Stands in for the interior upgrade room until it is built: shows the current shop's decor levels
// and leads back to the map through the loading screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class InteriorRoomStandIn : public eng::Behaviour {
public:
    eng::Ref<eng::Text> shopTitle;
    eng::Ref<eng::Text> decorLevels;

    // Bound to the back button.
    void backToMap();

protected:
    void start() override;

private:
    bool leaving_ = false;
};
