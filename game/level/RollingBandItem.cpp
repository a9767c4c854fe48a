/*
 * Moves a belt item in a straight line toward its slot, frame by frame, for as long as it has one.
 */
#include "game/level/RollingBandItem.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/data/GameConstant.h"

void RollingBandItem::update() {
    if (!_target) return;
    const eng::Vec3 to = _target->position() - object().position();
    const float distance = to.length();
    // Stopping short also keeps the division by distance below away from zero.
    if (distance <= kArriveDistance) return;
    const float step = std::min(distance, eng::Time::deltaTime() * GameConstant::BAND_ITEM_SPEED);
    object().setPosition(object().position() + to * (step / distance));
}
