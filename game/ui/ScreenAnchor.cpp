/*
 * Takes the design height once at the start, then places the object from it every update.
 */
#include "game/ui/ScreenAnchor.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

float ScreenAnchor::extraHalfHeight() {
    // A view 2 units taller than the design gives 1 at each edge; a shorter one gives 0.
    return std::max(0.0f, (eng::Engine::current().camera().viewHeight - eng::Camera::kViewHeight) / 2);
}

void ScreenAnchor::start() {
    designY_ = object().localPosition().y;
    update();
}

void ScreenAnchor::update() {
    // Counted from designY_, not the current height, so repeated updates don't add up.
    const float y = designY_ + (edge == Edge::Top ? extraHalfHeight() : -extraHalfHeight());
    eng::Vec3 at = object().localPosition();
    if (at.y != y) object().setLocalPosition({at.x, y, at.z});
}
