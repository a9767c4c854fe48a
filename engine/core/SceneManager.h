#pragma once
// Scenes are registered by name as builders. A load runs "in the background": its progress climbs to
// 0.9 and holds there while activation is held back; the frame after activation is allowed, the old
// scene's objects are destroyed (not the surviving ones), the new scene is built and the load is done.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace eng {

class Scene;

class SceneLoad {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }

  private:
    friend class SceneManager;
    explicit SceneLoad(std::string name) : name_(std::move(name)) {}
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    void registerScene(std::string name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
    std::vector<std::string> sceneNames() const;

    // Starts a background load; the caller may hold activation through allowSceneActivation. Asking
    // for a scene whose load is already queued joins that load instead of queueing a second one.
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    // A load with activation held, shown by presenter (a loading screen) until it is done. The
    // presenter runs as the scene manager's own routine, not the asking screen's: closing or
    // destroying that screen cannot strand the load, and activation is allowed when the presenter
    // ends, so a load never waits for ever. Joining a queued load starts no second presenter.
    using Presenter = std::function<Routine(std::shared_ptr<SceneLoad>)>;
    std::shared_ptr<SceneLoad> loadSceneWith(const std::string& name, const Presenter& presenter);
    // True from the moment a load is asked for until its scene is active.
    bool isLoading() const { return !loads_.empty(); }
    // Switches at the start of the next frame.
    void loadScene(const std::string& name) { loadSceneAsync(name); }
    // Switches right now; for start-up and tests, never from inside a frame.
    void loadSceneNow(const std::string& name);

    const std::string& activeSceneName() const { return activeName_; }

    // Called by the engine at the start of every frame.
    void advanceLoads();

  private:
    void activate(const std::string& name);

    std::map<std::string, Builder> builders_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::string activeName_;
};

}  // namespace eng
