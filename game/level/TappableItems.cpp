/*
 * Runs the one operation that tapAction selects when the target is tapped. Three operations reveal
 * entries of ItemsToShow themselves: a raw item on a pan, the first hidden entry, or every hidden
 * entry. The other two only switch on the machine's clock and smoke and reveal nothing here.
 * Throughout, an inactive object is one that is free to use, and an entry without its Unlocked
 * flag is passed over. Each frame update matches the smoke to the clock and the game state.
 */
#include "game/level/TappableItems.h"

#include "engine/ui/Image.h"
#include "game/contract/ObjectNames.h"
#include "game/data/GameSetting.h"
#include "game/level/TappableCookedItem.h"
#include "game/level/UnlockItem.h"

namespace {

// An object without an UnlockItem counts as locked.
bool unlocked(const eng::SceneObject& o) {
    auto* u = o.getComponent<UnlockItem>();
    return u && u->Unlocked;
}

void showChild(eng::SceneObject& o, const char* name, bool show) {
    if (eng::SceneObject* c = o.find(name)) c->setActive(show);
}

}  // namespace

void TappableItems::start() {
    // An animator already assigned is kept; the lookup runs only when a clip is named.
    if (!animation && !animationClip.empty()) animation = object().getComponent<eng::Animator>();
}

void TappableItems::onTap(const eng::TapEvent&) {
    switch (tapAction) {
        case TapAction::showItems:
            showItems();
            break;
        case TapAction::showSingleItems:
            showSingleItems();
            break;
        case TapAction::showAllItems:
            showAllItems();
            break;
        case TapAction::processFriedItems:
            processFriedItems();
            break;
        case TapAction::processAllItems:
            processAllItems();
            break;
        case TapAction::none:
            break;
    }
}

// Takes the first inactive child that has a TappableCookedItem. False means the pan had none, and
// showItems goes on to the next pan.
bool TappableItems::placeOnPan(eng::SceneObject& pan) {
    for (size_t i = 0; i < pan.childCount(); ++i) {
        eng::SceneObject* item = pan.child(i);
        if (item->activeSelf()) continue;
        auto* cooked = item->getComponent<TappableCookedItem>();
        if (!cooked) continue;
        // The child is reused, not created, so its picture goes back to initialImage before it
        // shows.
        if (auto* img = item->getComponent<eng::Image>()) img->sprite = cooked->initialImage;
        item->setActive(true);
        showChild(*item, names::Clock, true);
        // This marker hangs on the pan itself, while the clock above belongs to the item.
        if (GameSetting::burnBoostActive) showChild(pan, names::NoBurnMarker, true);
        return true;
    }
    return false;
}

// One raw item per tap, onto the first pan that is in play and free.
void TappableItems::showItems() {
    for (auto& ref : ItemsToShow) {
        eng::SceneObject* pan = ref.get();
        if (!pan || !pan->activeSelf()) continue;
        auto* u = pan->getComponent<UnlockItem>();
        if (!u || !u->Unlocked || !u->WithChildrenToUnlock) continue;
        eng::SceneObject* first = pan->child(0);
        // Only the first child decides whether a pan is free; the others are not looked at here.
        if (!first || first->activeSelf()) continue;
        showUnlockEffect();
        if (placeOnPan(*pan)) return;
    }
}

void TappableItems::showSingleItems() {
    for (auto& ref : ItemsToShow) {
        eng::SceneObject* item = ref.get();
        if (!item || item->activeSelf() || !unlocked(*item)) continue;
        item->setActive(true);
        if (item->childCount() > 0) showChild(*item, names::Clock, true);
        if (animation && !animationClip.empty()) animation->play(animationClip, true);
        return;
    }
}

void TappableItems::showAllItems() {
    for (auto& ref : ItemsToShow)
        if (eng::SceneObject* item = ref.get(); item && !item->activeSelf() && unlocked(*item))
            item->setActive(true);
}

void TappableItems::startMachine() {
    if (Clock) Clock->setActive(true);
    if (smokeEffect) smokeEffect->setActive(true);
}

void TappableItems::processFriedItems() {
    for (auto& ref : ItemsToShow)
        if (eng::SceneObject* item = ref.get(); item && !item->activeSelf() && unlocked(*item)) {
            // One hidden unlocked portion is enough, and returning at once starts the machine a
            // single time.
            startMachine();
            return;
        }
}

// Only when every unlocked portion is gone (also when none is unlocked at all).
void TappableItems::processAllItems() {
    int unlockedCount = 0;
    int hiddenUnlocked = 0;
    for (auto& ref : ItemsToShow) {
        eng::SceneObject* item = ref.get();
        if (!item || !unlocked(*item)) continue;
        ++unlockedCount;
        if (!item->activeSelf()) ++hiddenUnlocked;
    }
    // Equal counts mean that no unlocked portion is visible: 3 unlocked with 3 hidden starts the
    // machine, 3 with 2 hidden does not.
    if (unlockedCount == hiddenUnlocked) startMachine();
}

void TappableItems::showUnlockEffect() {
    eng::SceneObject* effect = UnlockingEffect.get();
    // An inactive effect is not woken, and one already in unlockingClip is left to run instead of
    // being restarted.
    if (!effect || !effect->activeSelf()) return;
    if (auto* anim = effect->getComponent<eng::Animator>(); anim && anim->currentState() != unlockingClip)
        anim->play(unlockingClip, true);
}

void TappableItems::update() {
    if (!smokeEffect || !Clock) return;
    const GameState s = GameSetting::_gameState;
    const bool frozen = s == GameState::isPause || s == GameState::isGameover;
    // With the clock running, smoke disappears on pause or game over and returns on the first
    // update after it. With the clock inactive neither branch applies, so whatever stops the clock
    // must hide the smoke too.
    if (Clock->activeSelf() && frozen)
        smokeEffect->setActive(false);
    else if (Clock->activeSelf() && !smokeEffect->activeSelf())
        smokeEffect->setActive(true);
}
