#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void SceneManager::registerScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    for (const auto& queued : loads_)
        if (queued->name_ == name) return queued;
    auto load = std::shared_ptr<SceneLoad>(new SceneLoad(name));
    loads_.push_back(load);
    return load;
}

namespace {
// Whatever the presenter does, the load may activate once it has finished.
Routine presentAndRelease(std::shared_ptr<SceneLoad> load, Routine presenter) {
    co_await std::move(presenter);
    load->allowSceneActivation = true;
}
}  // namespace

std::shared_ptr<SceneLoad> SceneManager::loadSceneWith(const std::string& name, const Presenter& presenter) {
    for (const auto& queued : loads_)
        if (queued->name_ == name) return queued;
    auto load = loadSceneAsync(name);
    load->allowSceneActivation = false;
    // No owner: no object's end stops it.
    Engine::current().routines().start(HandleId{}, presentAndRelease(load, presenter(load)));
    return load;
}

void SceneManager::loadSceneNow(const std::string& name) {
    // Loads asked for before are dropped; their presenters see them as done and end.
    for (const auto& load : loads_) load->done_ = true;
    loads_.clear();
    activate(name);
}

void SceneManager::advanceLoads() {
    if (loads_.empty()) return;
    // The builders have nothing to stream, so a load is ready (0.9) one frame after it was asked for;
    // activation then waits for the caller's permission, one load at a time in the order asked.
    auto load = loads_.front();
    if (load->progress_ < 0.9f) {
        load->progress_ = 0.9f;
        return;
    }
    if (!load->allowSceneActivation) return;
    loads_.erase(loads_.begin());
    activate(load->name_);
    load->progress_ = 1.0f;
    load->done_ = true;
}

void SceneManager::activate(const std::string& name) {
    Engine& engine = Engine::current();
    auto it = builders_.find(name);
    if (it == builders_.end()) log::error("no scene is registered as \"" + name + "\"");
    engine.replaceActiveScene(name);
    activeName_ = name;
    if (it == builders_.end()) return;
    BuildBatch batch;
    it->second(engine.activeScene());
}

}  // namespace eng
