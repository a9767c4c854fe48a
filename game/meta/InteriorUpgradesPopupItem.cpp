/*
 * Fills in one purchase offer and carries the purchase out. start reads the stored level, looks up
 * the catalogue entry for the next one and writes its numbers into the labels; Upgrade checks
 * level and funds, then changes the store in one transaction. Afterwards it has the room redraw
 * itself and closes the popup, both reached through their static instances.
 */
#include "game/meta/InteriorUpgradesPopupItem.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameConstant.h"
#include "game/data/InteriorUpgradeDB.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"
#include "game/ui/PurchaseNotice.h"

namespace {

eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

// The label is the object's first child.
void setFirstChildText(const eng::Ref<eng::SceneObject>& holder, std::string text) {
    eng::SceneObject* first = holder ? holder->child(0) : nullptr;
    if (auto* t = first ? first->getComponent<eng::Text>() : nullptr) t->text = std::move(text);
}

// Effect labels become visible only through this call, so an effect that is 0 keeps its label in
// the state it was laid out with.
void showWith(const eng::Ref<eng::SceneObject>& holder, std::string text) {
    if (!holder) return;
    setFirstChildText(holder, std::move(text));
    holder->setActive(true);
}

}  // namespace

std::string InteriorUpgradesPopupItem::secondsText(float seconds) {
    char buffer[32];
    // to_chars without a precision gives the shortest text that reads back as the same float, so
    // 0.5 becomes "0.5"; to_string would give "0.500000" and serves only as the fallback.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return error == std::errc{} ? std::string(buffer, end) : std::to_string(seconds);
}

int InteriorUpgradesPopupItem::storedLevel() const {
    return StoredRange::decorLevel(interiorType, currentRestaurant);
}

void InteriorUpgradesPopupItem::start() {
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    currentLevelName = PreferenceKeys::decorKey(interiorType, currentRestaurant);
    const int level = storedLevel();
    // Stored level 0 offers 1 and level 2 offers 3. At level 3 the cap keeps the lookup on entry
    // 3, so the finished panel can still show its experience and effects.
    currentInteriorUpgradeLevel = std::min(level + 1, GameConstant::maxInteriorUpgradeLevelPerItem);
    if (!InteriorUpgradeDB::instance) {
        eng::log::warning("decor offer: no interior upgrade catalogue");
        // ItemInfo stays null on this path, and Upgrade then returns before using it.
        return;
    }
    ItemInfo = &InteriorUpgradeDB::instance->getInteriorUpgrade(currentRestaurant, interiorType,
                                                                currentInteriorUpgradeLevel);
    if (XpText) XpText->text = "+" + std::to_string(ItemInfo->xp);
    // The uncapped value is tested here, so a finished item gets no price labels.
    if (level + 1 <= GameConstant::maxInteriorUpgradeLevelPerItem) {
        showWith(GemsText, std::to_string(ItemInfo->gems));
        showWith(CoinsText, std::to_string(ItemInfo->coins));
    }
    if (ItemInfo->extracoins > 0) showWith(CoinsExtra, "+" + std::to_string(ItemInfo->extracoins));
    if (ItemInfo->extratime > 0) showWith(CookingTimeExtra, "+" + secondsText(ItemInfo->extratime) + "s");
    if (ItemInfo->tipamount > 0) showWith(TipsExtra, "+" + std::to_string(ItemInfo->tipamount));
    if (ItemInfo->waitingtime > 0)
        showWith(ClientsTimeExtra, "+" + std::to_string(ItemInfo->waitingtime) + "s");
}

void InteriorUpgradesPopupItem::Upgrade() {
    SoundManager::instance()->SoundButtonClick();
    InteriorUpgradesPopup* popup = InteriorUpgradesPopup::instance.get();
    const auto say = [&](const char* why) {
        if (popup) purchaseNotice::say(*popup, popup->Notice, why, BuyButton.get());
    };
    if (!ItemInfo) return;
    // The level is read from the store again, not taken from start, so an offer that has gone
    // stale cannot pass the maximum.
    if (storedLevel() >= GameConstant::maxInteriorUpgradeLevelPerItem) {
        say("This one is complete!");
        return;
    }
    // Gems are checked first: a player short of both is told about the gems. Nothing is written
    // until both checks have passed.
    if (GlobalFunctions::GetGems() < ItemInfo->gems) {
        say("Not enough gems");
        return;
    }
    if (GlobalFunctions::GetCoins() < ItemInfo->coins) {
        say("Not enough coins");
        return;
    }
    {
        // The price, the experience, the level and the shop's count land together or not at all.
        eng::StoreTransaction buying;
        GlobalFunctions::SubtractCoins(ItemInfo->coins);
        GlobalFunctions::SubtractGems(ItemInfo->gems);
        GlobalFunctions::AddGameXP(ItemInfo->xp);
        // The key was built in start from the same item and shop that storedLevel reads, so this
        // raises exactly that level by one.
        store().setInt(currentLevelName, storedLevel() + 1);
        const std::string count = PreferenceKeys::interiorPurchases(currentRestaurant);
        store().setInt(count, StoredRange::count(count) + 1);
    }
    // The inner block has ended the transaction by now, so the room reads the new level and wallet
    // from the finished purchase.
    if (InteriorUpgrades* room = InteriorUpgrades::instance.get())
        room->refreshInteriorUpgrades(interiorTypeName(interiorType));
    object().setActive(false);
    // Destroying the popup comes after the last use of this item's own members, as the item sits
    // on one of its panels.
    if (popup) eng::destroy(&popup->object());
    SoundManager::instance()->Sound_CollectGem();
}
