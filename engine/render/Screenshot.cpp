/*
 * Draws one frame into an offscreen target and saves it, setting the engine's screen first because
 * the view mapping reads it.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"

namespace eng {

bool renderScreenshot(Engine& engine, int width, int height, const std::string& pngPath,
                      const SpriteTable* art) {
    OffscreenTarget target(width, height);
    if (!target.valid()) return false;
    engine.screen() = target.screen();
    // Declared after the target, so it is destroyed before the SDL renderer it uses.
    SceneRenderer renderer(target.renderer(), art);
    renderer.draw(engine);
    return target.savePng(pngPath);
}

}  // namespace eng
