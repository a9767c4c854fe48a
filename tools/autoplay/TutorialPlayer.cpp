/*
 * Carries out a tutorial step by step: it reads the controller's shared step number and current
 * panel, runs frames until the panel offers a tap target, taps at that target's position and waits
 * for the tutorial to move on. follow repeats this while a step shows and stops at the first
 * failure, whose message begins with the step number.
 */
#include "tools/autoplay/TutorialPlayer.h"

#include "engine/driver/HeadlessDriver.h"
#include "engine/store/PreferenceStore.h"
#include "game/progress/PreferenceKeys.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialStepPanel.h"

namespace {

// The words complete the "stayed waiting for" message in playStep.
const char* waitingFor(TutorialStepPanel::Waiting w) {
    switch (w) {
        case TutorialStepPanel::Waiting::focus:
            return "its object to come out";
        case TutorialStepPanel::Waiting::customer:
            return "the customer";
        case TutorialStepPanel::Waiting::clock:
            return "the clock";
        case TutorialStepPanel::Waiting::nothing:
            break;
    }
    return "nothing";
}

TutorialStepPanel* currentPanel() {
    TutorialController* c = TutorialController::instance.get();
    eng::SceneObject* panel = c ? c->currentPanel() : nullptr;
    return panel ? panel->getComponent<TutorialStepPanel>() : nullptr;
}

bool stepShowing() {
    return TutorialController::isTutorial && TutorialController::instance;
}

}  // namespace

void TutorialPlayer::skipAllLessons() {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // Four shops of ten levels make 40 stored marks.
    for (int shop = 1; shop <= 4; ++shop)
        for (int level = 1; level <= 10; ++level)
            store.setInt(PreferenceKeys::tutorialLevelDone(shop, level), 1);
    store.setInt(PreferenceKeys::TutMap1, 1);
    store.setInt(PreferenceKeys::TutMap2, 1);
    store.setInt(PreferenceKeys::TutInteriorUpgrade, 1);
    // The stored marks do not touch the running state, so a step already showing is cleared here
    // as well.
    TutorialController::isTutorial = false;
    TutorialController::CurrentStep = 0;
}

bool TutorialPlayer::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool TutorialPlayer::follow(double maxSecondsPerStep) {
    while (stepShowing())
        if (!playStep(maxSecondsPerStep)) return false;
    return true;
}

bool TutorialPlayer::playStep(double maxSeconds) {
    const int step = TutorialController::CurrentStep;
    const std::string name = "step " + std::to_string(step);
    TutorialStepPanel* panel = currentPanel();
    if (!panel) return fail(name + " shows no panel");
    // Frames run while waiting can destroy the panel, so the handle tells whether the raw pointer
    // may still be used. A timeout implies that the panel still exists, as its loss would have
    // ended the wait; the failure message can therefore ask it what it waits for.
    eng::Ref<eng::SceneObject> panelRef(&panel->object());
    if (!driver_.runUntil([&] { return !panelRef || panel->tapTarget() != nullptr; }, maxSeconds))
        return fail(name + " stayed waiting for " + waitingFor(panel->waiting()));
    if (!panelRef) return fail(name + " went away untouched");

    eng::SceneObject* target = panel->tapTarget();
    if (!panel->focus()) return fail(name + " puts nothing in the light");
    TutorialClick* click = panel->click();
    // Read before the tap, which may take the panel away.
    const bool twice = click && click->DoubleTap;
    const eng::Vec3 at = target->position();
    eng::SceneObject* took = driver_.tapAt({at.x, at.y});
    // A hit on a parent or child of the target counts too, since the object that takes the tap may
    // be another part of the same thing.
    if (took != target && !(took && target->isChildOf(*took)) && !(took && took->isChildOf(*target)))
        return fail(name + ": the tap on the highlight reached " +
                    (took ? took->name() : std::string("nothing")));
    if (twice) {
        // One frame passes between the taps so that they arrive as two.
        driver_.step();
        driver_.tapAt({at.x, at.y});
    }
    steps_.push_back(step);
    // The next panel shows at once; a double tap counts on the plate's next frame.
    if (!driver_.runUntil(
            [&] {
                // The tutorial ending, a new step number, or the panel being destroyed or hidden
                // each count as progress, and one of them must happen within two seconds.
                return !stepShowing() || TutorialController::CurrentStep != step || !panelRef ||
                       !panelRef->activeInHierarchy();
            },
            2))
        return fail(name + ": the tap did not move the tutorial on");
    return true;
}
