/*
 * Copies the popup template under the canvas, writes the caption and amounts into it, and removes
 * it on close. The amounts are only displayed here, so paying them into the wallet is up to the
 * caller.
 */
#include "game/meta/RewardPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"

RewardPopup* RewardPopup::open(const std::string& caption, int coins, int gems) {
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    eng::SceneObject* o = canvas ? engine.templates().instantiate(Template, canvas) : nullptr;
    RewardPopup* popup = o ? o->getComponent<RewardPopup>() : nullptr;
    // A missing canvas or copy leaves this null as well, so one check covers every step above.
    if (!popup) {
        eng::log::warning("the reward popup could not be shown (no canvas or no template)");
        return nullptr;
    }
    if (eng::Text* t = popup->txtCaption.get()) t->text = caption;
    if (eng::Text* t = popup->txtCoins.get()) t->text = "+" + std::to_string(coins);
    if (eng::Text* t = popup->txtGems.get()) t->text = "+" + std::to_string(gems);
    return popup;
}

void RewardPopup::closePopup() {
    if (closing_) return;
    // Set before the click and the destroy, so a repeated call triggers neither again.
    closing_ = true;
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
