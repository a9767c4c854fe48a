/*
 * Moves the tutorial on when its object is used. A tap or the auto-hide timer enters
 * ShowHideTutorial(), which drops the call while the step does not match or a customer or clock is
 * still awaited. processTutorial() then stores a resume mark if asked to, and shows another step
 * or ends the lesson. It does not repeat those checks, so calling it directly skips them.
 */
#include "game/tutorial/TutorialClick.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/contract/ObjectNames.h"
#include "game/level/CookingTimer.h"
#include "game/level/RestaurantManager.h"
#include "game/level/TappableItems.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/tutorial/TutorialController.h"

namespace {

TutorialController* controller() {
    return TutorialController::instance.get();
}

bool gameTutorial() {
    TutorialController* c = controller();
    return c && c->isGameTutorial();
}

}  // namespace

void TutorialClick::awake() {
    currentSceneName = eng::Engine::current().scenes().activeSceneName();
}

void TutorialClick::start() {
    // The timer takes the same way as a tap, so it cannot end a step that is still waiting.
    if (AutoHide) invoke("AutoHide", kAutoHideSeconds, [this] { ShowHideTutorial(); });
}

bool TutorialClick::waitingForCustomer() const {
    // gameTutorial() has to come before the controller() access: it is false when there is no
    // controller, which keeps the pointer from being used while null.
    if (!WaitForCustomer || !gameTutorial() || controller()->forceTutorialShow) return false;
    RestaurantManager* m = RestaurantManager::instance.get();
    // Without a restaurant manager the customer counts as not ready.
    return !m || !m->checkCustomerReadyForTutorial();
}

// A reveal target starts its own clock when tapped; anything else with a clock must be done first.
bool TutorialClick::waitingForClock() const {
    if (!gameTutorial() || object().getComponent<TappableItems>()) return false;
    eng::SceneObject* clockObject = object().find(names::Clock);
    auto* clock = clockObject ? clockObject->getComponent<CookingTimer>() : nullptr;
    return clock && !clock->isDone;
}

bool TutorialClick::counts() const {
    return TutorialController::isTutorial &&
           (duringStep < 0 || duringStep == TutorialController::CurrentStep);
}

bool TutorialClick::ready() const {
    return counts() && !waitingForCustomer() && !waitingForClock();
}

void TutorialClick::ShowHideTutorial() {
    if (!counts()) return;
    if (waitingForCustomer() || waitingForClock()) return;
    processTutorial();
}

void TutorialClick::processTutorial() {
    // The flag is used up below, so one double tap advances the tutorial once; a plain tap leaves
    // here with nothing changed.
    if (DoubleTap && !DoubleTapActivated) return;
    DoubleTapActivated = false;
    TutorialController* c = controller();
    if (StartFromNextTutNumber) {
        if (currentSceneName.empty()) currentSceneName = eng::Engine::current().scenes().activeSceneName();
        std::string key;
        if (currentSceneName == "InteriorUpgrade")
            key = PreferenceKeys::tutorialInteriorResume(showTutorialNumber);
        else if (currentSceneName == "Map")
            key = PreferenceKeys::tutorialMapResume(showTutorialNumber);
        else
            key = PreferenceKeys::tutorialLevelResume(LevelsSet::getCurrentRestaurant(),
                                                      LevelsSet::getCurrentLevelRestaurant(),
                                                      showTutorialNumber);
        // The controller reads these marks when it starts. On the map with showTutorialNumber 5,
        // the mark makes initMapTutorial() open at step 5 instead of 3. It is stored before the
        // null check, so it is kept even when no controller exists.
        eng::PreferenceStore::instance().setInt(key, 1);
    }
    if (!c) return;
    if (hideTutorial) {
        eng::log::info("hide tuts");
        if (c->MapTutorial)
            c->hideMapTutorial();
        else if (c->InteriorTutorial)
            c->hideInteriorTutorial();
        else
            c->hideTutorial();
    } else {
        c->ActiveTutorial(showTutorialNumber, releaseNewCustomer);
    }
}
