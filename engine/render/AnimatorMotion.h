#pragma once
// The small procedural motions the renderer gives an animated object, from its Animator's state and
// the time in that state: "WobbleEffect" squashes and stretches and settles, "Idle" breathes and
// bobs, "Angry" shakes and flushes red, "Moving" hops along as it walks, "Happy" bounces, "Pulse"
// throbs, "StepA" and "StepB" swing a leg from the hip in opposite phases. Unknown states stand
// still. Applied at draw time to the object and everything under it; the scene itself is never moved.

#include <string_view>

#include "engine/core/Math.h"

namespace eng {

struct Motion {
    Vec2 offset{};         // local units of the object
    Vec2 scale{1, 1};      // about the pivot
    float rotation = 0;    // degrees, counter-clockwise, about the pivot
    Vec2 pivot{0, -0.5f};  // fraction of the object's size from its centre (bottom middle)
    Color tint = Color::white();
    bool still() const {
        return offset == Vec2{} && scale == Vec2{1, 1} && rotation == 0 && tint == Color::white();
    }
};

class AnimatorMotion {
  public:
    static Motion of(std::string_view state, float seconds);
};

}  // namespace eng
