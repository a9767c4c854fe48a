/*
 * Fills a title and one line of decor levels when it starts, then waits for the back button to
 * load the map.
 */
#include "game/meta/InteriorRoomStandIn.h"

#include <algorithm>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"

void InteriorRoomStandIn::start() {
    const int shop = LevelsSet::getCurrentRestaurant();
    // Shops count from 1 and the names from 0; the clamp keeps a stray number inside the array, so
    // shop 0 takes index 0.
    const size_t index = static_cast<size_t>(std::clamp(shop, 1, GameConstant::RestaurantsNumber) - 1);
    if (shopTitle) shopTitle->text = std::string(GameConstant::RESTAURANT_NAME[index]);
    if (!decorLevels) return;
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    std::string text;
    for (const char* item : {"Aquarium_", "Tables_", "TV_", "Plants_"}) {
        std::string key = item + std::to_string(shop);
        if (!text.empty()) text += "   ";
        // With a stored 1, the key "Aquarium_2" reads "Aquarium 1/3".
        text += key.substr(0, key.find('_')) + " " + std::to_string(store.getInt(key)) + "/" +
                std::to_string(GameConstant::maxInteriorUpgradeLevelPerItem);
    }
    decorLevels->text = text;
}

void InteriorRoomStandIn::backToMap() {
    // Later taps end here, so only one scene load is started.
    if (leaving_) return;
    leaving_ = true;
    SoundManager::instance()->SoundButtonClick();
    startRoutine(GlobalFunctions::LoadNewScene("Map"));
}
