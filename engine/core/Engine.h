#pragma once
// The engine: scenes and their objects, the clock, timed callbacks, routines, tweens, random numbers
// and tap routing, driven one frame at a time by a window loop or by the headless driver. One engine
// exists at a time; behaviours reach it through Engine::current() and the small facades (Time, Random).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/time/Random.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TimerQueue.h"

namespace eng {

class TweenManager;
class TapRouter;
class PhysicsWorld;

class Engine {
  public:
    explicit Engine(uint64_t seed = 5489u);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // One frame of the loop, realSeconds of wall time after the previous one.
    void frame(double realSeconds);

    // --- objects ---
    // A new root object in the active scene (or under parent).
    SceneObject* create(std::string name, SceneObject* parent = nullptr);
    void dontDestroyOnLoad(SceneObject* object);
    // Every live object that has the tag; active ones only unless asked. Answers are kept by tag
    // until the hierarchy changes, so asking every frame costs a lookup.
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // "Canvas/TopBar/Coins" from the roots of the active and the surviving scene; active objects only.
    SceneObject* find(std::string_view path) const;
    // Calls fn on every object in drawing order (parents before children, siblings in order).
    template <class Fn>
    void forEachObject(Fn&& fn, bool activeOnly = true) const {
        for (const Scene* s : {persistent_.get(), active_.get()})
            for (size_t i = 0; i < s->rootCount(); ++i) visit(s->root(i), fn, activeOnly);
    }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    SceneManager& scenes() { return scenes_; }
    Templates& templates() { return templates_; }

    // --- services ---
    TimeState& timeState() { return time_; }
    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    TapRouter& input() { return *input_; }
    PhysicsWorld& physics() { return *physics_; }
    RandomSource& random() { return random_; }
    // The main camera and the screen it draws on (set by the window or the offscreen target).
    Camera& camera() { return camera_; }
    Screen& screen() { return screen_; }

    // While a batch is open, new components wait to be woken until it closes, so that a scene or
    // template builder can wire every field before any awake() runs.
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    // Destroys the object and its subtree now (hooks run, handles empty); memory goes at frame end.
    void destroyObject(SceneObject* object);

    // Lifecycle plumbing used by SceneObject.
    void onComponentAttached(Component* component);
    void bury(std::unique_ptr<SceneObject> object);
    void bury(std::unique_ptr<Component> component);
    // Destroys everything buried this frame; also run by the frame loop at its end.
    void collectGarbage();

    // Replaces the active scene now (used by the scene manager at the start of a frame).
    void replaceActiveScene(std::string name);

    // Called whenever objects or components join, leave, move or change activity: the frame's lists
    // of components to start and update are rebuilt from the hierarchy at the next frame.
    static void noteHierarchyChange();
    // Moves on with every such change (and with renames): a search by path or tag made at one
    // version holds for as long as the version stays.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // How many components the frame walks in each phase (after the last frame's rebuild).
    struct PhaseCounts {
        size_t starting = 0, updating = 0, fixedUpdating = 0;
    };
    PhaseCounts phaseCounts() const { return {startList_.size(), updateList_.size(), fixedList_.size()}; }

  private:
    template <class Fn>
    static void visit(SceneObject* o, Fn& fn, bool activeOnly) {
        if (activeOnly && !o->activeSelf()) return;
        fn(*o);
        for (size_t i = 0; i < o->childCount(); ++i) visit(o->child(i), fn, activeOnly);
    }
    void collectBehaviours();
    void runFixedSteps();
    void runStarts();
    void runUpdates();

    TimeState time_;
    TimerQueue timers_;
    RoutineScheduler routines_;
    RandomSource random_;
    Camera camera_;
    Screen screen_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<TapRouter> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    SceneManager scenes_;
    Templates templates_;

    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;
    // The objects with a tag, surviving scene first, as found at a hierarchy version.
    struct TagAnswer {
        uint64_t version = 0;
        std::vector<SceneObject*> objects;
    };
    const std::vector<SceneObject*>& tagged(std::string_view tag) const;
    mutable std::map<std::string, TagAnswer, std::less<>> tagAnswers_;
    // This frame's walk, in hierarchy order, by phase: components not yet started, and those that
    // update or fixed-update. Rebuilt only when the hierarchy changed since the last build; a
    // component whose default update() ran leaves its list after the phase.
    std::vector<Component*> startList_;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    uint64_t hierarchyVersion_ = 1;
    uint64_t builtVersion_ = 0;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

// RAII form of beginBuild/endBuild.
class BuildBatch {
  public:
    BuildBatch() { Engine::current().beginBuild(); }
    ~BuildBatch() { Engine::current().endBuild(); }
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;
};

}  // namespace eng
