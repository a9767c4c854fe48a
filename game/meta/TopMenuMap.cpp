/*
 * Runs the map's top bar and opens the popups asked for in the preference store. start publishes
 * `instance`, opens the flagged popups in a fixed order and then fills the bar. Later refreshes
 * arrive through walletChanged and rerun the same update.
 */
#include "game/meta/TopMenuMap.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/contract/Tags.h"
#include "game/meta/ProgressNotice.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"
#include "game/tutorial/TutorialController.h"

namespace {
void show(const eng::Ref<eng::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}
}  // namespace

void TopMenuMap::start() {
    // Published before the popups open, so code they run can already reach the top bar, as
    // RewardSparks::topBarPart does.
    instance = this;
    eng::Engine& engine = eng::Engine::current();
    sceneName = engine.scenes().activeSceneName();
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // The kitchen screen comes even during the tutorial, which guides the player through it.
    if (store.getInt(PreferenceKeys::ShowKitchenUpgrade) == 1) openPopup(KitchenUpgradesPopup);
    // The flag is only read here, so when the tutorial or another scene holds the popup back, the
    // stored 1 stays as it was.
    if (store.getInt(PreferenceKeys::ShowPrePlay) == 1 && !TutorialController::isTutorial &&
        sceneName == "Map")
        openPopup(PrePlayPopupPath);
    // The key's presence counts, not its value. UnlockRestaurantComplete::start deletes it, which
    // keeps the popup from returning on the next map start.
    if (store.hasKey(PreferenceKeys::NewRestaurantUnlockedPopup)) openPopup(NewRestaurantPopup);
    // Last, so it lies above the others: the player reads what happened to the saved game first.
    ProgressNotice::showIfAny();
    updateCoinsGemsXp();
}

void TopMenuMap::openPopup(const char* path) {
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    if (!canvas) {
        eng::log::warning(std::string("map: no object tagged Canvas for ") + path);
        return;
    }
    if (eng::SceneObject* popup = engine.templates().instantiate(path, canvas, eng::Layout::Reset))
        popup->setActive(true);
}

void TopMenuMap::updateCoinsGemsXp() {
    // countInit stops at 1 here, so it works as a once-only guard for the sound and not as a
    // running count.
    if (countInit == 0) {
        GlobalFunctions::playEffect("Sound_Register");
        ++countInit;
    }
    show(txtCoins, std::to_string(GlobalFunctions::GetCoins()));
    show(txtGems, std::to_string(GlobalFunctions::GetGems()));
    show(txtXp, GlobalFunctions::GetGameXpText());
    show(txtLvl, std::to_string(GlobalFunctions::GetGameXpLvl()));
}
