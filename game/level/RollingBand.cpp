#include "game/level/RollingBand.h"

#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/level/BandPlace.h"
#include "game/level/RollingBandItem.h"
#include "game/level/UnlockItem.h"

namespace {

bool beltRuns() {
    const GameState s = GameSetting::_gameState;
    return s != GameState::isPause && s != GameState::isGameover;
}

BandPlace* placeOf(const eng::Ref<eng::SceneObject>& slot) {
    return slot ? slot->getComponent<BandPlace>() : nullptr;
}

}  // namespace

void RollingBand::start() {
    if (!animations) animations = object().getComponent<eng::Animator>();
    invokeRepeating(kMoveTimer, kFirstCall, GameConstant::bandItemsInvokeTime, [this] { startMoving(); });
}

// The first item comes out as soon as play begins; after that only the schedule brings items.
void RollingBand::update() {
    if (!hasMoved && beltRuns()) startMoving();
}

void RollingBand::startMoving() {
    if (!beltRuns()) return;
    for (auto& ref : bandItems) {
        eng::SceneObject* item = ref.get();
        if (!item || item->activeSelf()) continue;
        auto* unlock = item->getComponent<UnlockItem>();
        if (!unlock || !unlock->Unlocked) continue;
        hasMoved = true;
        chooseTarget(*item);
        return;
    }
}

void RollingBand::chooseTarget(eng::SceneObject& bandItem) {
    for (auto& slot : bandPlaces) {
        BandPlace* place = placeOf(slot);
        if (!place || place->bandItemInPlace) continue;
        if (auto* item = bandItem.getComponent<RollingBandItem>()) item->_target = slot;
        place->bandItemInPlace = true;
        place->bandItem = &bandItem;
        bandItem.setActive(true);
        if (animations) animations->play("RollingBand", true);
        return;
    }
}

// Every item moves up to the first slot free at that moment. A slot gives up its item before the item
// is placed again, so no slot keeps naming an item that has moved on.
void RollingBand::startMovingAllItems() {
    for (auto& slot : bandPlaces) {
        BandPlace* place = placeOf(slot);
        if (!place) continue;
        place->bandItemInPlace = false;
        eng::SceneObject* item = place->bandItem.get();
        place->bandItem = nullptr;
        if (item) chooseTarget(*item);
    }
}
