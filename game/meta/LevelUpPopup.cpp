/*
 * Builds the level-up popup from its template and fills it in a single static call, which connect
 * hands to GlobalFunctions as the hook, so no popup has to exist beforehand. The amounts are
 * worked out here from the level and the bonus constants, apart from any payment, and Collect only
 * closes the popup.
 */
#include "game/meta/LevelUpPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/data/GameConstant.h"
#include "game/meta/RewardSparks.h"
#include "game/progress/GlobalFunctions.h"

namespace {

// A path that leads nowhere, or to an object without a Text, is skipped, so the other labels are
// still filled.
void setLabel(eng::SceneObject& popup, const char* path, int value) {
    if (eng::SceneObject* o = popup.find(path))
        if (auto* text = o->getComponent<eng::Text>()) text->text = std::to_string(value);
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
    // Each spark starts at its own reward label; a popup without that label just gets no spark.
    if (eng::SceneObject* coins = popup->find(names::RewardCoinsPath))
        spark(CoinEffectPath, *coins, names::coinsImgPath());
    if (eng::SceneObject* gems = popup->find(names::RewardGemsPath))
        spark(GemsEffectPath, *gems, names::gemsImgPath());
}

void LevelUpPopup::spark(const char* effectPath, eng::SceneObject& from, const std::string& targetPath) {
    RewardSparks::fly(effectPath, from, targetPath);
}

void LevelUpPopup::Collect() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
