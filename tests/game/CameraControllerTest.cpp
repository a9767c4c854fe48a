// The camera fit: wide screens get centred 16:9 with bars, narrow ones the whole screen with the design
// area's width across it and more shown above and below, and the fit is redone whenever the screen's
// size changes.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/driver/HeadlessDriver.h"
#include "game/ui/CameraController.h"
#include "support/CaseName.h"

namespace {

using eng::ViewportRect;

// Something no fit would produce, to see whether the fit left the viewport alone.
constexpr ViewportRect kUntouched{0.25f, 0.1f, 0.5f, 0.8f};

class CameraControllerTest : public ::testing::Test {
  protected:
    void setScreen(int w, int h) {
        engine.screen().width = w;
        engine.screen().height = h;
    }
    void addController() { controller = engine.create("Main Camera")->addComponent<CameraController>(); }

    void expectViewport(ViewportRect expected) {
        ViewportRect v = engine.camera().viewport;
        EXPECT_NEAR(v.x, expected.x, 1e-4);
        EXPECT_NEAR(v.y, expected.y, 1e-4);
        EXPECT_NEAR(v.width, expected.width, 1e-4);
        EXPECT_NEAR(v.height, expected.height, 1e-4);
    }

    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    CameraController* controller = nullptr;
};

struct FitCase {
    const char* what;
    int w, h;
    ViewportRect expected;
    float viewHeight;  // scene units from the viewport's bottom to its top
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.what;
}

class CameraFit : public CameraControllerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraFit, BeforeTheFirstFrame) {
    const FitCase& c = GetParam();
    engine.camera().viewport = kUntouched;
    setScreen(c.w, c.h);
    addController();
    driver.step();
    expectViewport(c.expected);
    EXPECT_NEAR(engine.camera().viewHeight, c.viewHeight, 1e-3);
    EXPECT_FLOAT_EQ(controller->lastScreenWidth, static_cast<float>(c.w));
    // The design area's full width always shows.
    const float widthShown = engine.camera().viewHeight * (static_cast<float>(c.w) * c.expected.width) /
                             (static_cast<float>(c.h) * c.expected.height);
    EXPECT_GE(widthShown, eng::Camera::kViewWidth - 1e-3);
}

const FitCase kFitCases[] = {
    {"2:1", 1440, 720, {0.0556f, 0, 0.8889f, 1}, 10},
    {"exactly 16:9", 1280, 720, {0, 0, 1, 1}, 10},
    {"16:9 at another size", 1920, 1080, {0, 0, 1, 1}, 10},
    {"21:9", 2560, 1080, {0.125f, 0, 0.75f, 1}, 10},
    {"4:3 shows more above and below", 1024, 768, {0, 0, 1, 1}, 13.3333f},
    {"16:10 shows more above and below", 1280, 800, {0, 0, 1, 1}, 11.1111f},
    {"portrait fits the width", 720, 1280, {0, 0, 1, 1}, 31.6049f},
};
INSTANTIATE_TEST_SUITE_P(Screens, CameraFit, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return caseName(info.param.what); });

TEST_F(CameraControllerTest, WideThenNarrowDropsTheBarsAndFitsTheWidth) {
    setScreen(1440, 720);
    addController();
    driver.step();
    setScreen(1024, 768);
    driver.step();
    expectViewport({0, 0, 1, 1});
    EXPECT_NEAR(engine.camera().viewHeight, 13.3333f, 1e-3);
    EXPECT_FLOAT_EQ(controller->lastScreenWidth, 1024.0f);
    setScreen(1440, 720);
    driver.step();
    expectViewport({0.0556f, 0, 0.8889f, 1});
    EXPECT_FLOAT_EQ(engine.camera().viewHeight, 10);
}

// A window made taller without being made wider is narrower than it was: it must not crop.
TEST_F(CameraControllerTest, RefitsWhenTheWidthOrTheHeightChangesAndOnlyThen) {
    setScreen(1440, 720);
    addController();
    driver.step();
    engine.camera().viewport = kUntouched;  // marks whether a refit happens
    driver.stepFrames(3);
    expectViewport(kUntouched);
    setScreen(1440, 1080);
    driver.step();
    expectViewport({0, 0, 1, 1});
    EXPECT_NEAR(engine.camera().viewHeight, 13.3333f, 1e-3);
    setScreen(2560, 1080);
    driver.step();
    expectViewport({0.125f, 0, 0.75f, 1});
}

TEST_F(CameraControllerTest, AScreenWithNoHeightChangesNothing) {
    engine.camera().viewport = kUntouched;
    setScreen(1280, 0);
    addController();
    driver.step();
    expectViewport(kUntouched);
}

}  // namespace
