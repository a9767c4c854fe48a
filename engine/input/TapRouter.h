#pragma once
// Taps in scene units reach the topmost active object that takes taps. "Topmost" is drawing order:
// later siblings over earlier ones, children over their parent. A tap that lands on an object with
// no handler of its own (a label on a button) goes up to the nearest ancestor that handles taps.
//
// Pointers (mouse or touch) go through pointerDown/Move/Up. A press that is let go without moving
// more than kDragThreshold is a tap at the point it went down. One that moves further becomes a drag:
// the nearest DragHandler at or above the pressed object (a scroll view) follows it, and no tap is
// delivered. Objects inside a handler that clips its descendants take taps only inside its rect.
// A tap that lands under an object holding taps back (Component::holdsTapsBack, a popup popping in)
// is swallowed there and reaches nothing.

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

struct DragEvent {
    Vec2 start;  // where the pointer went down, scene units
    Vec2 point;  // where it is now
    Vec2 delta;  // moved since the previous event of this drag
};

// Implemented by components that follow drags (next to their Component base).
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const DragEvent&) {}
    virtual void onDrag(const DragEvent&) {}
    virtual void onEndDrag(const DragEvent&) {}
    // The mouse wheel turned over it: notches, y positive for scrolling up.
    virtual void onScroll(Vec2 /*notches*/) {}
    // True when the object's rect also bounds what its descendants show and where they take taps.
    virtual bool clipsDescendants() const { return false; }
};

class TapRouter {
  public:
    // The smallest touch target in scene units: 48 dp on a 6-inch 20:9 phone, whose 10-unit-high view
    // is about 2.46 inches tall (48 dp = 0.3 inch = 1.22 units).
    static constexpr float kMinTouchSize = 1.2f;

    explicit TapRouter(Engine& engine) : engine_(engine) {}

    static constexpr float kDragThreshold = 0.15f;  // scene units

    // Taps and pointer events queued by the window are delivered, in order, at the start of the
    // next frame.
    void queueTap(Vec2 point) { pending_.push_back({Pending::Tap, point}); }
    void queuePointerDown(Vec2 point) { pending_.push_back({Pending::Down, point}); }
    void queuePointerMove(Vec2 point) { pending_.push_back({Pending::Move, point}); }
    void queuePointerUp(Vec2 point) { pending_.push_back({Pending::Up, point}); }
    void queueScroll(Vec2 point, Vec2 notches) { pending_.push_back({Pending::Scroll, point, notches}); }
    void dispatchPending();

    // Delivers at once. pointerUp returns the object that took the tap, if the press was a tap.
    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    SceneObject* pointerUp(Vec2 point);
    // The wheel over `point`: the nearest drag handler at or above the object there scrolls; returns it.
    SceneObject* scroll(Vec2 point, Vec2 notches);
    bool pointerPressed() const { return pressed_; }
    bool dragging() const { return dragging_; }

    // The object a tap at point would reach, without delivering it.
    SceneObject* hitTest(Vec2 point) const;
    // Delivers at once; returns the object that received the tap (null if nothing took it), or the
    // object that held it back.
    SceneObject* tap(Vec2 point);

  private:
    struct Pending {
        enum Kind { Tap, Down, Move, Up, Scroll } kind;
        Vec2 point;
        Vec2 notches{};
    };
    void endDrag(Vec2 point);

    Engine& engine_;
    std::vector<Pending> pending_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressPoint_{};
    Vec2 lastPoint_{};
    Ref<SceneObject> pressedObject_;
    Ref<SceneObject> dragObject_;  // the object whose DragHandler follows the drag
};

}  // namespace eng
