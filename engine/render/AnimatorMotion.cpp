#include "engine/render/AnimatorMotion.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kTwoPi = 6.28318531f;

float wave(float seconds, float hertz) {
    return std::sin(kTwoPi * hertz * seconds);
}

Motion wobble(float t) {
    // A damped squash and stretch: strong at once, settled after about a second.
    float a = 0.16f * std::exp(-3.5f * t) * wave(t, 3.2f);
    Motion m;
    m.scale = {1 + a, 1 - a};
    return m;
}

Motion idle(float t) {
    Motion m;
    m.offset = {0, 0.025f * (0.5f + 0.5f * wave(t, 0.6f))};
    float breath = 0.012f * wave(t, 0.6f);
    m.scale = {1 - breath * 0.5f, 1 + breath};
    return m;
}

Motion angry(float t) {
    Motion m;
    m.offset = {0.035f * wave(t, 9), 0};
    m.rotation = 2.5f * wave(t, 4.5f);
    m.tint = Color{1, 0.72f, 0.72f, 1};
    return m;
}

Motion moving(float t) {
    // Two steps a second: a little hop and a sway each step.
    Motion m;
    m.offset = {0, 0.06f * std::abs(wave(t, 1.0f))};
    m.rotation = 3 * wave(t, 1.0f);
    return m;
}

Motion happy(float t) {
    Motion m;
    float hop = std::abs(wave(t, 1.4f));
    m.offset = {0, 0.1f * hop};
    m.scale = {1 + 0.04f * (1 - hop), 1 - 0.04f * (1 - hop)};
    return m;
}

// A leg swinging from the hip, two steps a second; the two legs of a figure play opposite phases.
Motion step(float t, float phase) {
    Motion m;
    m.rotation = 24 * phase * wave(t, 1.0f);
    m.pivot = {0, 0.5f};  // the hip, at the top of the leg
    return m;
}

Motion pulse(float t) {
    Motion m;
    float s = 1 + 0.07f * (0.5f + 0.5f * wave(t, 1.5f));
    m.scale = {s, s};
    m.pivot = {0, 0};
    return m;
}

}  // namespace

Motion AnimatorMotion::of(std::string_view state, float t) {
    if (t < 0) t = 0;
    if (state == "WobbleEffect" || state == "Wobble") return wobble(t);
    if (state == "Idle") return idle(t);
    if (state == "Angry") return angry(t);
    if (state == "Moving" || state == "Walk") return moving(t);
    if (state == "Happy") return happy(t);
    if (state == "Pulse") return pulse(t);
    if (state == "StepA") return step(t, 1);
    if (state == "StepB") return step(t, -1);
    return {};
}

}  // namespace eng
