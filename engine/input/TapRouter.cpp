#include "engine/input/TapRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {
namespace {

bool takesTaps(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c->alive() && c->enabled() && c->receivesTaps()) return true;
    return false;
}

bool handlesTaps(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c->alive() && c->enabled() && c->handlesTaps()) return true;
    return false;
}

DragHandler* dragHandlerOf(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c->alive() && c->enabled())
            if (auto* h = dynamic_cast<DragHandler*>(c.get())) return h;
    return nullptr;
}

// Outside a clipping ancestor's rect an object is not visible, so it takes no taps there.
bool visibleAt(const SceneObject& o, Vec2 point) {
    for (const SceneObject* a = o.parent(); a; a = a->parent())
        if (DragHandler* h = dragHandlerOf(*a); h && h->clipsDescendants() && !a->containsWorldPoint(point))
            return false;
    return true;
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Whether the point lies within the object's rect grown to the minimum touch size around its centre.
bool withinTouchReach(const SceneObject& o, Vec2 point) {
    Vec3 local = o.worldToLocal({point.x, point.y, 0});
    Vec3 scale = o.lossyScale();
    Vec2 size = o.size();
    if (size.x <= 0 || size.y <= 0) return false;
    float halfW = std::max(size.x, TapRouter::kMinTouchSize / std::max(std::abs(scale.x), 1e-6f)) / 2;
    float halfH = std::max(size.y, TapRouter::kMinTouchSize / std::max(std::abs(scale.y), 1e-6f)) / 2;
    return std::abs(local.x) <= halfW && std::abs(local.y) <= halfH;
}

// The object at or above `o` that holds taps back just now, if any.
SceneObject* heldBackAt(SceneObject* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->alive() && c->enabled() && c->holdsTapsBack()) return o;
    return nullptr;
}

bool handledHereOrAbove(const SceneObject* o) {
    for (; o; o = o->parent())
        if (handlesTaps(*o)) return true;
    return false;
}

}  // namespace

SceneObject* TapRouter::hitTest(Vec2 point) const {
    // The last hit in drawing order is the one on top. A tap just beside a small control still reaches
    // it: controls drawn above the top hit that the tap lands within touch reach of are candidates,
    // and the nearest wins, unless the top hit takes the tap itself.
    SceneObject* top = nullptr;
    SceneObject* nearest = nullptr;
    float nearestDistance = 0;
    engine_.forEachObject([&](SceneObject& o) {
        if (!takesTaps(o) || !visibleAt(o, point)) return;
        if (o.containsWorldPoint(point)) {
            top = &o;
            nearest = nullptr;  // only controls above the top hit may claim a near miss
            return;
        }
        if (!handlesTaps(o) || !withinTouchReach(o, point)) return;
        Vec3 c = o.position();
        float d = length(Vec2{c.x - point.x, c.y - point.y});
        if (!nearest || d < nearestDistance) {
            nearest = &o;
            nearestDistance = d;
        }
    });
    if (nearest && !handledHereOrAbove(top)) return nearest;
    return top;
}

SceneObject* TapRouter::tap(Vec2 point) {
    SceneObject* hit = hitTest(point);
    // A popup that has only just appeared swallows the tap: it was meant for what was there before.
    if (SceneObject* holder = heldBackAt(hit)) return holder;
    SceneObject* receiver = hit;
    while (receiver && !handlesTaps(*receiver)) receiver = receiver->parent();
    if (!receiver) return nullptr;
    Ref<SceneObject> guard(receiver);
    TapEvent event{point};
    // Index loops with a liveness check: a handler may destroy its own object. Components that hear
    // taps first get them in a pass of their own.
    for (bool first : {true, false})
        for (size_t i = 0; guard && i < receiver->components().size(); ++i) {
            Component* c = receiver->components()[i].get();
            if (c->alive() && c->enabled() && c->handlesTaps() && c->hearsTapsFirst() == first)
                c->onTap(event);
        }
    return receiver;
}

void TapRouter::dispatchPending() {
    auto events = std::move(pending_);
    pending_.clear();
    for (const Pending& e : events) {
        switch (e.kind) {
            case Pending::Tap:
                tap(e.point);
                break;
            case Pending::Down:
                pointerDown(e.point);
                break;
            case Pending::Move:
                pointerMove(e.point);
                break;
            case Pending::Up:
                pointerUp(e.point);
                break;
            case Pending::Scroll:
                scroll(e.point, e.notches);
                break;
        }
    }
}

SceneObject* TapRouter::scroll(Vec2 point, Vec2 notches) {
    for (SceneObject* o = hitTest(point); o; o = o->parent())
        if (DragHandler* h = dragHandlerOf(*o)) {
            h->onScroll(notches);
            return o;
        }
    return nullptr;
}

void TapRouter::pointerDown(Vec2 point) {
    if (dragging_) endDrag(lastPoint_);
    pressed_ = true;
    pressPoint_ = lastPoint_ = point;
    pressedObject_ = hitTest(point);
    dragObject_ = nullptr;
}

void TapRouter::pointerMove(Vec2 point) {
    if (!pressed_) return;
    Vec2 delta = point - lastPoint_;
    if (!dragging_) {
        if (length(point - pressPoint_) <= kDragThreshold) return;
        dragging_ = true;
        for (SceneObject* o = pressedObject_.get(); o; o = o->parent())
            if (dragHandlerOf(*o)) {
                dragObject_ = o;
                break;
            }
        if (SceneObject* o = dragObject_.get())
            dragHandlerOf(*o)->onBeginDrag({pressPoint_, point, point - pressPoint_});
        delta = {};  // the begin event carried the movement so far
    }
    lastPoint_ = point;
    if (SceneObject* o = dragObject_.get())
        if (DragHandler* h = dragHandlerOf(*o)) h->onDrag({pressPoint_, point, delta});
}

SceneObject* TapRouter::pointerUp(Vec2 point) {
    if (!pressed_) return nullptr;
    pointerMove(point);
    pressed_ = false;
    if (dragging_) {
        endDrag(point);
        return nullptr;
    }
    return tap(pressPoint_);
}

void TapRouter::endDrag(Vec2 point) {
    dragging_ = false;
    if (SceneObject* o = dragObject_.get())
        if (DragHandler* h = dragHandlerOf(*o)) h->onEndDrag({pressPoint_, point, {}});
    dragObject_ = nullptr;
}

}  // namespace eng
