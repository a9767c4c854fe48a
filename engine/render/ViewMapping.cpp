/*
 * Fixes the viewport rectangle and one pixels-per-unit scale at construction, then converts points
 * both ways around the viewport's centre, which stands on the camera's centre. Window and
 * normalised input is first scaled to drawable pixels and then goes through pixelToScene, the
 * inverse of sceneToPixel. The screen and camera are held as copies, so a later change to either
 * needs a new mapping.
 */
#include "engine/render/ViewMapping.h"

namespace eng {

ViewMapping::ViewMapping(const Screen& screen, const Camera& camera) : screen_(screen), camera_(camera) {
    const ViewportRect& v = camera.viewport;
    float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    // The viewport's y counts from the bottom; pixels count from the top.
    viewport_ = {v.x * sw, (1 - v.y - v.height) * sh, v.width * sw, v.height * sh};
    // A viewport 600 pixels high with a view height of 10 gives 60 pixels per unit. Without a
    // positive height on both sides the scale is 1, which keeps pixelToScene from dividing by
    // zero.
    pixelsPerUnit_ = viewport_.h > 0 && camera.viewHeight > 0 ? viewport_.h / camera.viewHeight : 1;
}

Vec2 ViewMapping::pixelToScene(float px, float py) const {
    float cx = viewport_.x + viewport_.w / 2, cy = viewport_.y + viewport_.h / 2;
    // Subtracting py from cy turns the downward pixel axis into the upward scene axis.
    return {(px - cx) / pixelsPerUnit_ + camera_.center.x, (cy - py) / pixelsPerUnit_ + camera_.center.y};
}

Vec2 ViewMapping::sceneToPixel(Vec2 scene) const {
    float cx = viewport_.x + viewport_.w / 2, cy = viewport_.y + viewport_.h / 2;
    return {cx + (scene.x - camera_.center.x) * pixelsPerUnit_,
            cy - (scene.y - camera_.center.y) * pixelsPerUnit_};
}

Vec2 ViewMapping::windowToScene(float windowX, float windowY) const {
    return pixelToScene(windowX * screen_.dpiScale, windowY * screen_.dpiScale);
}

Vec2 ViewMapping::normalizedToScene(float nx, float ny) const {
    return pixelToScene(nx * static_cast<float>(screen_.width), ny * static_cast<float>(screen_.height));
}

// All four edges count as inside, so a point on the border of two touching viewports is in both.
bool ViewMapping::insideViewport(float px, float py) const {
    return px >= viewport_.x && px <= viewport_.x + viewport_.w && py >= viewport_.y &&
           py <= viewport_.y + viewport_.h;
}

}  // namespace eng
