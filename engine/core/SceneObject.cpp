/*
 * Implements the nodes of the scene tree: ownership runs down through unique_ptr lists, while
 * parent_ and scene_ point back up. Moving a node takes it from one owner and hands it to another,
 * which relinks it. setActive and setParent compare the effective activity before and after, and
 * call Lifecycle on the subtree only when it flipped. Transforms are stored locally and world
 * values are computed on request through the parents, so nothing needs invalidating when an
 * ancestor moves.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {

Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float safeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    name_ = std::move(name);
    Engine::noteHierarchyChange();
}

void SceneObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    Engine::noteHierarchyChange();
}

// Works from the top down: a node reads its parent's cached flag, so the parent's flag must
// already be current when this is called.
void SceneObject::refreshActivity() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& c : children_) c->refreshActivity();
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_ || !alive()) return;
    // Under an inactive parent both readings are false, so only activeSelf_ changes and Lifecycle
    // is not called. The cache is refreshed before the Lifecycle calls, so callbacks see the new
    // state.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActivity();
    Engine::noteHierarchyChange();
    bool now = activeInHierarchy();
    if (was && !now) Lifecycle::disableSubtree(*this);
    if (!was && now) Lifecycle::enableSubtree(*this);
}

SceneObject* SceneObject::createChild(std::string name) {
    return Engine::current().create(std::move(name), this);
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    Engine::current().onComponentAttached(raw);
}

void SceneObject::destroyComponent(Component* component) {
    if (!component || component->objectPtr() != this) return;
    Lifecycle::destroyComponent(*component);
    // Searched only after the Lifecycle call, since callbacks may have changed the list and an
    // earlier iterator could dangle. Burying the component, instead of freeing it here, keeps its
    // memory valid for code still running in it.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    auto owned = std::move(*it);
    components_.erase(it);
    Engine::current().bury(std::move(owned));
}

std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    Engine::noteHierarchyChange();
    return owned;
}

void SceneObject::adoptChild(std::unique_ptr<SceneObject> child, int index) {
    Engine::noteHierarchyChange();
    child->parent_ = this;
    child->setSceneRecursive(scene_);
    child->refreshActivity();
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void SceneObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this || !alive()) return;
    if (newParent && newParent->isChildOf(*this)) return;  // a cycle would orphan both
    // Read before detaching, because the world values depend on the old parent and adoption
    // overwrites the cached activity.
    Vec3 worldPos = position();
    Vec3 worldScale = lossyScale();
    bool was = activeInHierarchy();

    std::unique_ptr<SceneObject> self =
        parent_ ? parent_->detachChild(this) : (scene_ ? scene_->detachRoot(this) : nullptr);
    assert(self && "an object always has an owner");
    if (!self) return;
    if (newParent) {
        newParent->adoptChild(std::move(self));
    } else {
        Scene* target = scene_ ? scene_ : &Engine::current().activeScene();
        target->adoptRoot(std::move(self));
    }

    if (keepWorldPosition) {
        setPosition(worldPos);
        // Dividing by the new parent's scale keeps the world scale: 2 under a parent scale of 4
        // becomes a local 0.5.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    bool now = activeInHierarchy();
    if (was && !now) Lifecycle::disableSubtree(*this);
    if (!was && now) Lifecycle::enableSubtree(*this);
}

int SceneObject::siblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return scene_ ? scene_->rootIndex(this) : -1;
}

// The index counts positions after removal: moving A to 1 in A, B, C first leaves B, C and then
// gives B, A, C.
void SceneObject::setSiblingIndex(int index) {
    if (parent_) {
        SceneObject* p = parent_;
        if (auto self = p->detachChild(this)) p->adoptChild(std::move(self), index);
        return;
    }
    if (scene_)
        if (auto self = scene_->detachRoot(this)) scene_->adoptRoot(std::move(self), index);
}

// adoptChild appends for any index at or past the end, so the siblings need not be counted.
void SceneObject::setAsLastSibling() {
    setSiblingIndex(1 << 30);
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Follows the first living child with a matching name, without trying a later namesake if the rest
// of the path fails below it. An empty path gives nullptr, not this object.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->alive() && c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

// Applies scale, then rotation, then offset, and repeats this up to the root. With scale 2,
// rotation 90 and position (10, 0), local (1, 0) becomes (2, 0), then (0, 2), then (10, 2). z is
// only offset.
Vec3 SceneObject::localToWorld(Vec3 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 r = rotate(scaled, localRotation_);
    Vec3 inParent{r.x + localPosition_.x, r.y + localPosition_.y, local.z + localPosition_.z};
    return parent_ ? parent_->localToWorld(inParent) : inParent;
}

// Undoes localToWorld, outermost ancestor first: in the same example (10, 2) loses the offset to
// give (0, 2), turns back to (2, 0) and is divided to (1, 0).
Vec3 SceneObject::worldToLocal(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->worldToLocal(world) : world;
    Vec2 d{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    Vec2 r = rotate(d, -localRotation_);
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), inParent.z - localPosition_.z};
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->localToWorld(localPosition_) : localPosition_;
}

void SceneObject::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->worldToLocal(world) : world;
}

Vec3 SceneObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

float SceneObject::worldRotation() const {
    float r = 0;
    for (const SceneObject* o = this; o; o = o->parent_) r += o->localRotation_;
    return r;
}

// The rectangle is centred on the local origin and includes its edges: a width of 100 accepts
// local x from -50 to 50.
bool SceneObject::containsWorldPoint(Vec2 world) const {
    if (size_.x <= 0 || size_.y <= 0) return false;
    Vec3 local = worldToLocal({world.x, world.y, 0});
    return std::abs(local.x) <= size_.x * 0.5f && std::abs(local.y) <= size_.y * 0.5f;
}

void destroy(SceneObject* object) {
    if (!object || !object->alive()) return;
    Engine::current().destroyObject(object);
}

}  // namespace eng
