#include "game/level/DishesStates.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"
#include "game/data/GameConstant.h"
#include "game/level/UnlockItem.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoredRange.h"

namespace {

using Objects = DishesStates::Objects;
using Object = DishesStates::Object;
using C = GameConstant;

enum class Effect { unlock, unlockAndShow };

int storedCount(const char* key) { return StoredRange::kitchenLevel(key); }

void unlockObject(eng::SceneObject* o, bool show) {
    if (!o) return;
    if (auto* u = o->getComponent<UnlockItem>()) u->Unlocked = true;
    if (show) o->setActive(true);
}

// The first `count` entries come into play; their lock signs go.
void applyCount(const char* key, Objects& items, Effect effect, Objects* lockers = nullptr) {
    const int count = std::max(0, storedCount(key));
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(items.size())) unlockObject(items[i].get(), effect == Effect::unlockAndShow);
        if (lockers && i < static_cast<int>(lockers->size()))
            if (eng::SceneObject* sign = (*lockers)[i].get()) sign->setActive(false);
    }
}

void show(std::initializer_list<Object*> targets) {
    for (Object* t : targets)
        if (eng::SceneObject* o = t->get()) o->setActive(true);
}

}  // namespace

void DishesStates::setUpKitchen() {
    const int shop = LevelsSet::getCurrentRestaurant();
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    switch (shop) {
        case 1:
            setUpShop1(currentLevel);
            break;
        case 2:
            setUpShop2(currentLevel);
            break;
        case 3:
            setUpShop3(currentLevel);
            break;
        case 4:
            setUpShop4(currentLevel);
            break;
        default:
            break;
    }
}

void DishesStates::setUpShop1(int L) {
    applyCount("RollingBandUpgrade", RollingBandItems, Effect::unlock);
    applyCount("BurgerDishUpgrade", BurgerDishes, Effect::unlock, &BurgerDishLockers);
    applyCount("BurgerPanUpgrade", BurgerPans, Effect::unlockAndShow, &BurgerPanLockers);
    if (L >= C::burgersUnlockLevel) show({&BurgerBunTap, &BurgerTap});
    if (L >= C::hotdogUnlockLevel) {
        show({&HotDogBunTap, &HotDogSausageTap});
        applyCount("HotdogDishUpgrade", HotDogDishes, Effect::unlock, &HotDogDishLockers);
        applyCount("HotdogPanUpgrade", HotDogPans, Effect::unlockAndShow, &HotDogPanLockers);
    }
    if (L >= C::tomatoUnlockLevel) show({&Tomato});
    if (L >= C::mustardAndKetchupUnlockLevel) show({&Ketchup, &Mustard});
    if (L >= C::lettuceUnlockLevel) show({&Salad});
}

void DishesStates::setUpShop2(int L) {
    applyCount("RollingBand1Upgrade", RollingBandItems1, Effect::unlock);
    applyCount("PastaDishUpgrade", PastaDishes, Effect::unlock, &PastaDishLockers);
    applyCount("PastaPanUpgrade", PastaPans, Effect::unlockAndShow, &PastaPanLockers);
    if (L >= C::salmonUnlockLevel) {
        show({&SalmonMeatTap});
        applyCount("SalmonDishUpgrade", SalmonDishes, Effect::unlock, &SalmonDishLockers);
        applyCount("SalmonPanUpgrade", SalmonPans, Effect::unlockAndShow, &SalmonPanLockers);
    }
    if (L >= C::soupUnlockLevel) {
        show({&SoupTap});
        applyCount("SoupUpgrade", SmallSoup, Effect::unlock);
    }
    if (L >= C::cheeseUnlockLevel) show({&Cheese});
    if (L >= C::chilliUnlockLevel) show({&Chilli});
    if (L >= C::herbsUnlockLevel) show({&Herbs});
    if (L >= C::lemonUnlockLevel) show({&Lemon});
    if (L >= C::mayoUnlockLevel) show({&Mayo});
}

void DishesStates::setUpShop3(int L) {
    applyCount("RollingBand2Upgrade", RollingBandItems2, Effect::unlock);
    applyCount("SpringRollsDishUpgrade", SpringRollsDishes, Effect::unlock, &SpringRollsDishLockers);
    applyCount("SpringRollsPanUpgrade", SpringRollsPans, Effect::unlockAndShow, &SpringRollsPanLockers);
    if (L >= C::chickenWingsUnlockLevel) {
        show({&ChickenWingsTap, &PinkBoxTap});
        applyCount("ChickenWingsDishUpgrade", ChickenWingsDishes, Effect::unlock, &ChickenWingsDishLockers);
        applyCount("ChickenWingsPanUpgrade", ChickenWingsPans, Effect::unlockAndShow,
                   &ChickenWingsPanLockers);
    }
    if (L >= C::shrimpsUnlockLevel) {
        show({&ShrimpsTap});
        applyCount("ShrimpsPanUpgrade", ShrimpsPans, Effect::unlockAndShow, &ShrimpsPanLockers);
    }
    if (L >= C::chineseSoupUnlockLevel) {
        show({&ChineseSoupTap});
        applyCount("ChineseSoupUpgrade", SmallChineseSoup, Effect::unlock);
    }
    if (L >= C::riceUnlockLevel) show({&Rice});
    if (L >= C::broccoliUnlockLevel) show({&Broccoli});
    if (L >= C::soySauceUnlockLevel) show({&SoySauce});
    if (L >= C::tomatoSauceUnlockLevel) show({&TomatoSauce});
    if (L >= C::chineseMayoUnlockLevel) show({&ChineseMayo});
}

void DishesStates::setUpShop4(int L) {
    applyCount("RollingBand3Upgrade", RollingBandItems3, Effect::unlock);
    applyCount("RectangleWaffleDishUpgrade", RectangledWafflesDishes, Effect::unlock,
               &RectangledWafflesDishLockers);
    applyCount("RectangleWaffleGrillPanUpgrade", RectangledWafflesPans, Effect::unlockAndShow,
               &RectangledWafflesPanLockers);
    if (L >= C::roundWaffleUnlockLevel) {
        show({&RoundWafflesTap, &RoundDishesTap});
        applyCount("RoundWaffleDishUpgrade", RoundWafflesDishes, Effect::unlock, &RoundWafflesDishLockers);
        applyCount("RoundWaffleGrillPanUpgrade", RoundWafflesPans, Effect::unlockAndShow,
                   &RoundWafflesPanLockers);
    }
    if (L >= C::accessoriesUnlockLevel) unlockObject(Accessories.get(), true);
    if (L >= C::honeyUnlockLevel) show({&Honey});
    if (L >= C::tubeCreamUnlockLevel) show({&TubeCream});
    if (L >= C::raspberryUnlockLevel) show({&Raspberry});
    if (L >= C::blueberryUnlockLevel) show({&Blueberry});
    if (L >= C::strawberryUnlockLevel) show({&Strawberry});
    if (L >= C::creamUnlockLevel) show({&Cream});
}
