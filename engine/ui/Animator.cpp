/*
 * play() switches state and resets its clock, which update() then advances by game time multiplied
 * by speed.
 */
#include "engine/ui/Animator.h"

#include "engine/time/Time.h"

namespace eng {

void Animator::play(std::string_view state, bool restart) {
    if (state == state_ && !restart) return;
    state_ = std::string(state);
    states_.insert(state_);
    stateTime_ = 0;
}

void Animator::update() {
    stateTime_ += Time::deltaTime() * speed;
}

}  // namespace eng
