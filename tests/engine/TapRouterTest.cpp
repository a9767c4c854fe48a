// Taps reach the topmost active object that takes them.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapCooldown.h"

namespace {

using eng::SceneObject;

class TapRouterTest : public ::testing::Test {
  protected:
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();

    eng::Button* button(SceneObject* parent, const char* name, int& clicks) {
        SceneObject* o = engine.create(name, parent);
        o->setSize(2, 1);
        auto* b = o->addComponent<eng::Button>();
        b->addListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(TapRouterTest, LaterSiblingOnTopTakesTheTap) {
    int under = 0, over = 0;
    SceneObject* canvas = engine.create("Canvas");
    button(canvas, "Under", under);
    button(canvas, "Over", over);
    driver.tapAt({0, 0});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
}

TEST_F(TapRouterTest, HiddenObjectsAndDisabledButtonsDoNotTakeTaps) {
    int under = 0, over = 0;
    SceneObject* canvas = engine.create("Canvas");
    button(canvas, "Under", under);
    eng::Button* top = button(canvas, "Over", over);
    top->object().setActive(false);
    driver.tapAt({0, 0});
    EXPECT_EQ(under, 1);
    top->object().setActive(true);
    top->interactable = false;
    driver.tapAt({0, 0});
    EXPECT_EQ(over, 0);
    EXPECT_EQ(under, 1);  // a non-interactable button still covers what lies below
}

TEST_F(TapRouterTest, BackdropBlocksAndLabelsPassTapsToTheirButton) {
    int behind = 0, play = 0;
    SceneObject* canvas = engine.create("Canvas");
    button(canvas, "Behind", behind);
    SceneObject* popup = engine.create("Popup", canvas);
    popup->setSize(17.8f, 10);
    popup->addComponent<eng::Image>();  // a full-screen dim panel
    eng::Button* b = button(popup, "Play", play);
    b->object().setLocalPosition(5, 0);
    SceneObject* label = engine.create("Label", &b->object());
    label->setSize(1, 0.5f);
    label->addComponent<eng::Image>();
    driver.tapAt({0, 0});
    EXPECT_EQ(behind, 0);
    driver.tapAt({5, 0});
    EXPECT_EQ(play, 1);
    EXPECT_TRUE(driver.tap("Canvas/Popup/Play"));
    EXPECT_EQ(play, 2);
}

TEST_F(TapRouterTest, ListenersRunInOrderAndMayDestroyTheirButton) {
    std::vector<int> order;
    SceneObject* o = engine.create("B");
    o->setSize(1, 1);
    auto* b = o->addComponent<eng::Button>();
    b->addListener([&] { order.push_back(1); });
    b->addListener([&, o] {
        order.push_back(2);
        eng::destroy(o);
    });
    b->addListener([&] { order.push_back(3); });
    driver.tapAt({0, 0});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TapRouterTest, ANearMissBesideASmallControlStillReachesIt) {
    int small = 0, wide = 0;
    SceneObject* canvas = engine.create("Canvas");
    eng::Button* tiny = button(canvas, "Tiny", small);
    tiny->object().setSize(0.4f, 0.4f);
    tiny->object().setLocalPosition(3, 0);
    driver.tapAt({3.45f, 0.1f});  // outside its 0.4 rect, within the minimum touch size
    EXPECT_EQ(small, 1);
    driver.tapAt({3.8f, 0});  // beyond reach
    EXPECT_EQ(small, 1);
    // A control hit squarely keeps its tap, even with a small one close by.
    eng::Button* other = button(canvas, "Other", wide);
    other->object().setLocalPosition(4.4f, 0);
    driver.tapAt({3.5f, 0});
    EXPECT_EQ(wide, 1);
    EXPECT_EQ(small, 1);
    // A backdrop drawn above the small control blocks its near misses.
    SceneObject* popup = engine.create("Popup", canvas);
    popup->setSize(17.8f, 10);
    popup->addComponent<eng::Image>();
    driver.tapAt({3.45f, 0.1f});
    EXPECT_EQ(small, 1);
}

// A popup that has just appeared swallows taps for its pop-in, in real time even while the game is
// frozen, and neither it nor what lies below takes them; shown again, it holds them back again.
TEST_F(TapRouterTest, APopupPoppingInSwallowsTapsForItsFirstMomentOfRealTime) {
    int behind = 0, ok = 0;
    SceneObject* canvas = engine.create("Canvas");
    button(canvas, "Behind", behind);
    SceneObject* popup = engine.create("Popup", canvas);
    popup->setSize(17.8f, 10);
    popup->addComponent<eng::Image>();
    popup->addComponent<eng::TapCooldown>();
    button(popup, "Ok", ok);
    eng::Time::setTimeScale(0);

    EXPECT_EQ(driver.tapAt({0, 0}), popup) << "held back by the popup";
    driver.runFor(eng::TapCooldown::kPopInSeconds - 0.05);
    driver.tapAt({0, 0});
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(behind, 0);
    driver.runFor(0.1);
    driver.tapAt({0, 0});
    EXPECT_EQ(ok, 1);

    popup->setActive(false);
    popup->setActive(true);
    driver.tapAt({0, 0});
    EXPECT_EQ(ok, 1) << "shown again, it pops in again";
    EXPECT_TRUE(driver.tap("Canvas/Popup/Ok")) << "a tap by path waits like a player";
    EXPECT_EQ(ok, 2);
    eng::Time::setTimeScale(1);
}

}  // namespace

namespace {

// Records the order in which the components of one object hear a tap.
class Recorder : public eng::Component {
  public:
    Recorder(std::vector<int>& log, int id, bool first) : log_(log), id_(id), first_(first) {}
    bool receivesTaps() const override { return true; }
    bool hearsTapsFirst() const override { return first_; }
    void onTap(const eng::TapEvent&) override { log_.push_back(id_); }

  private:
    std::vector<int>& log_;
    int id_;
    bool first_;
};

}  // namespace

TEST_F(TapRouterTest, AComponentThatHearsTapsFirstHearsThemBeforeTheObjectsOwnHandlers) {
    std::vector<int> order;
    SceneObject* o = engine.create("Item");
    o->setSize(1, 1);
    o->addComponent<Recorder>(order, 1, false);
    o->addComponent<Recorder>(order, 2, true);  // added last, as a tutorial step adds its watcher
    o->addComponent<Recorder>(order, 3, false);
    driver.tapAt({0, 0});
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}
