/*
 * Owns a list of root objects and hands them in and out as unique_ptr, telling the engine of each
 * change so that its cached lists are rebuilt. Searches by path or tag walk down from the roots in
 * order and can leave out inactive objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Scene::~Scene() = default;

SceneObject* Scene::create(std::string name) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this));
    SceneObject* raw = owned.get();
    roots_.push_back(std::move(owned));
    Engine::noteHierarchyChange();
    return raw;
}

// Ownership passes to the caller, and dropping the result frees the object at once. An object that
// is not a root here gives null and changes nothing.
std::unique_ptr<SceneObject> Scene::detachRoot(SceneObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    Engine::noteHierarchyChange();
    return owned;
}

void Scene::adoptRoot(std::unique_ptr<SceneObject> root, int index) {
    Engine::noteHierarchyChange();
    root->parent_ = nullptr;
    root->setSceneRecursive(this);
    root->refreshActivity();
    // A negative or too large index appends: with three roots, 1 makes the new root second and 3
    // puts it last.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

int Scene::rootIndex(const SceneObject* root) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return static_cast<int>(i);
    return -1;
}

SceneObject* Scene::find(std::string_view path, bool includeInactive) const {
    size_t slash = path.find('/');
    // For "Canvas/TopBar" this is "Canvas", and "TopBar" goes to that root's own find. Without a
    // slash the position is npos, and substr takes the whole path.
    std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (!r->alive() || r->name() != first) continue;
        if (!includeInactive && !r->activeSelf()) continue;
        if (slash == std::string_view::npos) return r.get();
        SceneObject* found = r->find(path.substr(slash + 1));
        // A miss does not end the search, since a later root may have the same name.
        if (found && (includeInactive || found->activeInHierarchy())) return found;
    }
    return nullptr;
}

namespace {
void collectTagged(SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out, bool activeOnly) {
    // A dead or inactive object ends the walk for its whole branch, so checking activeSelf() at
    // each level is enough.
    if (!o.alive() || (activeOnly && !o.activeSelf())) return;
    if (o.tag() == tag) out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i) collectTagged(*o.child(i), tag, out, activeOnly);
}
}  // namespace

void Scene::collectWithTag(std::string_view tag, std::vector<SceneObject*>& out, bool activeOnly) const {
    for (const auto& r : roots_) collectTagged(*r, tag, out, activeOnly);
}

void Scene::destroyAll() {
    // Copy first: destroying moves roots out of the list.
    std::vector<SceneObject*> roots;
    for (auto& r : roots_) roots.push_back(r.get());
    for (SceneObject* r : roots) destroy(r);
}

}  // namespace eng
