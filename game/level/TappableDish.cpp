/*
 * Lets a plate, drink or belt item be built up, served and thrown away. updateDish advances a
 * plate stage by stage and sets the dish, stage and picture that a tap then compares with the
 * customers' orders. The tap goes to the main orders or the small ones according to tapAction, and
 * a served belt item also frees its slot. update() turns two quick taps into a discard, which
 * returns the plate to the state onEnable recorded.
 */
#include "game/level/TappableDish.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/data/Dish.h"
#include "game/data/FoodStages.h"
#include "game/level/BandPlace.h"
#include "game/level/CookingTimer.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/level/RollingBand.h"
#include "game/level/RollingBandItem.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"

namespace {

// Customers by the time they have waited since their last dish, least first; ties keep scene order.
std::vector<PlayerController*> customersByPatience() {
    std::vector<PlayerController*> out;
    for (eng::SceneObject* o : eng::Engine::current().findAllWithTag(Tags::Player))
        if (auto* pc = o->getComponent<PlayerController>()) out.push_back(pc);
    std::stable_sort(out.begin(), out.end(), [](const PlayerController* a, const PlayerController* b) {
        return a->_timeLeft < b->_timeLeft;
    });
    return out;
}

bool shown(const eng::Ref<eng::SceneObject>& o) {
    return o && o->activeSelf();
}

}  // namespace

std::string TappableDish::picture() const {
    auto* img = object().getComponent<eng::Image>();
    return img ? img->sprite : std::string();
}

void TappableDish::setPicture(const std::string& sprite) {
    if (auto* img = object().getComponent<eng::Image>()) img->sprite = sprite;
}

// Records the state that ResetDish returns to, each time the object is shown. A plate must
// therefore be reset before it is hidden, or its half-built dish would become the new starting
// state.
void TappableDish::onEnable() {
    initialImage = picture();
    initialDish = dish;
    initialfoodStage = foodStage;
    initialLevelNumber = levelNumber;
}

void TappableDish::onTap(const eng::TapEvent&) {
    if (tapAction == TapAction::FeedSmallOrderCustomer)
        FeedSmallOrderCustomer();
    else
        FeedCustomers();
}

// An unfinished clock blocks serving, and so does a tutorial whose customer is not ready yet. An
// object without a clock passes the first test.
bool TappableDish::mayServe() const {
    if (eng::SceneObject* clockObject = object().find(names::Clock))
        if (auto* clock = clockObject->getComponent<CookingTimer>(); clock && !clock->isDone) return false;
    if (TutorialController::isTutorial)
        if (RestaurantManager* m = RestaurantManager::instance.get();
            m && !m->checkCustomerReadyForTutorial())
            return false;
    return true;
}

void TappableDish::FeedCustomers() {
    // Set before the checks, so that taps which serve nobody still count toward a double tap.
    DishTapped = true;
    if (!mayServe() || !dish || !foodStage) return;
    const std::string shows = picture();
    for (PlayerController* pc : customersByPatience()) {
        if (customerFound) break;
        HoveredCustomer = &pc->object();
        if (!shown(pc->_OrderBanner)) continue;
        auto d = std::find(pc->randomDish.begin(), pc->randomDish.end(), dish);
        if (d == pc->randomDish.end()) continue;
        for (const ItemStage* stage : pc->randomFoodStage) {
            // Stages are compared by picture, so two records with the same image are the same
            // order here, and the plate must be showing that picture too. Small orders below
            // compare the records themselves.
            if (stage && stage->stageImage == foodStage->stageImage && stage->stageImage == shows) {
                // The loop over the stages ends right after the call, so one plate fills at most
                // one stage per customer and the list is not walked further if serving changed it.
                pc->getDishPoints(stage, *d, object());
                break;
            }
        }
    }
}

void TappableDish::FeedSmallOrderCustomer() {
    if (!mayServe() || !dish || !foodStage) return;
    for (PlayerController* pc : customersByPatience()) {
        if (!shown(pc->smallOrderBanner) || pc->smallDish != dish || pc->smallFoodStage != foodStage)
            continue;
        // Serves the first match in patience order and stops, so one item pays for one small
        // order.
        pc->getSmallDishPoints(foodStage, dish, object());
        releaseBeltSlot();
        return;
    }
}

// A served belt item leaves its slot, goes back to the pool hidden, and the belt closes up.
void TappableDish::releaseBeltSlot() {
    auto* item = object().getComponent<RollingBandItem>();
    if (!item) return;
    if (eng::SceneObject* slot = item->_target.get())
        if (auto* place = slot->getComponent<BandPlace>()) {
            // The slot must forget the item before the belt closes up: startMovingAllItems places
            // whatever a slot still names, and would bring the served item back into view.
            place->bandItem = nullptr;
            place->bandItemInPlace = false;
        }
    item->_target = nullptr;
    object().setActive(false);
    // Done while the item is hidden, because RollingBandItem records its position as the starting
    // point when it is next shown.
    object().setPosition(item->initialPosition);
    // If slots A, B and C held items 1, 2 and 3 and item 2 was served, item 1 stays at A, item 3
    // moves to B and C becomes free.
    if (eng::SceneObject* parent = object().parent())
        if (auto* band = parent->getComponent<RollingBand>()) band->startMovingAllItems();
}

void TappableDish::ResetDish() {
    HoveredCustomer = nullptr;
    levelNumber = initialLevelNumber;
    setPicture(initialImage);
    dish = initialDish;
    foodStage = initialfoodStage;
    // An empty history marks the plate as unused, which lets TappableCookedItem choose its foodID
    // again.
    lastLevelComboName.clear();
    customerFound = false;
}

// Restores the picture alone; dish and stage stay, so the drink can still match an order.
void TappableDish::ResetDrink() {
    setPicture(initialImage);
}

void TappableDish::showDiscardBin() {
    eng::SceneObject* bin = discardBin.get();
    if (!bin) return;
    // Cancels the pending hide of an earlier discard, which would otherwise cut this showing
    // short.
    eng::tween::cancel(*bin);
    bin->setActive(true);
    bin->setLocalScale(0.5f);
    eng::tween::scale(*bin, {1, 1, 1}, 0.25f).ease(eng::Ease::OutBack);
    eng::Ref<eng::SceneObject> ref(bin);
    eng::tween::delayedCall(*bin, kDiscardBinSeconds, [ref] {
        if (ref) ref->setActive(false);
    });
}

// Detects a double tap by comparing the time of this tap with that of the last one. If the window
// were 0.3 s, a tap at 10.0 after a long rest would just store its time, and one at 10.2 would
// count as double.
void TappableDish::update() {
    doubleTapD = false;
    if (!DishTapped) return;
    const double t = eng::Time::time();
    if (t < _doubleTapTimeD + kDoubleTapSeconds)
        doubleTapD = true;
    else if (t > _doubleTapTimeD + kDoubleTapSeconds)
        DishTapped = false;
    _doubleTapTimeD = t;
    // Only a plate built step by step can be thrown away; ready-made ones stay as they are.
    if (doubleTapD && initialDish && initialDish->foodType == FoodType::Food) {
        // Reset comes before the hiding below, so the next onEnable records a clean plate.
        ResetDish();
        SoundManager::instance()->SoundRecycleBin();
        DishTapped = false;
        // A step that teaches throwing away counts only this double tap, not the taps that made it.
        if (TutorialController::isTutorial)
            for (TutorialClick* step : object().getComponents<TutorialClick>())
                if (step->DoubleTap && step->counts()) {
                    step->DoubleTapActivated = true;
                    step->ShowHideTutorial();
                    break;
                }
        object().setActive(false);
        showDiscardBin();
    }
}

// Tries to add one item to the plate. FoodStages looks for a stage that follows from the item, the
// plate's foodID, its history and its level; without a match it returns false and dish, picture
// and level stay as they were.
bool TappableDish::updateDish(std::string_view itemName) {
    if (!FoodStages::instance) return false;
    // The search starts from one blank entry, so a fresh plate has a history to match against.
    if (lastLevelComboName.empty()) lastLevelComboName.emplace_back();
    const auto match = FoodStages::instance->nextStage(itemName, foodID, lastLevelComboName, levelNumber);
    if (!match) return false;
    lastLevelComboName.push_back(match->historyEntry);
    levelNumber = match->level->levelNumber;
    levelCoins = match->level->levelCoins;
    setPicture(match->stage->stageImage);
    dish = match->dish;
    foodStage = match->stage;
    if (auto* anim = object().getComponent<eng::Animator>()) anim->play("WobbleEffect", true);
    return true;
}

void TappableDish::updateSingleDish() {
    if (!FoodStages::instance) return;
    // Each match overwrites the one before, so the plate ends up with the last stage listed for
    // its foodID; with no match nothing changes.
    for (const StageMatch& match : FoodStages::instance->singleDishStages(foodID)) {
        levelNumber = match.level->levelNumber;
        levelCoins = match.level->levelCoins;
        // A drink shows its own picture whatever its stage looks like.
        if (!dish || dish->foodType != FoodType::Drink) setPicture(match.stage->stageImage);
        dish = match.dish;
        foodStage = match.stage;
    }
}
