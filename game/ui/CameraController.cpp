/*
 * Fits the 16:9 design area to the shape of the screen. The object made by addTo() survives scene
 * loads; it fits the camera at its start and again whenever the screen size differs from the one
 * last used.
 */
#include "game/ui/CameraController.h"

#include "engine/core/Engine.h"

namespace {
constexpr float kTargetAspect = 1.7777778f;  // 16:9
}

eng::SceneObject* CameraController::addTo(eng::Engine& engine) {
    eng::SceneObject* fit = engine.create("CameraFit");
    fit->addComponent<CameraController>();
    engine.dontDestroyOnLoad(fit);
    return fit;
}

void CameraController::start() {
    resizeScreen();
}

void CameraController::update() {
    const eng::Screen& screen = eng::Engine::current().screen();
    if (static_cast<float>(screen.width) != lastScreenWidth ||
        static_cast<float>(screen.height) != lastScreenHeight)
        resizeScreen();
}

void CameraController::resizeScreen() {
    eng::Engine& engine = eng::Engine::current();
    float w = static_cast<float>(engine.screen().width);
    float h = static_cast<float>(engine.screen().height);
    // Remembered before the size check, so a window without a size is not handled again every
    // frame.
    lastScreenWidth = w;
    lastScreenHeight = h;
    if (!(h > 0) || !(w > 0)) return;  // a minimised window reports no size; nothing to fit
    float a = (w / h) / kTargetAspect;
    eng::Camera& camera = engine.camera();
    if (a < 1) {
        // Narrower than 16:9: the whole screen, and the design area's full width across it.
        camera.viewport = {0, 0, 1, 1};
        // At 4:3, a is 0.75 and the view grows to 1.33 times its height, which keeps the width at
        // 16:9 of the normal height.
        camera.viewHeight = eng::Camera::kViewHeight / a;
        return;
    }
    // At 2:1, a is 1.125: the picture takes 0.889 of the width and starts at 0.056, leaving equal
    // bars on both sides.
    camera.viewport = {(1 - 1 / a) * 0.5f, 0, 1 / a, 1};
    camera.viewHeight = eng::Camera::kViewHeight;
}
