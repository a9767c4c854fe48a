/*
 * Redraws a shop's sign from stored progress: the padlock, the count of levels won and, while the
 * shop is closed, its price. A sign keeps no state of its own between calls, so refreshAll can run
 * after any change to that progress.
 */
#include "game/meta/MapShopSign.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameConstant.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

void MapShopSign::refresh() {
    const bool open = LevelsSet::isRestaurantOpen(shop);
    if (locker) locker->setActive(!open);
    if (progress && shop >= 1 && shop <= GameConstant::RestaurantsNumber) {
        const int won = eng::PreferenceStore::instance().getInt(
            PreferenceKeys::restaurantValue(shop, "_NbrLevelsCompleted"));
        progress->text = std::to_string(won) + "/" +
                         std::to_string(GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(shop - 1)]);
    }
    // The price table starts at shop 2, as shop 1 has no entry: shop 3 reads entry 1.
    if (open || shop < 2 || shop > GameConstant::RestaurantsNumber) return;
    const auto& price = GameConstant::RestaurantUnlockPrice[static_cast<size_t>(shop - 2)];
    if (priceCoins) priceCoins->text = std::to_string(price[0]);
    if (priceGems) priceGems->text = std::to_string(price[1]);
}

void MapShopSign::refreshAll() {
    eng::Engine::current().forEachObject([](eng::SceneObject& o) {
        if (auto* sign = o.getComponent<MapShopSign>()) sign->refresh();
    });
}
