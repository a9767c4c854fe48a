// The back key goes to the topmost active listener, once, and is safe for a listener that closes
// (destroys) its own popup.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/os/BackButton.h"

namespace {

using eng::BackButton;
using eng::SceneObject;

class BackButtonTest : public ::testing::Test {
  protected:
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();

    BackButton* listener(SceneObject* parent, const char* name, int& count) {
        auto* b = engine.create(name, parent)->addComponent<BackButton>();
        b->addListener([&count] { ++count; });
        return b;
    }
};

TEST_F(BackButtonTest, NobodyListeningIsReported) {
    engine.create("Screen")->addComponent<BackButton>();  // no listener: not a target
    EXPECT_EQ(BackButton::press(engine), nullptr);
}

TEST_F(BackButtonTest, HiddenAndDisabledListenersAreSkipped) {
    int screen = 0, hidden = 0, disabled = 0;
    SceneObject* canvas = engine.create("Canvas");
    listener(canvas, "Screen", screen);
    listener(canvas, "Disabled", disabled)->setEnabled(false);
    listener(canvas, "Hidden", hidden)->object().setActive(false);
    SceneObject* heard = BackButton::press(engine);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->name(), "Screen");
    EXPECT_EQ(screen, 1);
    EXPECT_EQ(hidden + disabled, 0);
}

TEST_F(BackButtonTest, APopupOverTheScreenHearsItAndMayCloseItself) {
    int screen = 0, popup = 0;
    SceneObject* canvas = engine.create("Canvas");
    listener(canvas, "Screen", screen);
    BackButton* top = listener(canvas, "Popup", popup);
    SceneObject* popupObject = top->objectPtr();
    top->addListener([popupObject] { eng::destroy(popupObject); });
    BackButton::press(engine);
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(screen, 0);
    EXPECT_EQ(canvas->find("Popup"), nullptr);
    // With the popup gone, the next press reaches the screen.
    BackButton::press(engine);
    EXPECT_EQ(screen, 1);
}

}  // namespace
