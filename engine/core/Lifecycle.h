#pragma once
// The engine's side of the behaviour lifecycle: waking, enabling, disabling and destroying components
// and whole subtrees. Kept apart from SceneObject so that the rules live in one place.

namespace eng {

class Component;
class SceneObject;

class Lifecycle {
  public:
    // awake() once, then onEnable() if the component is enabled on an active object.
    static void wake(Component& c);
    static void enableSubtree(SceneObject& o);
    static void disableSubtree(SceneObject& o);
    static void enableComponent(Component& c);
    static void disableComponent(Component& c);
    // onDisable (if active), onDestroy, then every handle in the subtree is released.
    static void destroySubtree(SceneObject& o);
    static void destroyComponent(Component& c);

    static bool awoken(const Component& c);
    static bool started(const Component& c);
    static bool updates(const Component& c);
    static bool fixedUpdates(const Component& c);
    static void runStart(Component& c);
    static void runUpdate(Component& c);
    static void runFixedUpdate(Component& c);

  private:
    static void releaseSubtree(SceneObject& o);
};

}  // namespace eng
