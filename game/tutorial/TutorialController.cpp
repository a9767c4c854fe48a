/*
 * Runs the step panels of one scene and records finished lessons in the preference store. start()
 * picks the first step for the map and the room, while update() does so for a level once it is in
 * play. Steps are shown through ActiveTutorial(), and the three hide methods store the end of a
 * lesson. CurrentStep and isTutorial are static, so they outlast this controller and are shared
 * with the clicks and panels that read them.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/data/GameSetting.h"
#include "game/data/TutorialLevels.h"
#include "game/flow/PrePlayPopup.h"
#include "game/level/RestaurantManager.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

namespace {

eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

eng::SceneObject* canvas() {
    return eng::Engine::current().findWithTag(Tags::Canvas);
}

void openUnderCanvas(const char* path) {
    eng::SceneObject* c = canvas();
    if (!c) return;
    if (eng::SceneObject* popup = eng::Engine::current().templates().instantiate(path, c, eng::Layout::Reset))
        popup->setActive(true);
}

}  // namespace

// Whether the map's or the room's lesson will show a step, known before anything starts: the map's top
// bar opens the pre-play popup by itself only when no lesson runs, and it starts before this controller,
// whose first step looks for the popups the top bar opened.
void TutorialController::awake() {
    instance = this;
    if (MapTutorial)
        isTutorial = !store().hasKey(PreferenceKeys::TutMap1) || !store().hasKey(PreferenceKeys::TutMap2);
    else if (InteriorTutorial)
        isTutorial = !store().hasKey(PreferenceKeys::TutInteriorUpgrade);
}

void TutorialController::start() {
    if (MapTutorial)
        initMapTutorial();
    else if (InteriorTutorial)
        initInteriorTutorial();
}

void TutorialController::update() {
    const bool running = GameSetting::_gameState != GameState::isPause && isGameTutorial();
    // initTutComplete lets this run once per controller, whether or not the level turns out to
    // have a tutorial, so the store is not asked again every frame.
    if ((running || forceTutorialShow) && !initTutComplete) {
        initGameTutorial();
        initTutComplete = true;
    }
    if (object().activeInHierarchy()) keepLastOnCanvas();
}

void TutorialController::keepLastOnCanvas() {
    eng::SceneObject* c = canvas();
    // The controller may sit on the canvas object itself, which cannot become its own child.
    if (!c || c == &object()) return;
    if (object().parent() != c) object().setParent(c, false);
    // The object is a child of the canvas by now, so there is a last child to compare with. It is
    // moved just when something else has come to lie over it.
    if (c->child(c->childCount() - 1) != &object()) object().setAsLastSibling();
}

eng::SceneObject* TutorialController::currentPanel() const {
    // CurrentStep may come from another scene with a longer list: step 6 left over from the map
    // gives no panel in a scene that has four.
    if (!isTutorial || CurrentStep < 0 || CurrentStep >= static_cast<int>(Tutorial.size())) return nullptr;
    eng::SceneObject* panel = Tutorial[CurrentStep].get();
    return panel && panel->activeInHierarchy() ? panel : nullptr;
}

void TutorialController::hideSelf() {
    object().setActive(false);
}

void TutorialController::initGameTutorial() {
    const int r = LevelsSet::getCurrentRestaurant();
    const int l = LevelsSet::getCurrentLevelRestaurant();
    if (store().hasKey(PreferenceKeys::tutorialLevelDone(r, l))) return;
    // No first step means that this level has no tutorial, so the flag is cleared and the
    // controller hides.
    if (std::optional<int> first = TutorialLevels::firstStep(r, l)) {
        ActiveTutorial(*first, false);
        return;
    }
    isTutorial = false;
    hideSelf();
}

// The map's lesson has two parts, each with its own stored key. Without TutMap1 it starts at step
// 0; with both keys it is over. With TutMap1 alone it starts part two at step 3, or at step 5 if a
// TutorialClick has stored the resume mark for 5.
void TutorialController::initMapTutorial() {
    if (!store().hasKey(PreferenceKeys::TutMap1)) {
        ActiveTutorial(0, false);
    } else if (store().hasKey(PreferenceKeys::TutMap2)) {
        isTutorial = false;
        hideSelf();
    } else {
        ActiveTutorial(store().hasKey(PreferenceKeys::tutorialMapResume(5)) ? 5 : 3, false);
    }
}

void TutorialController::initInteriorTutorial() {
    if (!store().hasKey(PreferenceKeys::TutInteriorUpgrade)) {
        // The mark for step 2 is written by a TutorialClick with StartFromNextTutNumber, so a
        // player who left after reaching that point does not begin again at 0.
        ActiveTutorial(store().hasKey(PreferenceKeys::tutorialInteriorResume(2)) ? 2 : 0, false);
    } else {
        isTutorial = false;
        hideSelf();
    }
}

// Hides the other panels before showing the new one, which keeps at most one visible. A number
// without a panel is logged but still becomes the current step, and currentPanel() then returns
// none.
void TutorialController::ActiveTutorial(int numberTut, bool newCustomerRelease) {
    for (auto& panel : Tutorial)
        if (panel) panel->setActive(false);
    if (numberTut >= 0 && numberTut < static_cast<int>(Tutorial.size()) && Tutorial[numberTut])
        Tutorial[numberTut]->setActive(true);
    else
        eng::log::warning("tutorial: no panel for step " + std::to_string(numberTut));
    CurrentStep = numberTut;
    isTutorial = true;
    if (newCustomerRelease) RestaurantManager::firstCusHasMoved = false;
    // Runs after the new step is set, so a popup opened here already finds the current step number
    // in place.
    if (MapTutorial) processMapActiveTutorial(CurrentStep);
}

// The instance checks keep a popup that is already open from being created a second time.
void TutorialController::processMapActiveTutorial(int step) {
    if ((step == 3 || step == 5) && !KitchenUpgrades::instance)
        openUnderCanvas(TemplatePaths::KitchenUpgrades);
    else if (step == 6 && !PrePlayPopup::instance)
        openUnderCanvas(TemplatePaths::PrePlay);
}

void TutorialController::hideTutorial() {
    eng::log::info("hidden tutorial");
    isTutorial = false;
    RestaurantManager::firstCusHasMoved = false;
    // initGameTutorial() looks for this same key, so the lesson does not start again on this
    // level. The key is built from the restaurant and level current at this moment.
    store().setInt(PreferenceKeys::tutorialLevelDone(LevelsSet::getCurrentRestaurant(),
                                                     LevelsSet::getCurrentLevelRestaurant()),
                   1);
    hideSelf();
}

void TutorialController::hideMapTutorial() {
    eng::log::info("hidden Map tutorial");
    isTutorial = false;
    // One call finishes one part: the first stores TutMap1, and the call that ends part two finds
    // it there and stores TutMap2.
    if (!store().hasKey(PreferenceKeys::TutMap1))
        store().setInt(PreferenceKeys::TutMap1, 1);
    else if (!store().hasKey(PreferenceKeys::TutMap2))
        store().setInt(PreferenceKeys::TutMap2, 1);
    hideSelf();
}

void TutorialController::hideInteriorTutorial() {
    eng::log::info("hidden Interior tutorial");
    isTutorial = false;
    store().setInt(PreferenceKeys::TutInteriorUpgrade, 1);
    hideSelf();
}
