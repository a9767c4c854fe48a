/*
 * Decides when a component's hooks run, using flags on the component to record what has already
 * happened. wake() runs awake() at most once and goes on to enableComponent, where enableCalled_
 * makes onEnable() and onDisable() alternate. The subtree functions apply the same steps to an
 * object's components first and then to its children.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Engine.h"

namespace eng {

bool Lifecycle::awoken(const Component& c) {
    return c.awoken_;
}
bool Lifecycle::started(const Component& c) {
    return c.started_;
}
bool Lifecycle::updates(const Component& c) {
    return c.updates_;
}
bool Lifecycle::fixedUpdates(const Component& c) {
    return c.fixedUpdates_;
}

void Lifecycle::wake(Component& c) {
    if (!c.alive()) return;
    if (!c.awoken_) {
        // Set before the hook, so that a setEnabled() call inside awake() cannot lead back to a
        // second awake().
        c.awoken_ = true;
        c.awake();
    }
    enableComponent(c);
}

void Lifecycle::enableComponent(Component& c) {
    if (!c.alive() || !c.enabled_ || c.enableCalled_ || !c.object_->activeInHierarchy()) return;
    if (!c.awoken_) {
        // wake() sets awoken_ and calls back here, so the second pass goes on to onEnable().
        wake(c);
        return;
    }
    c.enableCalled_ = true;
    c.onEnable();
}

void Lifecycle::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.onDisable();
}

void Lifecycle::enableSubtree(SceneObject& o) {
    Engine& engine = Engine::current();
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.alive()) continue;
        // A component not yet awoken goes through the engine, so that an open build batch can hold
        // its awake() back.
        if (!c.awoken_)
            engine.onComponentAttached(&c);
        else
            enableComponent(c);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        SceneObject& child = *o.children_[i];
        if (child.alive() && child.activeSelf_) enableSubtree(child);
    }
}

void Lifecycle::disableSubtree(SceneObject& o) {
    Engine& engine = Engine::current();
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.alive()) continue;
        disableComponent(c);
        // Routines belong to an active object; deactivating it ends them.
        engine.routines().stopAll(c.handleId());
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        SceneObject& child = *o.children_[i];
        if (child.alive() && child.activeSelf_) disableSubtree(child);
    }
}

void Lifecycle::destroyComponent(Component& c) {
    if (!c.alive()) return;
    Engine& engine = Engine::current();
    // The handle is released last, so the component is still alive and its Refs still resolve
    // inside onDisable() and onDestroy(). A component that never awoke gets no onDestroy().
    disableComponent(c);
    if (c.awoken_) c.onDestroy();
    engine.timers().cancelAll(c.handleId());
    engine.routines().stopAll(c.handleId());
    c.releaseHandle();
}

void Lifecycle::destroySubtree(SceneObject& o) {
    if (!o.alive()) return;
    // Disabling the whole subtree first means that its onDisable() hooks run before any handle in
    // it is released.
    if (o.activeInHierarchy()) disableSubtree(o);
    releaseSubtree(o);
}

void Lifecycle::releaseSubtree(SceneObject& o) {
    if (!o.alive()) return;
    // Released before the components, so their onDestroy() already sees the owner as dead, and a
    // nested destroySubtree() on it returns at once.
    o.releaseHandle();
    for (size_t i = 0; i < o.components_.size(); ++i) destroyComponent(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) releaseSubtree(*o.children_[i]);
}

void Lifecycle::runStart(Component& c) {
    c.started_ = true;
    c.start();
}
void Lifecycle::runUpdate(Component& c) {
    c.update();
}
void Lifecycle::runFixedUpdate(Component& c) {
    c.fixedUpdate();
}

}  // namespace eng
