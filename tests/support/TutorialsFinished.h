#pragma once
// For tests of level play and the map that are not about the tutorial: every guided lesson stored as
// finished, so no step panel covers the screen, and no step left showing from an earlier test.

#include "engine/store/PreferenceStore.h"
#include "game/progress/PreferenceKeys.h"
#include "game/tutorial/TutorialController.h"

inline void markTutorialsFinished(eng::PreferenceStore& store) {
    for (int shop = 1; shop <= 4; ++shop)
        for (int level = 1; level <= 10; ++level)
            store.setInt(PreferenceKeys::tutorialLevelDone(shop, level), 1);
    store.setInt(PreferenceKeys::TutMap1, 1);
    store.setInt(PreferenceKeys::TutMap2, 1);
    store.setInt(PreferenceKeys::TutInteriorUpgrade, 1);
    TutorialController::isTutorial = false;
    TutorialController::CurrentStep = 0;
}
