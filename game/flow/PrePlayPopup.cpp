/*
 * Fills the shop popup once from stored progress, then animates it. start reads the selected shop
 * first, because many later steps look up keys or table limits by CurrentRestaurant. The
 * percentage setters store only targets for the rings and sliders, and update moves those toward
 * the targets frame by frame, so the numbers are final while the bars still fill. References to
 * labels, bars and buttons may be empty; the helpers then skip them.
 */
#include "game/flow/PrePlayPopup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/data/GameConstant.h"
#include "game/progress/DecorLevels.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"

namespace {

eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

void setText(const eng::Ref<eng::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void setShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Shops count from 1 and the tables from 0. Clamping first keeps the index inside the table: shop
// 0 reads the first entry, and a number past the end reads the last.
int shopTable(const std::array<int, GameConstant::RestaurantsNumber>& table, int shop) {
    return table[static_cast<size_t>(std::clamp(shop, 1, GameConstant::RestaurantsNumber) - 1)];
}

}  // namespace

void PrePlayPopup::start() {
    instance = this;
    store().setInt(PreferenceKeys::ShowPrePlay, 0);
    reloadCurrentRestaurantLvls();
    setPopupTitle();
    setKitchenUpgradesPercentage();
    setRestaurantLevelsPercentage();
    setInteriorPercentage();
    setBoostUpgradesPercentage();
    setLevelStatistics();
    showTotalCoinsAndGems();
    showServedInfo();
    showButtons();
}

void PrePlayPopup::reloadCurrentRestaurantLvls() {
    CurrentRestaurant = LevelsSet::getCurrentRestaurant();
    CurrentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant();
}

void PrePlayPopup::update() {
    // Steps scale with frame time, so filling does not depend on the frame rate: a target of 0.5
    // at 0.5 per second takes one second.
    const float dt = eng::Time::deltaTime();
    grow(KitchenUpgradesLoaderTimer.get(), kitchenUpgradePercentage, dt * kUpgradeRingSpeed);
    grow(RestaurantLoaderTimer.get(), RestaurantLevelsPercentage, dt * kLevelsRingSpeed);
    grow(interiorUpgradesLoaderTimer.get(), interiorUpgradePercentage, dt * kUpgradeRingSpeed);
    grow(BoostDishPriceSlider.get(), DishPricePercentage, dt * kSliderSpeed);
    grow(BoostCookingTimeSlider.get(), CookingTimePercentage, dt * kSliderSpeed);
    grow(TipsIncreaseSlider.get(), TipsIncreasePercentage, dt * kSliderSpeed);
    grow(ClientsWaitingTimeSlider.get(), ClientsWaitingPercentage, dt * kSliderSpeed);
}

// Rings and sliders only ever move up, and stop at their targets.
void PrePlayPopup::grow(eng::Image* ring, float target, float step) {
    // The min lands exactly on the target: from 0.57 with a step of 0.02, a target of 0.58 gives
    // 0.58 and not 0.59.
    if (ring && ring->fillAmount() < target) ring->setFillAmount(std::min(target, ring->fillAmount() + step));
}

void PrePlayPopup::grow(eng::Slider* slider, float target, float step) {
    if (slider && slider->value() < target) slider->setValue(std::min(target, slider->value() + step));
}

void PrePlayPopup::setPopupTitle() {
    const int index = std::clamp(CurrentRestaurant, 1, GameConstant::RestaurantsNumber) - 1;
    // Name and picture share one clamped index, so they stay on the same shop: shop 1 gives index
    // 0 and the sprite "Images/shop1".
    setText(preplayShopTitle, std::string(GameConstant::RESTAURANT_NAME[static_cast<size_t>(index)]));
    if (shopPicture) shopPicture->sprite = "Images/shop" + std::to_string(index + 1);
}

std::string PrePlayPopup::percentageText(int count, int maximum) {
    // The test also keeps a zero maximum from reaching the division.
    if (count <= 0 || maximum <= 0) return "0%";
    // Whole numbers, so 5 of 50 is exactly 10 and never 9.99...
    return std::to_string(static_cast<long long>(count) * 100 / maximum) + "%";
}

// Text and ring round differently: 7 of 12 writes "58%" but targets about 0.583. A zero maximum
// gives an empty ring instead of a division by zero.
float PrePlayPopup::ringTarget(int count, int maximum, const eng::Ref<eng::Text>& label) {
    setText(label, percentageText(count, maximum));
    return maximum > 0 ? static_cast<float>(count) / static_cast<float>(maximum) : 0.f;
}

void PrePlayPopup::setKitchenUpgradesPercentage() {
    const int bought = StoredRange::count(PreferenceKeys::kitchenPurchases(CurrentRestaurant));
    kitchenUpgradePercentage =
        ringTarget(bought, shopTable(GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES, CurrentRestaurant),
                   KitchenUpgradesLoaderPercentage);
}

void PrePlayPopup::setRestaurantLevelsPercentage() {
    RestaurantLevelsPercentage = ringTarget(LevelsSet::getNbrCompletedLevelsPerRestaurant(),
                                            shopTable(GameConstant::RESTAURANT_MAX_LEVELS, CurrentRestaurant),
                                            RestaurantLoaderPercentage);
}

void PrePlayPopup::setInteriorPercentage() {
    const int bought = StoredRange::count(PreferenceKeys::interiorPurchases(CurrentRestaurant));
    interiorUpgradePercentage =
        ringTarget(bought, shopTable(GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES, CurrentRestaurant),
                   interiorUpgradesLoaderPercentage);
}

void PrePlayPopup::getCurrentInteriorLevels() {
    const DecorLevels decor = DecorLevels::read(CurrentRestaurant);
    AquariumLvl = decor.Aquarium;
    TablesLvl = decor.Tables;
    TVLvl = decor.TV;
    PlantsLvl = decor.Plants;
}

void PrePlayPopup::setBoostUpgradesPercentage() {
    // The levels must be refreshed before the strengths are computed from them, or the sliders
    // would aim at the zeros the fields start with.
    getCurrentInteriorLevels();
    // Each decor piece drives one effect: aquarium the dish price, tables the cooking time, TV the
    // tips, plants the waiting time.
    DishPricePercentage = DecorLevels::strength(AquariumLvl);
    CookingTimePercentage = DecorLevels::strength(TablesLvl);
    TipsIncreasePercentage = DecorLevels::strength(TVLvl);
    ClientsWaitingPercentage = DecorLevels::strength(PlantsLvl);
}

// Number and bar are looked up separately, so a row lacking one child still shows the other. The
// bar divides by the shop's full level count, which puts all four rows on one scale: 10 of 40
// fills a quarter.
void PrePlayPopup::showRow(const eng::Ref<eng::SceneObject>& row, int count) const {
    if (!row) return;
    if (eng::SceneObject* number = row->find(names::RowNumber))
        if (auto* text = number->getComponent<eng::Text>()) text->text = std::to_string(count);
    if (eng::SceneObject* fill = row->find(names::RowFill))
        if (auto* image = fill->getComponent<eng::Image>())
            image->setFillAmount(
                static_cast<float>(count) /
                static_cast<float>(shopTable(GameConstant::RESTAURANT_MAX_LEVELS, CurrentRestaurant)));
}

void PrePlayPopup::setLevelStatistics() {
    showRow(nbrCompletedLevels, LevelsSet::getNbrCompletedLevelsPerRestaurant());
    showRow(nbr3StarsLevels, LevelsSet::getStarsNbrLevels(3));
    showRow(nbr2StarsLevels, LevelsSet::getStarsNbrLevels(2));
    showRow(nbr1StarsLevels, LevelsSet::getStarsNbrLevels(1));
}

void PrePlayPopup::showTotalCoinsAndGems() {
    setText(totalCoins, std::to_string(GlobalFunctions::getTotalCoinsPerRestaurant()));
    setText(totalGems, std::to_string(GlobalFunctions::getTotalGemsPerRestaurant()));
}

void PrePlayPopup::showServedInfo() {
    setText(totalCustomerServed, std::to_string(LevelsSet::getTotalCustomersServed()));
    setText(totalDishServed, std::to_string(LevelsSet::getTotalDishesServed()));
}

// One number decides three cases: with 2 shops unlocked, shop 2 is open, shop 3 gets the unlock
// offer and shop 4 the note. The objects are switched off as well as on, so a repeated call after
// an unlock leaves nothing behind from the earlier state.
void PrePlayPopup::showButtons() {
    const int unlocked = GlobalFunctions::getUnlockedRestaurant();
    const bool open = CurrentRestaurant <= unlocked;
    const bool nextToOpen = !open && CurrentRestaurant == unlocked + 1;
    setShown(UnlockBtn, nextToOpen);
    setShown(UnlockPreviousRestLevels, nextToOpen);
    setShown(UnlockPreviousRestTxt, !open && !nextToOpen);
    for (const eng::Ref<eng::SceneObject>* o : {&PlayBtn, &upgradeKitchenBtn, &upgradeInteriorBtn,
                                                &upgradeKitchenBtnShine, &upgradeInteriorBtnShine})
        setShown(*o, open);
}

void PrePlayPopup::loadInteriorUpgradeScene() {
    SoundManager::instance()->SoundButtonClick();
    startRoutine(GlobalFunctions::LoadNewScene("InteriorUpgrade"));
}

void PrePlayPopup::ClosePreplay() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
