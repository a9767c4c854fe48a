#pragma once
// A node of the scene: name, tag, activation, an ordered list of children it owns, components it owns,
// and a 2D transform (position with a z for layering, rotation about z, scale). Objects are created
// through Engine::create / SceneObject::createChild and removed with destroy(); Ref<SceneObject>
// reads as empty from that moment.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Scene;

class SceneObject final : public Handled {
  public:
    ~SceneObject() override;

    // --- identity ---
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    bool destroyed() const { return !alive(); }

    // --- activation ---
    bool activeSelf() const { return activeSelf_; }
    // Kept up to date on every activation and re-parenting, so asking is free.
    bool activeInHierarchy() const { return activeInHierarchy_ && alive(); }
    void setActive(bool active);

    // --- hierarchy ---
    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    SceneObject* createChild(std::string name);
    // Re-parents this object (nullptr: a root of its scene), appended as the last child. With
    // keepWorldPosition the world position and scale stay as they are; otherwise the local layout does.
    void setParent(SceneObject* newParent, bool keepWorldPosition = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const SceneObject& ancestor) const;

    // A descendant by a path of child names, "BG/UpgradeArea/Restaurant1"; inactive ones included.
    SceneObject* find(std::string_view path) const;

    // --- transform ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalPosition(float x, float y, float z = 0) { localPosition_ = {x, y, z}; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    void setLocalScale(float s) { localScale_ = {s, s, 1}; }
    float localRotation() const { return localRotation_; }  // degrees about z, counter-clockwise
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 position() const;  // world
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;  // world scale
    float worldRotation() const;
    // The rectangle taps and layout use, in local units before scale (0 by 0 takes no taps).
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    void setSize(float w, float h) { size_ = {w, h}; }
    // Maps a point from this object's local space to the world, and back.
    Vec3 localToWorld(Vec3 local) const;
    Vec3 worldToLocal(Vec3 world) const;
    bool containsWorldPoint(Vec2 world) const;

    // --- components ---
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and its descendants depth first; hidden ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (ch->alive())
                if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Removes one component: its onDisable/onDestroy run now, its memory goes at the end of the frame.
    void destroyComponent(Component* component);

  private:
    friend class Engine;
    friend class Scene;
    friend class Lifecycle;

    SceneObject(std::string name, Scene* scene);
    void attach(std::unique_ptr<Component> component);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            if (ch->alive()) ch->collectInChildren(out, includeInactive);
    }
    std::unique_ptr<SceneObject> detachChild(SceneObject* child);
    void adoptChild(std::unique_ptr<SceneObject> child, int index = -1);
    void setSceneRecursive(Scene* scene);
    void refreshActivity();

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    SceneObject* parent_ = nullptr;  // non-owning: the parent owns us
    Scene* scene_ = nullptr;         // non-owning: the scene owns our root
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::one();
    float localRotation_ = 0;
    Vec2 size_{};
};

// Destroys an object with its children (nullptr is ignored). Refs read as empty at once.
void destroy(SceneObject* object);
inline void destroy(const Ref<SceneObject>& object) {
    destroy(object.get());
}

}  // namespace eng
