// Sliders: a tap sets the value from the point touched, a drag follows the finger, the knob rides at
// the value, and a read-only slider ignores both.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/input/TapRouter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

// The slider is centred on x = 0 and 4 wide, so a touch at x gives the value (x + 2) / 4. The
// listener collects the values it is told in heard, which lets the tests check notifications as
// well as the value itself.
class SliderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::SceneObject* o = engine.create("Slider");
        o->setSize(4, 1);  // from x = -2 to x = 2
        slider = o->addComponent<eng::Slider>();
        slider->fillRect = engine.create("Fill", o)->addComponent<eng::Image>();
        slider->handleRect = engine.create("Knob", o);
        slider->addListener([this](float v) { heard.push_back(v); });
        driver.step();
    }
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    eng::TapRouter& input = engine.input();
    eng::Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ATapSetsTheValueWhereItLandsAndTheKnobFollows) {
    // (1 + 2) / 4 = 0.75, and the knob goes back the same way: -2 + 0.75 x 4 = 1. The listener
    // must be told once, not once for press and again for release.
    input.tap({1, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(slider->handleRect->localPosition().x, 1);
    EXPECT_EQ(heard, std::vector<float>{0.75f});
}

TEST_F(SliderTest, ADragFollowsTheFingerAndStopsAtTheEnds) {
    input.pointerDown({-1, 0});
    input.pointerMove({0, 0.1f});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // Past the right end the value holds at 1. The release at -9 sets it once more, which is why
    // it ends at 0 with the knob at -2.
    input.pointerMove({5, 0});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped at the end";
    EXPECT_EQ(input.pointerUp({-9, 0}), nullptr) << "a drag is not a tap";
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(slider->handleRect->localPosition().x, -2);
}

TEST_F(SliderTest, AReadOnlySliderIgnoresTapsAndDrags) {
    // Applies to the user's touch: neither the value nor the listener may notice the tap or the
    // drag.
    slider->interactable = false;
    input.tap({1, 0});
    input.pointerDown({-1, 0});
    input.pointerMove({1.5f, 0});
    input.pointerUp({1.5f, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
