// The one mapping between window coordinates and scene units, as touch and drawing both use it:
// plain, high-DPI, letterboxed (wide screens with side bars) and narrow screens.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/render/ViewMapping.h"
#include "support/CaseName.h"

namespace {

using eng::Camera;
using eng::Screen;
using eng::Vec2;
using eng::ViewMapping;
using eng::ViewportRect;

constexpr float kHalfW = Camera::kViewWidth / 2;  // 8.8889
constexpr float kHalfH = Camera::kViewHeight / 2;

// The side bars a 2:1 screen gets from the camera fit.
constexpr ViewportRect kTwoToOneBars{(1 - 1 / 1.125f) * 0.5f, 0, 1 / 1.125f, 1};

struct WindowPointCase {
    const char* what;
    Screen screen;
    ViewportRect viewport;
    Vec2 window;  // window points, as mouse events report them
    Vec2 scene;
};

void PrintTo(const WindowPointCase& c, std::ostream* os) {
    *os << c.what;
}

class WindowToScene : public ::testing::TestWithParam<WindowPointCase> {};

TEST_P(WindowToScene, LandsOnTheScenePoint) {
    const WindowPointCase& c = GetParam();
    Camera camera;
    camera.viewport = c.viewport;
    ViewMapping mapping(c.screen, camera);
    Vec2 got = mapping.windowToScene(c.window.x, c.window.y);
    EXPECT_NEAR(got.x, c.scene.x, 1e-3) << c.what;
    EXPECT_NEAR(got.y, c.scene.y, 1e-3) << c.what;
}

const WindowPointCase kWindowCases[] = {
    {"16:9 centre", {1280, 720, 1}, {}, {640, 360}, {0, 0}},
    {"16:9 top left", {1280, 720, 1}, {}, {0, 0}, {-kHalfW, kHalfH}},
    {"16:9 bottom right", {1280, 720, 1}, {}, {1280, 720}, {kHalfW, -kHalfH}},
    {"high-DPI centre", {2560, 1440, 2}, {}, {640, 360}, {0, 0}},
    {"high-DPI top left", {2560, 1440, 2}, {}, {0, 0}, {-kHalfW, kHalfH}},
    {"high-DPI one unit right", {2560, 1440, 2}, {}, {640 + 72, 360}, {1, 0}},
    {"2:1 bars, left edge of the picture", {1440, 720, 1}, kTwoToOneBars, {80, 0}, {-kHalfW, kHalfH}},
    {"2:1 bars, centre", {1440, 720, 1}, kTwoToOneBars, {720, 360}, {0, 0}},
    {"2:1 bars, right edge", {1440, 720, 1}, kTwoToOneBars, {1360, 720}, {kHalfW, -kHalfH}},
    {"2:1 bars on high-DPI, left edge", {2880, 1440, 2}, kTwoToOneBars, {80, 0}, {-kHalfW, kHalfH}},
    {"2:1 bars on high-DPI, right edge", {2880, 1440, 2}, kTwoToOneBars, {1360, 720}, {kHalfW, -kHalfH}},
    // 4:3 keeps the full viewport: 10 units high, the sides are cut.
    {"4:3 left edge", {1024, 768, 1}, {}, {0, 384}, {-1024.0f / 2 / 76.8f, 0}},
};
INSTANTIATE_TEST_SUITE_P(Screens, WindowToScene, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return caseName(info.param.what); });

TEST(ViewMapping, FingersUseTheirShareOfTheWindow) {
    Camera camera;
    camera.viewport = kTwoToOneBars;
    // The same 2:1 window at two pixel densities: a finger's share of the window is density-free.
    for (Screen screen : {Screen{1440, 720, 1}, Screen{2880, 1440, 2}}) {
        ViewMapping mapping(screen, camera);
        Vec2 centre = mapping.normalizedToScene(0.5f, 0.5f);
        Vec2 pictureLeft = mapping.normalizedToScene(80.0f / 1440.0f, 0);
        EXPECT_NEAR(centre.x, 0, 1e-3);
        EXPECT_NEAR(centre.y, 0, 1e-3);
        EXPECT_NEAR(pictureLeft.x, -kHalfW, 1e-3);
        EXPECT_NEAR(pictureLeft.y, kHalfH, 1e-3);
    }
}

TEST(ViewMapping, ViewportInPixelsAndBackAgain) {
    Camera camera;
    camera.viewport = kTwoToOneBars;
    ViewMapping mapping(Screen{2880, 1440, 2}, camera);
    eng::PixelRect v = mapping.viewportPixels();
    EXPECT_NEAR(v.x, 160, 0.01);
    EXPECT_NEAR(v.w, 2560, 0.01);
    EXPECT_NEAR(mapping.pixelsPerUnit(), 144, 0.01);
    Vec2 p = mapping.sceneToPixel({2.5f, -1.25f});
    Vec2 back = mapping.pixelToScene(p.x, p.y);
    EXPECT_NEAR(back.x, 2.5f, 1e-4);
    EXPECT_NEAR(back.y, -1.25f, 1e-4);
    EXPECT_FALSE(mapping.insideViewport(100, 720)) << "the left bar";
    EXPECT_TRUE(mapping.insideViewport(1440, 720));
    EXPECT_FALSE(mapping.insideViewport(2800, 720)) << "the right bar";
}

TEST(ViewMapping, ViewportYCountsFromTheBottom) {
    // A viewport in the top half of the screen: its centre is a quarter down from the top.
    Camera camera;
    camera.viewport = {0, 0.5f, 1, 0.5f};
    ViewMapping mapping(Screen{1280, 720, 1}, camera);
    Vec2 centre = mapping.windowToScene(640, 180);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
}

}  // namespace
