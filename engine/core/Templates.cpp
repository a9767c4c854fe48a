/*
 * Maps paths to builder functions and makes each copy by running the builder on a newly created
 * root.
 */
#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void Templates::add(std::string path, Builder builder) {
    builders_[std::move(path)] = std::move(builder);
}

bool Templates::has(std::string_view path) const {
    return builders_.find(path) != builders_.end();
}

std::vector<std::string> Templates::paths() const {
    std::vector<std::string> out;
    for (const auto& [path, builder] : builders_) out.push_back(path);
    return out;
}

SceneObject* Templates::instantiate(std::string_view path, SceneObject* parent, Layout layout) {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        log::error("no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    Engine& engine = Engine::current();
    size_t slash = path.rfind('/');
    // "Game/MissionPopup" names the root "MissionPopup"; a path with no slash is used whole.
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Stays open until return, so the layout reset is done before the batch ends.
    BuildBatch batch;
    SceneObject* root = engine.create(name, parent);
    it->second(*root);
    // Comes after the builder, which may have set a position and scale of its own.
    if (layout == Layout::Reset) {
        root->setLocalPosition(0, 0, 0);
        root->setLocalScale(1);
    }
    return root;
}

}  // namespace eng
