#include "game/ui/CameraController.h"

#include "engine/core/Engine.h"

namespace {
constexpr float kTargetAspect = 1.7777778f;  // 16:9
}

void CameraController::start() {
    resizeScreen();
}

void CameraController::update() {
    if (static_cast<float>(eng::Engine::current().screen().width) != lastScreenWidth) resizeScreen();
}

void CameraController::resizeScreen() {
    eng::Engine& engine = eng::Engine::current();
    float w = static_cast<float>(engine.screen().width);
    float h = static_cast<float>(engine.screen().height);
    lastScreenWidth = w;
    if (!(h > 0)) return;  // a minimised window reports no height; nothing to fit
    float a = (w / h) / kTargetAspect;
    if (a < 1) return;
    engine.camera().viewport = {(1 - 1 / a) * 0.5f, 0, 1 / a, 1};
}
