/*
 * Drags, wheel turns and coasting all move the content's local position, and range() supplies the
 * limits they share. During a drag onDrag() places the content and measures velocity_, while
 * update() stays out of the way; after release update() coasts on that velocity and springs any
 * overshoot back. The horizontal and vertical axes are handled independently by the same loop.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace eng {
namespace {

float axisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float axisOf(Vec3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void setAxis(Vec3& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
void setAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

// Limits for the content's centre relative to the view's. A view 5 high with content 20 high gives
// -7.5 to 7.5; at -7.5 the top edges meet. Content 3 high gives a = 1 and b = -1, so both limits
// become 1 and its top stays at the view's top.
ScrollView::Range ScrollView::range(int axis) const {
    SceneObject* c = content.get();
    if (!c) return {};
    float view = axisOf(object().size(), axis) / 2;
    float half = axisOf(c->size(), axis) * std::abs(axisOf(c->localScale(), axis)) / 2;
    float a = view - half, b = half - view;
    // Content smaller than the view rests at its start: the left edge, or the top.
    if (a > b) return axis == 0 ? Range{b, b} : Range{a, a};
    return {a, b};
}

Vec2 ScrollView::toLocal(Vec2 d) const {
    Vec3 s = object().lossyScale();
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

// Resistance grows with distance and the result stays below viewSize: pulling 1 unit past the end
// of a view of 5 moves the content about 0.5.
float ScrollView::rubberBand(float over, float viewSize) const {
    if (viewSize <= 0) return 0;
    float k = std::abs(over) * 0.55f / viewSize;
    return (1 - 1 / (k + 1)) * viewSize * (over < 0 ? -1 : 1);
}

Vec2 ScrollView::overshoot() const {
    Vec2 out;
    if (!content) return out;
    Vec3 p = content->localPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Range r = range(axis);
        float v = axisOf(p, axis);
        setAxis(out, axis, v < r.lo ? v - r.lo : (v > r.hi ? v - r.hi : 0));
    }
    return out;
}

// The scale runs against the content's position: at r.lo its right or top end is in view, which
// counts as 1. An axis with no room to scroll reports 0.
Vec2 ScrollView::normalizedPosition() const {
    Vec2 out;
    if (!content) return out;
    for (int axis = 0; axis < 2; ++axis) {
        Range r = range(axis);
        float span = r.hi - r.lo;
        setAxis(out, axis,
                span > 0 ? std::clamp((r.hi - axisOf(content->localPosition(), axis)) / span, 0.f, 1.f) : 0);
    }
    return out;
}

void ScrollView::setNormalizedPosition(Vec2 n) {
    if (!content) return;
    Vec3 p = content->localPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Range r = range(axis);
        setAxis(p, axis, r.hi - std::clamp(axisOf(n, axis), 0.f, 1.f) * (r.hi - r.lo));
    }
    content->setLocalPosition(p);
    // Leftover coasting would carry the content away from the position just set.
    velocity_ = {};
}

void ScrollView::onBeginDrag(const DragEvent& e) {
    if (!content) return;
    dragging_ = true;
    // The content stood still until now: from here it follows the whole way the finger has come.
    Vec3 p = content->localPosition();
    dragStartContent_ = {p.x, p.y};
    velocity_ = {};
    lastDragTime_ = Time::unscaledTime();
    onDrag({e.start, e.point, {}});
}

void ScrollView::onDrag(const DragEvent& e) {
    if (!content || !dragging_) return;
    // Measured from the start of the drag, not added event by event, so the elastic resistance is
    // applied once to the whole distance.
    Vec2 moved = toLocal(e.point - e.start);
    Vec3 p = content->localPosition();
    Vec3 before = p;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float want = axisOf(dragStartContent_, axis) + axisOf(moved, axis);
        Range r = range(axis);
        float view = axisOf(object().size(), axis);
        if (movement == ScrollMovement::Clamped) want = std::clamp(want, r.lo, r.hi);
        if (movement == ScrollMovement::Elastic) {
            if (want < r.lo) want = r.lo + rubberBand(want - r.lo, view);
            if (want > r.hi) want = r.hi + rubberBand(want - r.hi, view);
        }
        setAxis(p, axis, want);
    }
    content->setLocalPosition(p);
    double now = Time::unscaledTime();
    double dt = now - lastDragTime_;
    // Events almost at the same instant leave the velocity alone, as dividing by so small a dt
    // would inflate it.
    if (dt > 1e-4) {
        Vec2 v{static_cast<float>((p.x - before.x) / dt), static_cast<float>((p.y - before.y) / dt)};
        // Weights the newest sample most but smooths jitter: from rest, two samples of 10 give 8,
        // then 9.6.
        velocity_ = velocity_ * 0.2f + v * 0.8f;
        lastDragTime_ = now;
    }
}

void ScrollView::onScroll(Vec2 notches) {
    if (!content || dragging_) return;
    Vec3 p = content->localPosition();
    // Scrolling up shows what is above: the content moves down; on a horizontal list the wheel's
    // sideways turn moves it, or, on a plain wheel, its up and down.
    const Vec2 move{-(notches.x != 0 ? notches.x : notches.y) * kUnitsPerNotch, -notches.y * kUnitsPerNotch};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        Range r = range(axis);
        // The wheel stops at the ends in every movement mode, even Elastic and Unrestricted.
        setAxis(p, axis, std::clamp(axisOf(p, axis) + axisOf(move, axis), r.lo, r.hi));
    }
    content->setLocalPosition(p);
    velocity_ = {};
}

void ScrollView::onEndDrag(const DragEvent&) {
    dragging_ = false;
    // With inertia the last measured velocity is left for update() to coast on.
    if (!inertia) velocity_ = {};
}

void ScrollView::update() {
    SceneObject* c = content.get();
    if (!c || dragging_) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec3 p = c->localPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            setAxis(velocity_, axis, 0);
            continue;
        }
        Range r = range(axis);
        float v = axisOf(velocity_, axis), x = axisOf(p, axis);
        x += v * dt;
        // Raising to dt makes the slowdown independent of frame rate: two half-second steps keep
        // about 0.367 each, 0.135 together.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 0.01f) v = 0;
        // Unrestricted matches neither branch below, so its content may stay outside the range.
        float bound = std::clamp(x, r.lo, r.hi);
        if (x != bound) {
            if (movement == ScrollMovement::Clamped) {
                x = bound;
                v = 0;
            } else if (movement == ScrollMovement::Elastic) {
                // Spring back; a flick that runs past the end dies quickly.
                x = bound + (x - bound) * std::exp(-dt / std::max(0.01f, elasticity * 0.4f));
                // Exponential decay never quite arrives, so the last thousandth is snapped to the
                // edge.
                if (std::abs(x - bound) < 0.001f) x = bound;
                v *= std::exp(-dt * 20);
            }
        }
        setAxis(p, axis, x);
        setAxis(velocity_, axis, v);
    }
    c->setLocalPosition(p);
}

}  // namespace eng
