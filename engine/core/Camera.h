#pragma once
// The main camera: a view of the scene centred on the origin, drawn into a viewport given as fractions
// of the screen. The view's height fills the viewport's height: 10 units for the 16:9 design area, more
// on a screen narrower than 16:9, where the camera fits the design area's width instead and shows more
// above and below it. The screen is the drawable area in pixels.

#include "engine/core/Math.h"

namespace eng {

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen; y from the bottom
    friend bool operator==(ViewportRect, ViewportRect) = default;
};

struct Camera {
    static constexpr float kViewHeight = 10.0f;
    static constexpr float kViewWidth = 17.7777778f;  // 16:9
    ViewportRect viewport;
    float viewHeight = kViewHeight;  // scene units shown from the viewport's bottom to its top
    Vec2 center{0, 0};
    // Fills the viewport under the scene, and the bars beside it when the viewport leaves some.
    Color background = Color::rgba(40, 24, 48);
};

struct Screen {
    int width = 1280;  // pixels of the drawable area
    int height = 720;
    float dpiScale = 1;  // drawable pixels per window point (2 on a high-DPI window)
};

}  // namespace eng
