#pragma once
// Fits the main camera to the screen so that the whole 16:9 design area always shows. On screens wider
// than 16:9 the picture keeps its shape, centred between two bars. On narrower ones (4:3, 16:10) the
// camera fits the design area's width and shows more of the scene above and below it; the top bars
// follow the screen's top edge (ScreenAnchor). Refits whenever the screen's size changes (a rotation,
// a resized window), its height as much as its width, so a window made narrower never crops.

#include "engine/core/Behaviour.h"

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

class CameraController : public eng::Behaviour {
  public:
    // Screen size in pixels at the last fit (0 before the first).
    float lastScreenWidth = 0;
    float lastScreenHeight = 0;

    void resizeScreen();

    // The game's own fit, on an object that outlives every scene change: the window, the screenshot
    // mode and the developer tools that render screens all add it once, before the first scene.
    static eng::SceneObject* addTo(eng::Engine& engine);

  protected:
    void start() override;
    void update() override;
};
