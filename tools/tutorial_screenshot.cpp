// Renders a step of a lesson as a new player sees it, after following the panels up to it:
//
//   tutorial_screenshot shop SHOP LEVEL STEP OUT.png [WIDTHxHEIGHT]
//   tutorial_screenshot map STEP OUT.png [WIDTHxHEIGHT]
//   tutorial_screenshot interior STEP OUT.png [WIDTHxHEIGHT]
//
// The run is headless with a fresh in-memory store (first-run values, no lesson finished) and the
// game's own content. The picture is taken once the step can be used (or after a few seconds).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ContentLoader.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialStepPanel.h"
#include "game/ui/CameraController.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: tutorial_screenshot shop SHOP LEVEL STEP OUT.png [WxH]\n"
                 "       tutorial_screenshot map|interior STEP OUT.png [WxH]\n");
    return 64;
}

bool reach(eng::HeadlessDriver& driver, TutorialPlayer& player, int step) {
    for (int guard = 0; guard < 60; ++guard) {
        if (TutorialController::isTutorial && TutorialController::CurrentStep == step) return true;
        if (!TutorialController::isTutorial) {
            driver.step();
            continue;
        }
        if (!player.playStep()) {
            std::fprintf(stderr, "%s\n", player.error().c_str());
            return false;
        }
    }
    return TutorialController::CurrentStep == step;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string kind = argv[1];
    const bool shop = kind == "shop";
    if (shop && argc < 6) return usage();
    const int step = std::atoi(argv[shop ? 4 : 2]);
    const char* out = argv[shop ? 5 : 3];
    int width = 1280, height = 720;
    if (argc > (shop ? 6 : 4)) std::sscanf(argv[shop ? 6 : 4], "%dx%d", &width, &height);

    ContentProblems problems = ContentLoader::loadAndInstall(defaultContentDir(), &kitchenInventories());
    if (problems.hasErrors()) {
        std::fputs(problems.report().c_str(), stderr);
        return 1;
    }
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    eng::HeadlessDriver driver;
    driver.engine().screen() = {width, height, 1.0f};
    CameraController::addTo(driver.engine());  // as the game fits the screen
    registerContent(driver.engine());
    TutorialPlayer player(driver);
    if (shop) {
        driver.engine().create("GlobalFunctions")->addComponent<GlobalFunctions>();  // first-run values
        eng::PreferenceStore::instance().setInt("currentRestaurant", std::atoi(argv[2]));
        eng::PreferenceStore::instance().setInt("currentRestaurantLevel", std::atoi(argv[3]));
        driver.loadScene("Restaurant" + std::string(argv[2]));
        driver.step();
        if (!TutorialController::isTutorial) driver.tap("Canvas/MissionPopup/Card/btnPlay");
        driver.step();
    } else {
        // The map's second part shows after level 1, as its first part left the store; the decor room is
        // the fashion store's.
        if (kind == "map" && step >= 3) eng::PreferenceStore::instance().setInt(PreferenceKeys::TutMap1, 1);
        eng::PreferenceStore::instance().setInt("currentRestaurant", 1);
        driver.loadScene(kind == "map" ? "Map" : "InteriorUpgrade");
        driver.stepFrames(2);
    }
    if (!reach(driver, player, step)) return 1;
    // Let the panel settle: the customer comes in, the clock fills, the hand bobs.
    TutorialController* c = TutorialController::instance.get();
    eng::SceneObject* panel = c ? c->currentPanel() : nullptr;
    auto* p = panel ? panel->getComponent<TutorialStepPanel>() : nullptr;
    driver.runUntil([&] { return !p || p->tapTarget() != nullptr; }, 12);
    driver.runFor(0.3);
    return eng::renderScreenshot(driver.engine(), width, height, out, &gameArt()) ? 0 : 1;
}
