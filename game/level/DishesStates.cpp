#include "game/level/DishesStates.h"

#include <algorithm>

#include "game/level/KitchenTable.h"
#include "game/level/UnlockItem.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoredRange.h"

namespace {

using Objects = DishesStates::Objects;

void unlockObject(eng::SceneObject* o, bool show) {
    if (!o) return;
    if (auto* u = o->getComponent<UnlockItem>()) u->Unlocked = true;
    if (show) o->setActive(true);
}

// The first `count` entries come into play; their lock signs go.
void applyCount(int count, Objects& items, bool show, Objects* lockers) {
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(items.size())) unlockObject(items[i].get(), show);
        if (lockers && i < static_cast<int>(lockers->size()))
            if (eng::SceneObject* sign = (*lockers)[i].get()) sign->setActive(false);
    }
}

}  // namespace

void DishesStates::setUpKitchen() {
    const int shop = LevelsSet::getCurrentRestaurant();
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    for (const KitchenRow& row : kitchenTable(shop)) {
        if (row.unlockLevel <= 0 || currentLevel < row.unlockLevel) continue;
        // Pans stand on the counter once they are in play; plates, belt items and portions wait for
        // their target or the belt to bring them out.
        const bool show = row.part == KitchenPart::Pans;
        if (row.objects) {
            const int count = row.upgradable() ? StoredRange::kitchenLevel(row.storedKey()) : kKitchenUnits;
            applyCount(count, this->*row.objects, show, row.lockers ? &(this->*row.lockers) : nullptr);
        }
        if (row.field) {
            eng::SceneObject* o = (this->*row.field).get();
            if (row.part == KitchenPart::Display)
                unlockObject(o, true);
            else if (o)
                o->setActive(true);
        }
    }
}
