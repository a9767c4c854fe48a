/*
 * Plays the click, then destroys the popup's own object to close it.
 */
#include "game/flow/LevelsController.h"

#include "engine/core/SceneObject.h"
#include "game/audio/SoundManager.h"

void LevelsController::closeLevelPopup() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
