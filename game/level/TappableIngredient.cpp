/*
 * Offers the ingredient's name to the plates until one takes it. The tap sound plays whether or
 * not a plate did, and the hiding variant removes the ingredient only after a plate has taken it.
 */
#include "game/level/TappableIngredient.h"

#include "game/audio/SoundManager.h"
#include "game/level/TappableDish.h"

void TappableIngredient::onTap(const eng::TapEvent&) {
    if (hideWhenUsed)
        ProcessIngredientFoodWithHide();
    else
        ProcessIngredientFood();
}

// Later plates first; hidden plates count too (the plate rules refuse an ingredient as a first step).
bool TappableIngredient::ProcessIngredientFood() {
    bool taken = false;
    eng::SceneObject* container = DishContainer.get();
    // Without a DraggableItem the object's own name is offered.
    eng::SceneObject* item = DraggableItem ? DraggableItem.get() : &object();
    if (container) {
        // Testing before the decrement ends the loop at index 0: three children are visited as 2,
        // 1, 0.
        for (size_t i = container->childCount(); i-- > 0 && !taken;)
            if (auto* plate = container->child(i)->getComponent<TappableDish>())
                taken = plate->updateDish(item->name());
    }
    SoundManager::instance()->Sound_TapFood();
    return taken;
}

void TappableIngredient::ProcessIngredientFoodWithHide() {
    if (ProcessIngredientFood()) object().setActive(false);
}
