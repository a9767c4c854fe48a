// Renders one scene to PNG without a window, for looking at what a change draws:
//   render_scene ArtBoard artboard.png [WIDTHxHEIGHT] [SECONDS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"
#include "game/ui/CameraController.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_scene SCENE OUT.png [WIDTHxHEIGHT] [SECONDS]\n");
        return 64;
    }
    int w = 1280, h = 720;
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &w, &h) != 2) {
        std::fprintf(stderr, "size must look like 1280x720\n");
        return 64;
    }
    double after = argc > 4 ? std::atof(argv[4]) : 0.5;
    eng::HeadlessDriver driver;
    driver.engine().screen() = {w, h, 1.0f};
    CameraController::addTo(driver.engine());  // as the game fits the screen
    registerContent(driver.engine());
    if (!driver.engine().scenes().hasScene(argv[1])) {
        std::fprintf(stderr, "no scene named %s\n", argv[1]);
        return 1;
    }
    driver.loadScene(argv[1]);
    driver.runFor(after);
    return eng::renderScreenshot(driver.engine(), w, h, argv[2], &gameArt()) ? 0 : 1;
}
