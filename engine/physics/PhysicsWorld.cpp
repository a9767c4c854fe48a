/*
 * Keeps references to the registered trigger areas and, on each step, tests every ordered pair, so
 * two overlapping areas each get their own callback.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/TriggerArea.h"

namespace eng {

void PhysicsWorld::add(TriggerArea* area) {
    areas_.emplace_back(area);
}

void PhysicsWorld::remove(TriggerArea* area) {
    std::erase_if(areas_, [&](const Ref<TriggerArea>& r) { return r.get() == area || !r; });
}

void PhysicsWorld::step() {
    std::erase_if(areas_, [](const Ref<TriggerArea>& r) { return !r; });
    if (areas_.size() < 2) return;
    auto areas = areas_;  // a callback may enable or disable areas
    for (auto& a : areas)
        for (auto& b : areas) {
            // Checked again for each pair, since an earlier callback may have emptied a reference
            // or cleared a handler.
            if (!a || !b || a == b || !a->onTriggerStay) continue;
            if (a->overlaps(*b)) a->onTriggerStay(*b);
        }
}

}  // namespace eng
