/*
 * Answers a tap by offering the item to the plates in DishContainer through
 * TappableDish::updateDish, and clears the pan once one accepts.
 */
#include "game/level/TappableCookedItem.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/data/FoodStages.h"
#include "game/level/CookingTimer.h"
#include "game/level/TappableDish.h"

bool TappableCookedItem::ProcessFood() {
    if (auto* anim = object().getComponent<eng::Animator>()) anim->play("WobbleEffect", true);
    SoundManager::instance()->Sound_TapFood();
    eng::SceneObject* clockObject = object().find(names::Clock);
    CookingTimer* clock = clockObject ? clockObject->getComponent<CookingTimer>() : nullptr;
    // An item without a clock counts as done. The wobble and sound above play even when the tap
    // achieves nothing.
    if (clock && !clock->isDone) return false;
    eng::SceneObject* container = DishContainer.get();
    if (!container || !FoodStages::instance) return false;
    // Runs from the last child to the first: with three plates, 2, 1, 0.
    for (size_t i = container->childCount(); i-- > 0;) {
        eng::SceneObject* plateObject = container->child(i);
        auto* plate = plateObject ? plateObject->getComponent<TappableDish>() : nullptr;
        if (!plate || !plateObject->activeSelf()) continue;
        // updateDish puts one blank entry into the history before matching, so a size of 1 still
        // means a plate with nothing on it.
        if (!dishMatchingName.empty() && plate->lastLevelComboName.size() <= 1)
            plate->foodID = dishMatchingName;
        // A refusal leaves the item untouched on its pan, ready for another tap.
        if (!plate->updateDish(object().name())) continue;
        if (auto* img = object().getComponent<eng::Image>()) img->sprite = initialImage;
        if (clock) clock->ResetTimer();
        object().setActive(false);
        if (eng::SceneObject* pan = object().parent())
            if (eng::SceneObject* marker = pan->find(names::NoBurnMarker)) marker->setActive(false);
        if (eng::SceneObject* smoke = object().find("burnSmoke")) eng::destroy(smoke);
        return true;
    }
    return false;
}
