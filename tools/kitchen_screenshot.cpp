// Renders a shop's kitchen in the middle of play, after pressing play on the booster popup and working
// every station a little, which the window's --screenshot mode cannot do from the command line:
//
//   kitchen_screenshot SHOP LEVEL OUT.png [KITCHEN_LEVEL] [SECONDS]
//
// KITCHEN_LEVEL (1 to 3) is the level of every kitchen item (plates, pans, belt, portions); default 1.
// The run is headless with a fresh in-memory store and the game's own content.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ContentLoader.h"
#include "game/level/TappableCookedItem.h"
#include "game/level/TappableIngredient.h"
#include "game/level/TappableItems.h"
#include "game/progress/PreferenceKeys.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

template <class T>
std::vector<eng::SceneObject*> withComponent(eng::Engine& engine) {
    std::vector<eng::SceneObject*> out;
    engine.forEachObject([&](eng::SceneObject& o) {
        if (o.activeInHierarchy() && o.getComponent<T>()) out.push_back(&o);
    });
    return out;
}

void tapAll(eng::HeadlessDriver& driver, const std::vector<eng::SceneObject*>& objects, int times = 1) {
    for (int t = 0; t < times; ++t)
        for (eng::SceneObject* o : objects)
            if (o->activeInHierarchy()) {
                driver.tap(*o);
                driver.step();
            }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: kitchen_screenshot SHOP LEVEL OUT.png [KITCHEN_LEVEL] [SECONDS]\n");
        return 64;
    }
    const int shop = std::atoi(argv[1]);
    const int level = std::atoi(argv[2]);
    const int kitchenLevel = argc > 4 ? std::atoi(argv[4]) : 1;
    const double seconds = argc > 5 ? std::atof(argv[5]) : 9;
    ContentProblems problems = ContentLoader::loadAndInstall(defaultContentDir(), &kitchenInventories());
    if (problems.hasErrors()) {
        std::fputs(problems.report().c_str(), stderr);
        return 1;
    }
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    auto& prefs = eng::PreferenceStore::instance();
    for (const char* key : PreferenceKeys::KitchenItemUpgrades) prefs.setInt(key, kitchenLevel);
    TutorialPlayer::skipAllLessons();  // the kitchen as it plays, with no lesson over it
    prefs.setInt("currentRestaurant", shop);
    prefs.setInt("currentRestaurantLevel", level);

    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    registerContent(engine);
    driver.loadScene("Restaurant" + std::to_string(shop));
    driver.step();
    driver.tap("Canvas/MissionPopup/Card/btnPlay");
    driver.step();
    // Bring plates and raw items out, let them cook, move them onto the plates and dress them up.
    tapAll(driver, withComponent<TappableItems>(engine), 3);
    driver.runFor(seconds * 0.7);
    tapAll(driver, withComponent<TappableCookedItem>(engine));
    tapAll(driver, withComponent<TappableIngredient>(engine));
    tapAll(driver, withComponent<TappableItems>(engine), 2);
    driver.runFor(seconds * 0.3);
    return eng::renderScreenshot(engine, 1280, 720, argv[3], &gameArt()) ? 0 : 1;
}
