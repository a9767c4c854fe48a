#include "engine/physics/PhysicsWorld.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/TriggerArea.h"

namespace eng {

void PhysicsWorld::step() {
    std::vector<Ref<TriggerArea>> areas;
    engine_.forEachObject([&](SceneObject& o) {
        for (auto* a : o.getComponents<TriggerArea>())
            if (a->enabled()) areas.emplace_back(a);
    });
    if (areas.size() < 2) return;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = 0; j < areas.size(); ++j) {
            if (i == j || !areas[i] || !areas[j]) continue;
            if (areas[i]->onTriggerStay && areas[i]->overlaps(*areas[j])) areas[i]->onTriggerStay(*areas[j]);
        }
}

}  // namespace eng
