#pragma once
// A shop in the middle of play for the benchmarks: the content, a fresh store with every kitchen item
// at a chosen level, the level selected, play pressed and every station worked, as kitchen_screenshot
// shows it.

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameContent.h"
#include "game/data/GameSetting.h"
#include "game/level/TappableCookedItem.h"
#include "game/level/TappableIngredient.h"
#include "game/level/TappableItems.h"
#include "game/progress/PreferenceKeys.h"

namespace bench {

template <class T>
inline std::vector<eng::SceneObject*> withComponent(eng::Engine& engine) {
    std::vector<eng::SceneObject*> out;
    engine.forEachObject([&](eng::SceneObject& o) {
        if (o.activeInHierarchy() && o.getComponent<T>()) out.push_back(&o);
    });
    return out;
}

inline void tapAll(eng::HeadlessDriver& driver, const std::vector<eng::SceneObject*>& objects,
                   int times = 1) {
    for (int t = 0; t < times; ++t)
        for (eng::SceneObject* o : objects)
            if (o->activeInHierarchy()) {
                driver.tap(*o);
                driver.step();
            }
}

// Content, a fresh store with the kitchen at `kitchenLevel`, and the shop's level selected.
struct ShopSession {
    ShopSession(int shop, int level, int kitchenLevel) {
        eng::log::setEcho(false);
        GameContent::uninstall();
        GameContent::install(ContentLoader::loadAll(defaultContentDir(), &kitchenInventories()).content);
        eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
        GameSetting::resetToStart();
        auto& prefs = eng::PreferenceStore::instance();
        for (const char* key : PreferenceKeys::KitchenItemUpgrades) prefs.setInt(key, kitchenLevel);
        prefs.setInt("currentRestaurant", shop);
        prefs.setInt("currentRestaurantLevel", level);
        registerContent(driver.engine());
        sceneName = "Restaurant" + std::to_string(shop);
    }
    ~ShopSession() {
        GameContent::uninstall();
        eng::log::setEcho(true);
    }
    // Loads the shop, presses play and works every station, as a player in mid-level would.
    void playToMidLevel() {
        driver.loadScene(sceneName);
        driver.step();
        driver.tap("Canvas/MissionPopup/Card/btnPlay");
        driver.step();
        eng::Engine& engine = driver.engine();
        tapAll(driver, withComponent<TappableItems>(engine), 3);
        driver.runFor(6.3);
        tapAll(driver, withComponent<TappableCookedItem>(engine));
        tapAll(driver, withComponent<TappableIngredient>(engine));
        tapAll(driver, withComponent<TappableItems>(engine), 2);
        driver.runFor(2.7);
    }

    eng::HeadlessDriver driver;
    std::string sceneName;
};

}  // namespace bench
