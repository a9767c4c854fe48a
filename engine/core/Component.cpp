/*
 * Flips a component's own enabled flag and passes the change to Lifecycle, which decides whether a
 * hook runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"

namespace eng {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_ || !alive()) return;
    // Set before the call, because enableComponent returns early while enabled_ is false.
    enabled_ = enabled;
    if (enabled)
        Lifecycle::enableComponent(*this);
    else
        Lifecycle::disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && alive() && object_->activeInHierarchy();
}

}  // namespace eng
