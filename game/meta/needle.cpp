/*
 * Decides what a finished wheel spin wins and pays it. The callback set in awake keeps writing the
 * overlapped sector's name into currentObject; once the wheel rests, spinner's fixed step calls
 * checkNeedlePosition, which turns that name into a prize through grantPrize. The two classes
 * share prizeDue: spinner's Reset raises it and the settlement here clears it, so a wheel resting
 * without a new spin pays nothing.
 */
#include "game/meta/needle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/TriggerArea.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/ui/Text.h"
#include "game/contract/RewardPaths.h"
#include "game/meta/spinner.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"

namespace {

void addBoosters(const char* key, int amount) {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    store.setInt(key, store.getInt(key) + amount);
}

}  // namespace

void needle::awake() {
    // The trigger may sit on the needle or on a child of it (the tip).
    auto* area = object().getComponentInChildren<eng::TriggerArea>(true);
    if (!area) {
        eng::log::warning("the wheel's needle has no trigger area");
        return;
    }
    // The sector objects must be named "1" to "7", because this name is what grantPrize compares.
    area->onTriggerStay = [this](eng::TriggerArea& other) { currentObject = other.object().name(); };
}

bool needle::grantPrize(const std::string& sector) {
    if (sector == "1") {
        GlobalFunctions::AddGems(100);
    } else if (sector == "2") {
        GlobalFunctions::AddCoins(3000);
    } else if (sector == "3") {
        addBoosters(PreferenceKeys::NoBurnBoost, 3);
        addBoosters(PreferenceKeys::ProfitBoost, 3);
        addBoosters(PreferenceKeys::FastCookBoost, 3);
    } else if (sector == "4") {
        GlobalFunctions::AddGems(100);
        GlobalFunctions::AddCoins(3000);
    } else if (sector == "5") {
        addBoosters(PreferenceKeys::FastCookBoost, 6);
    } else if (sector == "6") {
        GlobalFunctions::AddGems(150);
    } else if (sector == "7") {
        GlobalFunctions::AddCoins(2000);
    } else {
        return false;
    }
    return true;
}

void needle::checkNeedlePosition() {
    if (!_spinner || !_spinner->prizeDue) return;
    // Before the first report the name is empty, which grantPrize refuses, so the spin ends
    // without a prize.
    const std::string sector = currentObject.value_or("");
    // Sector "3" writes three boosters and sector "4" both gems and coins; the transaction keeps
    // such a set together.
    eng::StoreTransaction paying;
    const bool won = grantPrize(sector);
    eng::log::info(won ? "The wheel stopped on sector " + sector
                       : "The wheel stopped between sectors; no prize");
    // Cleared before the panel is looked at, so a wheel without a panel still counts as settled
    // and cannot pay again.
    _spinner->prizeDue = false;
    if (!_spinner->CongratsPopup) return;
    _spinner->CongratsPopup->setActive(true);
    if (eng::SceneObject* message = _spinner->CongratsPopup->find(RewardPaths::WheelMessage))
        if (auto* text = message->getComponent<eng::Text>())
            text->text = won ? "Congratulations! You won:" : "So close! No prize this time.";
    if (eng::SceneObject* rewards = _spinner->CongratsPopup->find(RewardPaths::WheelRewards))
        for (size_t i = 0; i < rewards->childCount(); ++i)
            rewards->child(i)->setActive(rewards->child(i)->name() == sector);
}
