/*
 * Prepares the popup for one decor item and then animates its bars. setInteriorType switches on
 * the item's panel and turns stored counts and levels into target values; update moves each bar
 * towards its target frame by frame. The static instance set in awake lets the offer on a panel
 * reach this popup to show a notice or to close it.
 */
#include "game/meta/InteriorUpgradesPopup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/contract/UpgradePaths.h"
#include "game/data/GameConstant.h"
#include "game/data/InteriorUpgrade.h"
#include "game/flow/PrePlayPopup.h"
#include "game/progress/DecorLevels.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"

namespace {

namespace paths = upgradePaths;

void show(eng::SceneObject* parent, const std::string& path) {
    if (eng::SceneObject* o = parent ? parent->find(path) : nullptr) o->setActive(true);
}

}  // namespace

void InteriorUpgradesPopup::awake() {
    instance = this;
}

void InteriorUpgradesPopup::setInteriorType(std::string_view type) {
    interiorType = std::string(type);
    const std::optional<InteriorType> known = interiorTypeFromName(type);
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    const int r = currentRestaurant;

    // The stored level picks the panel: an item at level 1 shows "level1", which offers level 2.
    // An unknown name shows no panel, but the progress and the bars below are still set.
    if (known) {
        const std::string item = paths::shopGroup(r) + "/" + interiorType;
        show(UpgradeArea.get(), item);
        show(UpgradeArea.get(), item + "/" + paths::levelChild(StoredRange::decorLevel(*known, r)));
        show(UpgradeArea.get(), paths::shopGroup(r));
    }

    const int bought = StoredRange::count(PreferenceKeys::interiorPurchases(r));
    // The maxima are indexed from 0 and shops from 1; the clamp keeps the index inside the table.
    const int maximum = GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES[static_cast<size_t>(
        std::clamp(r, 1, GameConstant::RestaurantsNumber) - 1)];
    // Both counts are cast first, as integer division would give 0 until the shop is complete.
    // With 3 of 12 bought the target is 0.25.
    UpgradePercentage = static_cast<float>(bought) / static_cast<float>(maximum);
    if (UpgradesLoaderPercentage)
        UpgradesLoaderPercentage->text = PrePlayPopup::percentageText(bought, maximum);

    // Each bar stands for one item's effect: prices (aquarium), speed (tables), tips (TV), patience (plants).
    const DecorLevels decor = DecorLevels::read(r);
    AquariumLvl = decor.Aquarium;
    TablesLvl = decor.Tables;
    TVLvl = decor.TV;
    PlantsLvl = decor.Plants;
    DishPricePercentage = DecorLevels::strength(AquariumLvl);
    CookingTimePercentage = DecorLevels::strength(TablesLvl);
    TipsIncreasePercentage = DecorLevels::strength(TVLvl);
    ClientsWaitingPercentage = DecorLevels::strength(PlantsLvl);
}

void InteriorUpgradesPopup::update() {
    const float dt = eng::Time::deltaTime();
    // Everything only grows; a bar may pass its target by one frame's step at most.
    if (eng::Image* bar = UpgradesLoaderTimer.get(); bar && bar->fillAmount() < UpgradePercentage)
        bar->setFillAmount(bar->fillAmount() + dt * kProgressSpeed);
    const std::pair<eng::Slider*, float> bars[] = {
        {BoostDishPriceSlider.get(), DishPricePercentage},
        {BoostCookingTimeSlider.get(), CookingTimePercentage},
        {TipsIncreaseSlider.get(), TipsIncreasePercentage},
        {ClientsWaitingTimeSlider.get(), ClientsWaitingPercentage}};
    // A bar already at or above its target is left alone, so a lower target would not pull it
    // back.
    for (auto [slider, target] : bars)
        if (slider && slider->value() < target) slider->setValue(slider->value() + dt * kBarSpeed);
}

void InteriorUpgradesPopup::closePopup() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
