#include "game/level/UpdateSingleDish.h"

#include "game/data/FoodStages.h"

void UpdateSingleDish::bind() {
    if (FoodStages::instance) FoodStages::instance->updateSingleDish(object());
}
