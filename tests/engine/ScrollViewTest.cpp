// Scroll views: drags move the content within its range, are not taps, and clip what they hold.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/input/TapRouter.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ViewMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace {

using eng::SceneObject;
using eng::Vec2;

class ScrollViewTest : public ::testing::Test {
  protected:
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    eng::TapRouter& input = engine.input();
    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    eng::ScrollView* scroll = nullptr;
    int clicks = 0;

    // A 4 x 2 window on a 4 x 8 list, top showing; a button at the list's top, one at its bottom.
    void SetUp() override {
        view = engine.create("View");
        view->setSize(4, 2);
        content = engine.create("Content", view);
        content->setSize(4, 8);
        // The content is 8 tall, so with its centre at -3 its top edge is at y = 1, level with the
        // top of the window. With its centre at 3 the bottom edge is at -1, level with the
        // window's bottom, so contentY() rests between -3 and 3.
        content->setLocalPosition(0, -3);
        auto* back = content->addComponent<eng::Image>();
        back->color = eng::Color::rgba(230, 20, 40);
        scroll = view->addComponent<eng::ScrollView>();
        scroll->content = content;
        scroll->horizontal = false;
        // With the content at -3 the top button is centred on y = 0.5, inside the window, and the
        // bottom one on -6.5, far below it.
        for (float y : {3.5f, -3.5f}) {
            SceneObject* b = engine.create(y > 0 ? "Top" : "Bottom", content);
            b->setLocalPosition(0, y);
            b->setSize(1, 0.8f);
            b->addComponent<eng::Button>()->addListener([this] { ++clicks; });
        }
        driver.step();
    }
    // Runs a frame before each move so that the drag takes engine time, as a finger would. The
    // release follows the last move in the same frame, with no pause in which the speed could die
    // down.
    void drag(Vec2 from, Vec2 to, int steps = 4) {
        input.pointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            driver.step();
            input.pointerMove(from + (to - from) * (static_cast<float>(i) / steps));
        }
        input.pointerUp(to);
    }
    float contentY() const { return content->localPosition().y; }
};

TEST_F(ScrollViewTest, DragMovesTheContentAndIsNotATap) {
    // Starts on the top button, which covers y from 0.1 to 0.9, so a press there that turns into a
    // drag must not click. Two units upwards take the content from -3 to -1.
    drag({0, 0.6f}, {0, 2.6f});
    EXPECT_NEAR(contentY(), -1, 0.05f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, TheMouseWheelScrollsByNotchesWithinTheRange) {
    input.queueScroll({0, 0.5f}, {0, -1});  // down: the list moves up to show what follows
    EXPECT_NEAR(contentY(), -3, 1e-5f) << "delivered with the frame's input";
    driver.step();
    EXPECT_NEAR(contentY(), -3 + eng::ScrollView::kUnitsPerNotch, 1e-4f);
    // Unlike queueScroll(), scroll() acts at once and returns the object that took the wheel, or
    // null if there was none under the pointer.
    EXPECT_EQ(input.scroll({0, 0.5f}, {0, 2}), view);
    EXPECT_NEAR(contentY(), -3, 1e-4f) << "never past the top";
    input.scroll({0, 0.5f}, {0, -20});
    EXPECT_NEAR(contentY(), 3, 1e-4f) << "nor past the bottom";
    EXPECT_EQ(input.scroll({3.5f, 0}, {0, 1}), nullptr) << "the wheel beside the list scrolls nothing";
    EXPECT_NEAR(contentY(), 3, 1e-4f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, SmallMovementStaysATap) {
    input.pointerDown({0, 0.5f});
    // A movement of about 0.07 units is too short to start a drag, so the release still clicks and
    // the content has not shifted at all.
    input.pointerMove({0.05f, 0.55f});
    EXPECT_NE(input.pointerUp({0.05f, 0.55f}), nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(contentY(), -3, 1e-5f);
}

TEST_F(ScrollViewTest, ElasticOvershootSpringsBackAndClampedNeverLeaves) {
    // Following the finger fully would take the content to -4.5; the elastic pull must stop short
    // of that and then return to -3.
    drag({0, 0}, {0, -1.5f});  // pulls the top edge down past its end
    EXPECT_LT(contentY(), -3);
    EXPECT_GT(contentY(), -4.5f) << "the pull is damped";
    driver.runFor(1.0);
    EXPECT_NEAR(contentY(), -3, 0.01f);

    scroll->movement = eng::ScrollMovement::Clamped;
    // Nine units up from -3 would give 6, so the content has to stop at 3, where the normalized
    // position is 0 for the bottom.
    drag({0, 0}, {0, 9});
    driver.runFor(1.0);
    EXPECT_NEAR(contentY(), 3, 1e-4f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
}

TEST_F(ScrollViewTest, FlickCoastsAndStopsInRange) {
    // The content must travel on after the release, and its velocity must end at exactly zero
    // rather than fade towards it.
    scroll->inertia = true;
    drag({0, -0.5f}, {0, 0.5f}, 2);
    float released = contentY();
    driver.runFor(2.0);
    EXPECT_GT(contentY(), released);
    EXPECT_LE(contentY(), 3 + 1e-4f);
    EXPECT_EQ(scroll->velocity().y, 0.f);
}

TEST_F(ScrollViewTest, ButtonsScrolledOutOfTheWindowTakeNoTaps) {
    // The bottom button lies at y = -6.5, far outside; a tap there reaches nothing inside.
    EXPECT_EQ(input.tap({0, -6.5f}), nullptr);
    // Puts the content at 3, so the bottom button moves to 3 - 3.5 = -0.5, inside the window.
    scroll->setNormalizedPosition({0, 0});  // bottom in view
    EXPECT_NEAR(contentY(), 3, 1e-4f);
    EXPECT_NE(input.tap({0, -0.5f}), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, QueuedPointerEventsArriveInOrderNextFrame) {
    input.queuePointerDown({0, 0});
    input.queuePointerMove({0, 0.8f});
    input.queuePointerUp({0, 0.8f});
    // The drag lifts the button from 0.1 to 0.9 up to 0.9 to 1.7. A tap at 0.95 would miss it
    // before the drag and hits it afterwards, while still below the window's top at 1, so the
    // single click proves the order.
    input.queueTap({0, 0.95f});  // on the top button only once the drag has moved it up
    EXPECT_NEAR(contentY(), -3, 1e-5f);
    driver.step();
    EXPECT_NEAR(contentY(), -2.2f, 0.05f);
    EXPECT_EQ(clicks, 1) << "the plain tap still lands, after the drag";
}

TEST_F(ScrollViewTest, ContentIsDrawnOnlyInsideTheWindow) {
    eng::OffscreenTarget target(320, 180);
    // Set before drawing and before the mapping is made, so both work with the target's size.
    engine.screen() = target.screen();
    eng::SceneRenderer renderer(target.renderer());
    renderer.draw(engine);
    eng::ViewMapping m(engine.screen(), engine.camera());
    auto red = [&](float x, float y) {
        Vec2 p = m.sceneToPixel({x, y});
        // The top byte of rgba() is red. The content's red is 230, so 200 leaves some room.
        return target.rgba(static_cast<int>(p.x), static_cast<int>(p.y)) >> 24 > 200;
    };
    EXPECT_TRUE(red(0, 0.5f));
    EXPECT_TRUE(red(-1.9f, -0.9f));
    EXPECT_FALSE(red(0, 1.3f)) << "content above the window is clipped";
    // The content reaches down to y = -7, so this point would be red if it were not clipped at the
    // window's bottom edge, y = -1.
    EXPECT_FALSE(red(0, -2.5f)) << "content below the window is clipped";
}

}  // namespace
