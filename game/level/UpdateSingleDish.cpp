/*
 * Hands the binding to the plate on the same object, if any.
 */
#include "game/level/UpdateSingleDish.h"

#include "game/level/TappableDish.h"

void UpdateSingleDish::bind() {
    if (auto* plate = object().getComponent<TappableDish>()) plate->updateSingleDish();
}
