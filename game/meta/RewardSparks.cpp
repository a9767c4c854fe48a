/*
 * Places effect copies and popups under the canvas. fly starts an effect at the source object's
 * position and hands its first child the top bar part that topBarPart finds; openOnCanvas covers
 * the popups and is independent of the other two.
 */
#include "game/meta/RewardSparks.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/contract/Tags.h"
#include "game/level/StarEffect.h"
#include "game/meta/TopMenuMap.h"

namespace {
constexpr float kSparkDepth = -100;
}  // namespace

void RewardSparks::fly(const char* effectPath, const eng::SceneObject& from, const std::string& targetPath) {
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    if (!canvas) return;
    eng::SceneObject* effect = engine.templates().instantiate(effectPath, canvas, eng::Layout::Reset);
    if (!effect) return;
    eng::Vec3 at = from.position();
    // Replaces the source's own z, so every spark starts at the same depth wherever it comes from.
    at.z = kSparkDepth;
    effect->setPosition(at);
    effect->setLocalScale(1);
    // The order of children in the template matters: StarEffect must sit on child 0, or the copy
    // gets no target.
    eng::SceneObject* first = effect->child(0);
    StarEffect* flight = first ? first->getComponent<StarEffect>() : nullptr;
    if (!flight) {
        eng::log::warning(std::string(effectPath) + " has no flying first child");
        return;
    }
    flight->_target = topBarPart(targetPath);
}

eng::SceneObject* RewardSparks::topBarPart(const std::string& path) {
    // The canvas search below also runs when a map is up but has nothing at this path. The result
    // can still be null.
    if (TopMenuMap::instance)
        if (eng::SceneObject* o = TopMenuMap::instance->object().find(path)) return o;
    eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas);
    return canvas ? canvas->find(path) : nullptr;
}

eng::SceneObject* RewardSparks::openOnCanvas(const char* templatePath) {
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    if (!canvas) {
        eng::log::warning(std::string("no object tagged Canvas for ") + templatePath);
        return nullptr;
    }
    eng::SceneObject* popup = engine.templates().instantiate(templatePath, canvas, eng::Layout::Reset);
    // Switches the copy on whatever active state the template was saved with.
    if (popup) popup->setActive(true);
    return popup;
}
