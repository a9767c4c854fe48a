#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void SceneManager::registerScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::shared_ptr<SceneLoad>(new SceneLoad(name));
    loads_.push_back(load);
    return load;
}

void SceneManager::loadSceneNow(const std::string& name) {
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
