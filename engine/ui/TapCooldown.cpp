/*
 * Each enable restarts the real-time wait during which holdsTapsBack() returns true.
 */
#include "engine/ui/TapCooldown.h"

#include "engine/time/Time.h"

namespace eng {

void TapCooldown::onEnable() {
    shownAt_ = Time::unscaledTime();
}

bool TapCooldown::holdsTapsBack() const {
    return isActiveAndEnabled() && Time::unscaledTime() - shownAt_ < seconds;
}

}  // namespace eng
