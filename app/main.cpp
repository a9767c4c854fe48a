// Glimmora's entry point: the window, the content check and the screenshot mode.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/StartScene.h"
#include "content/Content.h"
#include "content/ContractCheck.h"
#include "content/art/GameArt.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/os/FrameStats.h"
#include "engine/os/Window.h"
#include "engine/render/Screenshot.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceLocation.h"
#include "engine/store/PreferenceStore.h"
#include "game/contract/ContractTable.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentLoader.h"
#include "game/data/FoodStages.h"
#include "game/data/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredProgress.h"
#include "game/ui/CameraController.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitNoDisplay = 2;
constexpr int kExitUsage = 64;

std::string contentDirOf(const CommandLine& cl) {
    return cl.contentDir.empty() ? defaultContentDir() : cl.contentDir;
}

// Bad content stops the game here, at start, with every problem named; warnings are only shown.
bool loadContent(const CommandLine& cl) {
    ContentProblems problems = ContentLoader::loadAndInstall(contentDirOf(cl), &kitchenInventories());
    if (problems.size() > 0) std::fputs(problems.report().c_str(), stderr);
    if (!problems.hasErrors()) return true;
    std::fprintf(stderr, "glimmora: the content in %s has errors; the game cannot start\n",
                 contentDirOf(cl).c_str());
    return false;
}

void installPreferences(const std::string& path) {
    eng::PreferenceStore::install(eng::openPreferenceStore(path, StoredProgress::measure));
    std::string notice = eng::PreferenceStore::instance().openingNotice();
    if (!notice.empty()) eng::log::warning(notice);
}

// The camera fit lives on a surviving object so that every scene, authored or not, gets it.
bool loadStartScene(eng::Engine& engine, const CommandLine& cl) {
    std::string scene = chooseStartScene(cl.scene, engine.scenes().sceneNames(),
                                         [&](const std::string& n) { return engine.scenes().hasScene(n); });
    if (scene.empty()) {
        if (cl.scene.empty())
            std::fprintf(stderr, "glimmora: the game has no scenes to open\n");
        else
            std::fprintf(stderr, "glimmora: there is no scene \"%s\"\n", cl.scene.c_str());
        return false;
    }
    // A shop opened straight from the command line is the shop being played: its levels, orders
    // and lessons are that shop's, not those of the shop last chosen on the map.
    for (int shop = 1; shop <= GameConstant::RestaurantsNumber; ++shop)
        if (scene == FoodStages::restaurantName(shop))
            eng::PreferenceStore::instance().setInt(PreferenceKeys::CurrentRestaurant, shop);
    engine.scenes().loadSceneNow(scene);
    return true;
}

// The service object comes with the first scene whatever it is, so a game opened straight into a
// shop (--scene) has its first-run values before the kitchen reads them; the map's own copy steps aside.
void addServiceObject(eng::Engine& engine) {
    engine.create("GlobalFunctions")->addComponent<GlobalFunctions>();
}

bool prepareGame(eng::Engine& engine, const CommandLine& cl) {
    registerContent(engine);
    CameraController::addTo(engine);
    addServiceObject(engine);
    return loadStartScene(engine, cl);
}

int runWindow(const CommandLine& cl) {
    // Before anything else, so that a run without a display touches nothing.
    std::string noDisplay = eng::Window::noDisplayReason();
    if (!noDisplay.empty()) {
        std::fprintf(stderr,
                     "glimmora: %s; to render a scene without one, use "
                     "glimmora --screenshot OUT.png --scene NAME\n",
                     noDisplay.c_str());
        return kExitNoDisplay;
    }
    if (!loadContent(cl)) return kExitFailed;
    installPreferences(cl.prefsPath.empty() ? eng::defaultPreferencePath() : cl.prefsPath);
    std::string error;
    std::unique_ptr<eng::Window> window = eng::Window::open({}, error);
    if (!window) {
        std::fprintf(stderr, "glimmora: %s\n", error.c_str());
        return kExitFailed;
    }
    window->setArt(&gameArt());
    eng::openAudioDevice();
    int status = kExitOk;
    {
        eng::Engine engine;
        engine.screen() = window->currentScreen();
        eng::FrameStats stats;
        if (cl.frameStats) window->setFrameStats(&stats);
        if (prepareGame(engine, cl))
            window->run(engine);
        else
            status = kExitFailed;
        window->setFrameStats(nullptr);
        if (cl.frameStats)
            std::printf("glimmora: %s\n", stats.summary("frame (events, update, draw)").c_str());
    }
    eng::closeAudioDevice();
    // Closed here, not among the statics at exit: whatever it still has to say reaches the log.
    eng::PreferenceStore::install(nullptr);
    return status;
}

// The databases first; when they are usable, every scene and template is built and held against the
// names the rules read.
int runFullContentCheck(const CommandLine& cl) {
    const int status = runCheckContent(contentDirOf(cl), &kitchenInventories());
    if (status != kExitOk || !loadContent(cl)) return status == kExitOk ? kExitFailed : status;
    const std::vector<std::string> problems = checkContract();
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) {
        std::printf("%zu name%s of the contract not found in the scenes and templates\n", problems.size(),
                    problems.size() == 1 ? "" : "s");
        return kExitFailed;
    }
    std::printf("every scene and template keeps the contract (%zu paths, %zu tags, %zu templates)\n",
                ContractTable::paths().size(), ContractTable::tags().size(),
                ContractTable::templates().size());
    return kExitOk;
}

int runScreenshot(const CommandLine& cl) {
    if (!loadContent(cl)) return kExitFailed;
    // A fresh store unless one is named: a screenshot never writes into the player's progress.
    if (cl.prefsPath.empty())
        eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    else
        installPreferences(cl.prefsPath);
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    // The picture's size from the start, so the camera fit and the layout see the final screen.
    engine.screen() = {cl.width, cl.height, 1.0f};
    if (!prepareGame(engine, cl)) return kExitFailed;
    // At least one frame, in which the camera is fitted and the scene's behaviours start.
    for (const std::string& path : cl.taps) {
        driver.step();
        if (!driver.tap(path)) std::fprintf(stderr, "glimmora: nothing to tap at %s\n", path.c_str());
    }
    eng::FrameStats stats;
    auto step = [&] {
        auto t0 = std::chrono::steady_clock::now();
        driver.step();
        stats.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    };
    int frames = cl.afterSeconds > 0 ? driver.framesFor(cl.afterSeconds) : 1;
    for (int i = 0; i < frames; ++i) step();
    if (cl.frameStats) std::printf("glimmora: %s\n", stats.summary("frame (update, no drawing)").c_str());
    if (!eng::renderScreenshot(engine, cl.width, cl.height, cl.screenshotPath, &gameArt())) {
        std::fprintf(stderr, "glimmora: could not write %s\n", cl.screenshotPath.c_str());
        return kExitFailed;
    }
    eng::PreferenceStore::instance().sync();
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl = parseCommandLine(argc, argv);
    if (!cl.ok()) {
        std::fprintf(stderr, "glimmora: %s\n%s", cl.error.c_str(), kUsage);
        return kExitUsage;
    }
    switch (cl.mode) {
        case RunMode::Help:
            std::fputs(kUsage, stdout);
            return kExitOk;
        case RunMode::CheckContent:
            return runFullContentCheck(cl);
        case RunMode::Screenshot:
            return runScreenshot(cl);
        case RunMode::Window:
            break;
    }
    return runWindow(cl);
}
