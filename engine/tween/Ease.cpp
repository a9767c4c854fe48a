/*
 * Computes easing curves from a small set of "in" shapes. applyEase() clamps progress, settles the
 * end points, and picks a shape, which out() and inOut() turn into its other two forms. Bounce is
 * the exception: its "out" form is the base, and the "in" form is mirrored from it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curve swings past its range: about 10% at the deepest point.
constexpr float kBack = 1.70158f;

// Four arcs of one parabola, joined where they touch 1. The comma shifts t to the arc's centre
// before squaring: at t = 0.5 the second arc gives 0.75 + 0.015625 = 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// The in-out form of any "in" curve: the in curve on the first half, mirrored on the second.
template <class F>
float inOut(F in, float t) {
    // For inQuad, t = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inQuart(float t) {
    return t * t * t * t;
}
float inQuint(float t) {
    return t * t * t * t * t;
}
float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float inExpo(float t) {
    // The power alone would give 2^-10 at 0, not 0.
    return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
}
float inCirc(float t) {
    // The max keeps rounding from putting a negative number under the root.
    return 1 - std::sqrt(std::max(0.f, 1 - t * t));
}
float inBack(float t) {
    // The coefficients differ by 1, so the curve ends at 1; it is negative for t below about 0.63,
    // for example -0.088 at 0.5.
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float inElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A sine with period 0.3 in t, whose amplitude doubles with every tenth of progress.
    return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}

template <class F>
float out(F in, float t) {
    // Turns the curve by half a turn, so a slow start becomes a slow end: for inQuad, t = 0.25
    // gives 1 - 0.5625 = 0.4375.
    return 1 - in(1 - t);
}

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (t == 0 || t == 1) return t;  // exact end points for every curve
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return out(inQuad, t);
        case Ease::InOutQuad:
            return inOut(inQuad, t);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return out(inCubic, t);
        case Ease::InOutCubic:
            return inOut(inCubic, t);
        case Ease::InQuart:
            return inQuart(t);
        case Ease::OutQuart:
            return out(inQuart, t);
        case Ease::InOutQuart:
            return inOut(inQuart, t);
        case Ease::InQuint:
            return inQuint(t);
        case Ease::OutQuint:
            return out(inQuint, t);
        case Ease::InOutQuint:
            return inOut(inQuint, t);
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return out(inSine, t);
        case Ease::InOutSine:
            return inOut(inSine, t);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return out(inExpo, t);
        case Ease::InOutExpo:
            return inOut(inExpo, t);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return out(inCirc, t);
        case Ease::InOutCirc:
            return inOut(inCirc, t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return out(inBack, t);
        case Ease::InOutBack:
            return inOut(inBack, t);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return out(inElastic, t);
        case Ease::InOutElastic:
            return inOut(inElastic, t);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(inBounce, t);
    }
    return t;
}

std::string_view easeName(Ease ease) {
    // Indexed by the enum's value, so the names must keep the order of Ease. A forgotten name at
    // the end would leave an empty string rather than fail to compile.
    static constexpr std::array<std::string_view, kEaseCount> names = {
        "Linear",    "InQuad",    "OutQuad",    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
        "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",  "InOutQuint", "InSine",
        "OutSine",   "InOutSine", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",    "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce", "InOutBounce"};
    return names[static_cast<int>(ease)];
}

}  // namespace eng
