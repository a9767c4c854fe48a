/*
 * Shows the price of the current shop and carries out its purchase. start has to run before
 * unlockRestaurants, because it picks the shop and stores the two prices that are charged later.
 * The wallet is read again at each press, so coins earned while the offer is open count.
 */
#include "game/meta/UnlockRestaurant.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameConstant.h"
#include "game/flow/PrePlayPopup.h"
#include "game/meta/MapShopSign.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

bool UnlockRestaurant::offersAShop() const {
    return currentRestaurant >= 2 && currentRestaurant <= GameConstant::RestaurantsNumber;
}

void UnlockRestaurant::start() {
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    if (!offersAShop()) {
        eng::log::warning("unlock offer opened for shop " + std::to_string(currentRestaurant) +
                          ", which has no price");
        return;
    }
    // Prices and pictures begin at shop 2, so shop 3 uses row 1. The check above must come first:
    // shop 1 would give -1, which the cast turns into a huge index.
    const size_t row = static_cast<size_t>(currentRestaurant - 2);
    if (RestaurantImage && row < RestaurantImages.size()) RestaurantImage->sprite = RestaurantImages[row];
    coinsValue = GameConstant::RestaurantUnlockPrice[row][0];
    gemsValue = GameConstant::RestaurantUnlockPrice[row][1];
    if (coinsCost) coinsCost->text = std::to_string(coinsValue);
    if (gemsCost) gemsCost->text = std::to_string(gemsValue);
}

// Zero or negative means nothing is lacking in that currency: (1, 0) gives "You need 1 more coin."
// and (-50, 10) gives "You need 10 more gems."
std::string UnlockRestaurant::missingText(int coinsShort, int gemsShort) {
    std::string coins =
        coinsShort > 0 ? std::to_string(coinsShort) + " more coin" + (coinsShort == 1 ? "" : "s") : "";
    std::string gems =
        gemsShort > 0 ? std::to_string(gemsShort) + " more gem" + (gemsShort == 1 ? "" : "s") : "";
    if (coins.empty() && gems.empty()) return "";
    return "You need " + coins + (!coins.empty() && !gems.empty() ? " and " : "") + gems + ".";
}

void UnlockRestaurant::unlockRestaurants() {
    SoundManager::instance()->SoundButtonClick();
    // For a shop without a price start returned early and left both values at 0, so going on would
    // unlock it for nothing.
    if (!offersAShop()) return;
    const int gems = GlobalFunctions::GetGems();
    const int coins = GlobalFunctions::GetCoins();
    if (gems < gemsValue || coins < coinsValue) {
        if (eng::Text* t = txtMissing.get()) t->text = missingText(coinsValue - coins, gemsValue - gems);
        return;
    }
    {
        // Both payments, the unlock and the purchase flag belong together in one transaction. The
        // braces end it before the buttons and signs below are refreshed.
        eng::StoreTransaction buying;
        GlobalFunctions::SubtractCoins(coinsValue);
        GlobalFunctions::SubtractGems(gemsValue);
        GlobalFunctions::UnlockRestaurant(currentRestaurant);
        // UnlockRestaurantComplete::start reads this key to choose its button and then deletes it.
        eng::PreferenceStore::instance().setInt(PreferenceKeys::UnlockRestaurantFromPurchase, 1);
    }
    if (PrePlayPopup::instance) PrePlayPopup::instance->showButtons();
    MapShopSign::refreshAll();
    SoundManager::instance()->Sound_CollectGem();
    eng::destroy(&object());
}
