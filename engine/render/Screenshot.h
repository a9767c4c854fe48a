#pragma once
// The screenshot mode: one frame of the engine's current scene drawn offscreen and saved as PNG.
// Sets Engine::screen() to the picture's size first (it stays so afterwards).
//
//   eng::HeadlessDriver driver;  registerContent(driver.engine());
//   driver.loadScene("ArtBoard");  driver.runFor(0.5);
//   eng::renderScreenshot(driver.engine(), 1280, 720, "artboard.png", &gameArt());

#include <string>

namespace eng {

class Engine;
class SpriteTable;

// False, with a log line, when the frame cannot be drawn or saved.
bool renderScreenshot(Engine& engine, int width, int height, const std::string& pngPath,
                      const SpriteTable* art = nullptr);

}  // namespace eng
