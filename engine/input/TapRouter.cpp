#include "engine/input/TapRouter.h"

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

}  // namespace

SceneObject* TapRouter::hitTest(Vec2 point) const {
    // The last hit in drawing order is the one on top.
    SceneObject* top = nullptr;
    engine_.forEachObject([&](SceneObject& o) {
        if (takesTaps(o) && o.containsWorldPoint(point)) top = &o;
    });
    return top;
}

SceneObject* TapRouter::tap(Vec2 point) {
    SceneObject* hit = hitTest(point);
    SceneObject* receiver = hit;
    while (receiver && !handlesTaps(*receiver)) receiver = receiver->parent();
    if (!receiver) return nullptr;
    Ref<SceneObject> guard(receiver);
    TapEvent event{point};
    // Index loop with a liveness check: a handler may destroy its own object.
    for (size_t i = 0; guard && i < receiver->components().size(); ++i) {
        Component* c = receiver->components()[i].get();
        if (c->alive() && c->enabled() && c->handlesTaps()) c->onTap(event);
    }
    return receiver;
}

void TapRouter::dispatchPending() {
    auto taps = std::move(pending_);
    pending_.clear();
    for (Vec2 p : taps) tap(p);
}

}  // namespace eng
