/*
 * Runs the game frame by frame and owns the scenes and services that take part in it.
 * hierarchyVersion_ ties the parts together: attaching, burying or moving objects raises it, and
 * the tag answers and per-phase component lists are rebuilt when their stored version differs. A
 * destroyed object is marked dead and moved to a burial list first, and collectGarbage frees the
 * memory later, so the raw pointers in the phase lists stay readable while the phases run.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Lifecycle.h"
#include "engine/input/TapRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
Engine* currentEngine = nullptr;  // non-owning: whoever built the engine owns it
}

Engine::Engine(uint64_t seed)
    : random_(seed),
      tweens_(std::make_unique<TweenManager>()),
      input_(std::make_unique<TapRouter>(*this)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("")) {
    assert(!currentEngine && "only one engine may exist at a time");
    currentEngine = this;
}

Engine::~Engine() {
    // The scenes go while currentEngine is still set, because Lifecycle and the destroy hooks
    // reach the engine through current().
    active_->destroyAll();
    persistent_->destroyAll();
    collectGarbage();
    tweens_->clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

SceneObject* Engine::create(std::string name, SceneObject* parent) {
    // A dead parent counts as no parent: the new object becomes a root of the active scene.
    if (parent && parent->alive()) {
        auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), parent->scene()));
        SceneObject* raw = owned.get();
        parent->adoptChild(std::move(owned));
        return raw;
    }
    return active_->create(std::move(name));
}

void Engine::dontDestroyOnLoad(SceneObject* object) {
    if (!object || !object->alive()) return;
    // Only roots move between scenes; a child goes with its root.
    while (object->parent()) object = object->parent();
    if (object->scene() == persistent_.get()) return;
    if (auto owned = object->scene()->detachRoot(object)) persistent_->adoptRoot(std::move(owned));
}

const std::vector<SceneObject*>& Engine::tagged(std::string_view tag) const {
    auto it = tagAnswers_.find(tag);
    if (it == tagAnswers_.end()) it = tagAnswers_.emplace(std::string(tag), TagAnswer{}).first;
    TagAnswer& answer = it->second;
    // hierarchyVersion_ starts at 1, so version 0 marks an answer that was just inserted and never
    // filled.
    if (answer.version != hierarchyVersion_ || answer.version == 0) {
        answer.objects.clear();
        persistent_->collectWithTag(tag, answer.objects);
        active_->collectWithTag(tag, answer.objects);
        answer.version = hierarchyVersion_;
    }
    return answer.objects;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    // An object being destroyed is dead before it leaves the hierarchy: skip it.
    for (SceneObject* o : tagged(tag))
        if (o->alive()) return o;
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : tagged(tag))
        if (o->alive()) out.push_back(o);
    return out;
}

SceneObject* Engine::find(std::string_view path) const {
    if (path.find('/') == std::string_view::npos) {
        // A bare name: the first active object of that name anywhere.
        SceneObject* found = nullptr;
        // The walk has no early exit, so the check on found keeps the first match. It visits the
        // surviving scene before the active one, while a path with a slash tries the active scene
        // first.
        forEachObject([&](SceneObject& o) {
            if (!found && o.name() == path) found = &o;
        });
        return found;
    }
    if (SceneObject* o = active_->find(path)) return o;
    return persistent_->find(path);
}

void Engine::destroyObject(SceneObject* object) {
    // The hooks run while the object is still in the hierarchy; only then does ownership move from
    // its parent or scene to the burial list. detachRoot gives null for an object it does not
    // hold, and then nothing is buried.
    Lifecycle::destroySubtree(*object);
    std::unique_ptr<SceneObject> owned =
        object->parent() ? object->parent()->detachChild(object) : object->scene()->detachRoot(object);
    if (owned) bury(std::move(owned));
}

void Engine::onComponentAttached(Component* component) {
    ++hierarchyVersion_;
    if (buildDepth_ > 0) {
        // Held as a Ref, so a component destroyed before the batch closes reads as empty in
        // endBuild and is skipped.
        pendingWake_.emplace_back(component);
        return;
    }
    if (component->objectPtr()->activeInHierarchy()) Lifecycle::wake(*component);
}

void Engine::endBuild() {
    assert(buildDepth_ > 0 && "endBuild without beginBuild");
    // Only the outermost batch wakes components: with two nested batches the depth goes 2, 1, 0,
    // and the list runs at 0.
    if (--buildDepth_ > 0) return;
    // Moved out before the loop, since an awake() may open a batch of its own and add to
    // pendingWake_ while the loop runs.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.get())
            if (c->objectPtr()->activeInHierarchy()) Lifecycle::wake(*c);
}

void Engine::bury(std::unique_ptr<SceneObject> object) {
    ++hierarchyVersion_;
    deadObjects_.push_back(std::move(object));
}
void Engine::bury(std::unique_ptr<Component> component) {
    ++hierarchyVersion_;
    deadComponents_.push_back(std::move(component));
}

// Does nothing when there is no engine, so scene code can call it without checking.
void Engine::noteHierarchyChange() {
    if (currentEngine) ++currentEngine->hierarchyVersion_;
}

void Engine::collectGarbage() {
    // Destructors may not bury more, but move out first so that a stray one cannot invalidate the loop.
    while (!deadObjects_.empty() || !deadComponents_.empty()) {
        // The memory goes when these locals leave scope at the end of each pass, components before
        // objects. Anything buried meanwhile lands in the emptied members and is taken by the next
        // pass.
        auto objects = std::move(deadObjects_);
        auto components = std::move(deadComponents_);
        deadObjects_.clear();
        deadComponents_.clear();
    }
}

void Engine::replaceActiveScene(std::string name) {
    active_->destroyAll();
    collectGarbage();
    active_ = std::make_unique<Scene>(std::move(name));
    // The phase lists and tag answers may still point into the freed scene; the new version makes
    // them rebuild before they are read again.
    ++hierarchyVersion_;
}

void Engine::collectBehaviours() {
    if (builtVersion_ == hierarchyVersion_) return;
    // A component attached during the phases raises the version again, so it enters the lists in
    // the next frame.
    builtVersion_ = hierarchyVersion_;
    startList_.clear();
    updateList_.clear();
    fixedList_.clear();
    forEachObject([&](SceneObject& o) {
        for (const auto& owned : o.components()) {
            Component* c = owned.get();
            // Disabled components are listed too, because setEnabled does not raise the version;
            // each phase checks isActiveAndEnabled() before it calls a hook.
            if (!c->alive()) continue;
            if (!Lifecycle::started(*c)) startList_.push_back(c);
            if (Lifecycle::updates(*c)) updateList_.push_back(c);
            if (Lifecycle::fixedUpdates(*c)) fixedList_.push_back(c);
        }
    });
}

void Engine::runFixedSteps() {
    // Time left over is carried to the next frame: from an empty accumulator, a 0.05 s frame runs
    // two 0.02 s steps and keeps 0.01 s.
    time_.fixedAccumulator += time_.deltaTime;
    bool stepped = false;
    // A tiny epsilon keeps 0.02 s frames from losing a step to rounding.
    while (time_.fixedAccumulator >= Time::fixedDeltaTime - 1e-9) {
        time_.fixedAccumulator -= Time::fixedDeltaTime;
        stepped = true;
        // Fixed steps come before runStarts in a frame, so a component's first fixedUpdate() falls
        // in a later frame than its start().
        for (Component* c : fixedList_)
            if (c->alive() && Lifecycle::started(*c) && c->isActiveAndEnabled())
                Lifecycle::runFixedUpdate(*c);
        physics_->step();
    }
    if (stepped)
        std::erase_if(fixedList_, [](Component* c) { return !c->alive() || !Lifecycle::fixedUpdates(*c); });
}

void Engine::runStarts() {
    if (startList_.empty()) return;
    for (Component* c : startList_)
        if (c->alive() && !Lifecycle::started(*c) && Lifecycle::awoken(*c) && c->isActiveAndEnabled())
            Lifecycle::runStart(*c);
    // A component that was disabled or not yet awoken stays listed and is tried again next frame.
    std::erase_if(startList_, [](Component* c) { return !c->alive() || Lifecycle::started(*c); });
}

void Engine::runUpdates() {
    for (Component* c : updateList_)
        if (c->alive() && Lifecycle::started(*c) && c->isActiveAndEnabled()) Lifecycle::runUpdate(*c);
    std::erase_if(updateList_, [](Component* c) { return !c->alive() || !Lifecycle::updates(*c); });
}

// The order matters. Scene loads and taps come before collectBehaviours, so that the objects they
// add or remove are reflected in this frame's lists. Starts come just before updates, so both can
// fall in one frame. Garbage goes last, because the lists may point to objects destroyed during
// the phases.
void Engine::frame(double realSeconds) {
    time_.beginFrame(realSeconds);
    scenes_.advanceLoads();
    input_->dispatchPending();
    collectBehaviours();
    runFixedSteps();
    runStarts();
    runUpdates();
    timers_.fireDue(time_.gameTime, time_.realTime, time_.frameCount);
    routines_.resumeDue(time_.gameTime, time_.realTime, time_.frameCount);
    tweens_->advance(time_.deltaTime, time_.unscaledDeltaTime);
    collectGarbage();
}

}  // namespace eng
