/*
 * Clears the stored flag as it starts; on close it clicks, opens the pre-play popup under the
 * canvas and then destroys its own object.
 */
#include "game/meta/KitchenUpgradesStandIn.h"

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"
#include "game/progress/PreferenceKeys.h"

void KitchenUpgradesStandIn::start() { eng::PreferenceStore::instance().setInt(PreferenceKeys::ShowKitchenUpgrade, 0); }

void KitchenUpgradesStandIn::closeKitchenUpgrades() {
    SoundManager::instance()->SoundButtonClick();
    eng::Engine& engine = eng::Engine::current();
    // Without a canvas or a popup template nothing opens, but the screen still closes.
    if (eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas))
        if (eng::SceneObject* popup = engine.templates().instantiate(PrePlayPath, canvas, eng::Layout::Reset))
            popup->setActive(true);
    eng::destroy(&object());
}
