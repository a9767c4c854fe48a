// Glimmora's entry point: the window, the content check and the screenshot mode.
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/StartScene.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceLocation.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Window.h"
#include "game/ui/CameraController.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitNoDisplay = 2;
constexpr int kExitUsage = 64;

// The camera fit lives on a surviving object so that every scene, authored or not, gets it.
void addCameraFit(eng::Engine& engine) {
    eng::SceneObject* fit = engine.create("CameraFit");
    fit->addComponent<CameraController>();
    engine.dontDestroyOnLoad(fit);
}

bool loadStartScene(eng::Engine& engine, const CommandLine& cl) {
    std::string scene = chooseStartScene(cl.scene, engine.scenes().sceneNames(),
                                         [&](const std::string& n) { return engine.scenes().hasScene(n); });
    if (scene.empty()) {
        if (cl.scene.empty()) std::fprintf(stderr, "glimmora: the game has no scenes to open\n");
        else std::fprintf(stderr, "glimmora: there is no scene \"%s\"\n", cl.scene.c_str());
        return false;
    }
    engine.scenes().loadSceneNow(scene);
    return true;
}

void installPreferences(const std::string& path) {
    eng::PreferenceStore::install(eng::openPreferenceStore(path));
    std::string notice = eng::PreferenceStore::instance().openingNotice();
    if (!notice.empty()) eng::log::warning(notice);
}

int runWindow(const CommandLine& cl) {
    std::string noDisplay = eng::Window::noDisplayReason();
    if (!noDisplay.empty()) {
        std::fprintf(stderr,
                     "glimmora: %s; to render a scene without one, use "
                     "glimmora --screenshot OUT.png --scene NAME\n",
                     noDisplay.c_str());
        return kExitNoDisplay;
    }
    installPreferences(cl.prefsPath.empty() ? eng::defaultPreferencePath() : cl.prefsPath);
    eng::Engine engine;
    registerContent(engine);
    addCameraFit(engine);
    if (!loadStartScene(engine, cl)) return kExitFailed;
    std::string error;
    std::unique_ptr<eng::Window> window = eng::Window::open({}, error);
    if (!window) {
        std::fprintf(stderr, "glimmora: %s\n", error.c_str());
        return kExitFailed;
    }
    window->run(engine);
    eng::PreferenceStore::instance().sync();
    return kExitOk;
}

int runScreenshot(const CommandLine& cl) {
    // A fresh store unless one is named: a screenshot never writes into the player's progress.
    if (cl.prefsPath.empty()) eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    else installPreferences(cl.prefsPath);
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    engine.screen() = {cl.width, cl.height, 1.0f};
    registerContent(engine);
    addCameraFit(engine);
    if (!loadStartScene(engine, cl)) return kExitFailed;
    driver.step();  // the first frame fits the camera and starts the scene's behaviours
    driver.runFor(cl.afterSeconds);
    std::fprintf(stderr, "glimmora: screenshots need the offscreen renderer, which is not built yet\n");
    return kExitFailed;
}

int runCheckContent(const CommandLine& cl) {
    std::string dir = cl.contentDir.empty() ? defaultContentDir() : cl.contentDir;
    std::fprintf(stderr, "glimmora: the content checker is not built yet (content folder %s)\n", dir.c_str());
    return kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl = parseCommandLine(argc, argv);
    if (!cl.ok()) {
        std::fprintf(stderr, "glimmora: %s\n%s", cl.error.c_str(), kUsage);
        return kExitUsage;
    }
    switch (cl.mode) {
        case RunMode::Help: std::fputs(kUsage, stdout); return kExitOk;
        case RunMode::CheckContent: return runCheckContent(cl);
        case RunMode::Screenshot: return runScreenshot(cl);
        case RunMode::Window: break;
    }
    return runWindow(cl);
}
