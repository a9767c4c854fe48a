/*
 * Presents the highest unlocked shop and leads on to its next popup. start makes that shop
 * current, uses up the stored one-time keys and picks the button to show; OpenRestaurant then
 * brings up PopupToShow and removes this popup.
 */
#include "game/meta/UnlockRestaurantComplete.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"

void UnlockRestaurantComplete::start() {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // Lives until start returns, so the shop change and the key deletions below share one
    // transaction.
    eng::StoreTransaction shown;
    RestaurantToOpen = GlobalFunctions::getUnlockedRestaurant();
    store.setInt(PreferenceKeys::CurrentRestaurant, RestaurantToOpen);
    store.deleteKey(PreferenceKeys::NewRestaurantUnlockedPopup);
    // Read before the key is deleted further down, since both buttons depend on it and exactly one
    // of them should be active.
    const bool bought = store.hasKey(PreferenceKeys::UnlockRestaurantFromPurchase);
    if (btnOpenRestaurant) btnOpenRestaurant->object().setActive(!bought);
    if (btnAwesome) btnAwesome->object().setActive(bought);
    if (bought) store.deleteKey(PreferenceKeys::UnlockRestaurantFromPurchase);
    // Kept signed so that shop 1 gives -1 and fails the range check, leaving the picture as it is;
    // shop 3 gives 1.
    const int row = RestaurantToOpen - 2;
    if (RestaurantImage && row >= 0 && row < static_cast<int>(RestaurantImages.size()))
        RestaurantImage->sprite = RestaurantImages[static_cast<size_t>(row)];
}

void UnlockRestaurantComplete::OpenRestaurant() {
    SoundManager::instance()->SoundButtonClick();
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    if (canvas && !PopupToShow.empty()) {
        if (eng::SceneObject* popup = engine.templates().instantiate(PopupToShow, canvas, eng::Layout::Reset))
            popup->setActive(true);
    } else {
        eng::log::warning("new-shop popup: nothing to show for the open-shop button");
    }
    // Reached on both branches, so the popup closes even when there was nothing to bring up.
    eng::destroy(&object());
}
