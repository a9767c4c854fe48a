#pragma once
// One mapping between window coordinates and scene units, shared by drawing and touch: the camera's
// viewport on the drawable, the camera's view height filling the viewport's height.

#include "engine/core/Camera.h"
#include "engine/core/Math.h"

namespace eng {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // y from the top, as SDL counts
};

class ViewMapping {
  public:
    ViewMapping(const Screen& screen, const Camera& camera);

    // The viewport in drawable pixels.
    PixelRect viewportPixels() const { return viewport_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Window points (mouse events) to scene units; high-DPI and letterbox included.
    Vec2 windowToScene(float windowX, float windowY) const;
    // Normalised touch coordinates (0..1 of the window) to scene units.
    Vec2 normalizedToScene(float nx, float ny) const;
    Vec2 pixelToScene(float px, float py) const;
    Vec2 sceneToPixel(Vec2 scene) const;
    bool insideViewport(float px, float py) const;

  private:
    Screen screen_;
    Camera camera_;
    PixelRect viewport_;
    float pixelsPerUnit_ = 1;
};

}  // namespace eng
