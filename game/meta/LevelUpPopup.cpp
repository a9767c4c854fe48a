#include "game/meta/LevelUpPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/data/GameConstant.h"
#include "game/level/StarEffect.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"

namespace {

// Sparks fly in front of everything on the canvas.
constexpr float kSparkDepth = -100;

void setLabel(eng::SceneObject& popup, const char* path, int value) {
    if (eng::SceneObject* o = popup.find(path))
        if (auto* text = o->getComponent<eng::Text>()) text->text = std::to_string(value);
}

eng::SceneObject* topBarPart(const std::string& path) {
    if (TopMenuMap::instance)
        if (eng::SceneObject* o = TopMenuMap::instance->object().find(path)) return o;
    eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas);
    return canvas ? canvas->find(path) : nullptr;
}

}  // namespace

void LevelUpPopup::connect() {
    GlobalFunctions::setLevelUpPopup(&LevelUpPopup::showFor);
}

void LevelUpPopup::showFor(int level) {
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    if (!canvas) return;
    eng::SceneObject* popup = engine.templates().instantiate(TemplatePath, canvas, eng::Layout::Reset);
    if (!popup) return;
    popup->setActive(true);
    setLabel(*popup, "Level/LevelNbr", level);
    setLabel(*popup, names::RewardCoinsPath, level * GameConstant::XPCoinsLevelBonus);
    setLabel(*popup, names::RewardGemsPath, level * GameConstant::XPGemsLevelBonus);
    if (eng::SceneObject* coins = popup->find(names::RewardCoinsPath))
        spark(CoinEffectPath, *coins, names::coinsImgPath());
    if (eng::SceneObject* gems = popup->find(names::RewardGemsPath))
        spark(GemsEffectPath, *gems, names::gemsImgPath());
}

void LevelUpPopup::spark(const char* effectPath, eng::SceneObject& from, const std::string& targetPath) {
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    eng::SceneObject* effect = engine.templates().instantiate(effectPath, canvas, eng::Layout::Reset);
    if (!effect) return;
    eng::Vec3 at = from.position();
    at.z = kSparkDepth;
    effect->setPosition(at);
    effect->setLocalScale(1);
    eng::SceneObject* first = effect->child(0);
    StarEffect* flight = first ? first->getComponent<StarEffect>() : nullptr;
    if (!flight) {
        eng::log::warning(std::string(effectPath) + " has no flying first child");
        return;
    }
    flight->_target = topBarPart(targetPath);
}

void LevelUpPopup::Collect() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
