#pragma once
// A scene owns its root objects. The engine has the active scene and one scene of objects marked to
// survive scene changes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    SceneObject* create(std::string name);
    size_t rootCount() const { return roots_.size(); }
    SceneObject* root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

    // "Canvas/Popup/Close": the first segment names a root, the rest a child path. Inactive objects
    // are found too when includeInactive is set.
    SceneObject* find(std::string_view path, bool includeInactive = false) const;
    void collectWithTag(std::string_view tag, std::vector<SceneObject*>& out, bool activeOnly = true) const;

    // Destroys every root (their children with them).
    void destroyAll();

  private:
    friend class SceneObject;
    friend class Engine;
    std::unique_ptr<SceneObject> detachRoot(SceneObject* root);
    void adoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
    int rootIndex(const SceneObject* root) const;

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace eng
