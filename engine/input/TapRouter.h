#pragma once
// Taps in scene units reach the topmost active object that takes taps. "Topmost" is drawing order:
// later siblings over earlier ones, children over their parent. A tap that lands on an object with
// no handler of its own (a label on a button) goes up to the nearest ancestor that handles taps.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Engine;
class SceneObject;

struct TapEvent {
    Vec2 point;  // scene units
};

class TapRouter {
public:
    explicit TapRouter(Engine& engine) : engine_(engine) {}

    // Taps queued by the window are delivered at the start of the next frame.
    void queueTap(Vec2 point) { pending_.push_back(point); }
    void dispatchPending();

    // The object a tap at point would reach, without delivering it.
    SceneObject* hitTest(Vec2 point) const;
    // Delivers at once; returns the object that received the tap (null if nothing took it).
    SceneObject* tap(Vec2 point);

private:
    Engine& engine_;
    std::vector<Vec2> pending_;
};

}  // namespace eng
