#pragma once
// A component lives on one scene object, which owns it. The engine calls the lifecycle hooks:
// awake() once when the object is first active, onEnable() each time it becomes active in the
// hierarchy, start() once before the first update(), fixedUpdate() on the 0.02 s step, onDisable(),
// and onDestroy() when the object goes.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class SceneObject;
struct TapEvent;

class Component : public Handled {
  public:
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    SceneObject* objectPtr() const { return object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Taps: a component that receivesTaps() makes its object a tap target inside the object's rect.
    // blocksTaps() without handling (a backdrop image) stops the tap from reaching what lies below.
    virtual bool receivesTaps() const { return false; }
    virtual bool handlesTaps() const { return receivesTaps(); }
    virtual void onTap(const TapEvent&) {}
    // Hears a tap before the object's other handlers, so it sees the object as the player tapped it
    // (a tutorial step that checks whether the tapped item was ready before the item acts on the tap).
    virtual bool hearsTapsFirst() const { return false; }
    // True while taps on the object and everything under it are swallowed, handled by nobody (a popup
    // still popping in).
    virtual bool holdsTapsBack() const { return false; }

  protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The engine keeps lists of the components that really update: these defaults, reached only by
    // a component that does not override them, take it off the list after their first call.
    virtual void update() { updates_ = false; }
    virtual void fixedUpdate() { fixedUpdates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class SceneObject;
    friend class Engine;
    friend class Lifecycle;

    SceneObject* object_ = nullptr;  // the owner; set before any hook runs
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool updates_ = true;        // until the default update() shows that it does not
    bool fixedUpdates_ = true;
};

}  // namespace eng
