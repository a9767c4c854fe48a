#pragma once
// The conveyor belt of a kitchen: it brings ready-made belt items into reach one after another. Order
// generation reads its items to offer small orders.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RollingBand : public eng::Behaviour {
public:
    static inline eng::Ref<RollingBand> instance;

    std::vector<eng::Ref<eng::SceneObject>> bandItems;
    std::vector<eng::Ref<eng::SceneObject>> bandPlaces;
    bool hasMoved = false;

protected:
    void onEnable() override { instance = this; }
};
