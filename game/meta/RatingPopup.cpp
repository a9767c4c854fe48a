/*
 * Handles the three ways out of the rating popup. Both answers go through answer(), which sets the
 * in-memory guard and the stored mark before the popup is destroyed; closePopup touches neither,
 * so the question stays open.
 */
#include "game/meta/RatingPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/os/AddressOpener.h"
#include "engine/store/PreferenceStore.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameConstant.h"
#include "game/progress/PreferenceKeys.h"

void RatingPopup::answer() {
    answered_ = true;
    eng::PreferenceStore::instance().setInt(PreferenceKeys::Rating, 1);
}

void RatingPopup::rateApp() {
    if (answered_) return;  // one store page per answer, however fast the taps
    SoundManager::instance()->SoundButtonClick();
    answer();
    eng::AddressOpener::instance().open(GameConstant::RATING_LINK());
    eng::destroy(&object());
}

void RatingPopup::hateApp() {
    // Shares the guard with rateApp, so the first answer wins and a tap on the other button does
    // nothing.
    if (answered_) return;
    SoundManager::instance()->SoundButtonClick();
    answer();
    eng::destroy(&object());
}

void RatingPopup::closePopup() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
