// Popups opened and closed by buttons: a template copied under the canvas at its origin, unrotated;
// a scene popup shown, hidden and destroyed in place.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/PopupShowHide.h"

namespace {

using eng::SceneObject;

class PopupShowHideTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setEcho(false);
        eng::log::clearHistory();
        canvas = engine.create("Canvas");
        canvas->setTag("Canvas");
        canvas->setLocalPosition(5, 5);
        engine.templates().add("Game/TestPopup", [](SceneObject& root) {
            root.setName("TestPopup");
            root.setLocalPosition(3, -2, 1);
            root.setLocalRotation(30);
            root.setLocalScale(0.5f);
        });
        opener = engine.create("Opener")->addComponent<PopupShowHide>();
    }
    void TearDown() override { eng::log::setEcho(true); }

    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    SceneObject* canvas = nullptr;
    PopupShowHide* opener = nullptr;
};

TEST_F(PopupShowHideTest, ShowPopupCopiesTheTemplateToTheCanvasOrigin) {
    opener->PopupToShow.templatePath = "Game/TestPopup";
    opener->showPopup();
    SceneObject* copy = canvas->find("TestPopup");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, opener->lastCopy());
    EXPECT_EQ(copy->localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(copy->localRotation(), 0);
    EXPECT_EQ(copy->localScale(), (eng::Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(copy->position(), (eng::Vec3{5, 5, 0})) << "laid out relative to the canvas";
    opener->showPopup();
    EXPECT_EQ(canvas->childCount(), 2u) << "each press makes its own copy";
}

TEST_F(PopupShowHideTest, HidePopupDestroysTheCopyItMade) {
    opener->PopupToShow.templatePath = "Game/TestPopup";
    opener->showPopup();
    opener->hidePopup();
    EXPECT_EQ(opener->lastCopy(), nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
}

TEST_F(PopupShowHideTest, WithoutACanvasNothingIsCopiedAndTheLogSaysWhy) {
    canvas->setTag("Untagged");
    opener->PopupToShow.templatePath = "Game/TestPopup";
    opener->showPopup();
    EXPECT_EQ(opener->lastCopy(), nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
    EXPECT_TRUE(eng::log::contains("Canvas"));
}

TEST_F(PopupShowHideTest, AScenePopupIsShownHiddenAndDestroyedInPlace) {
    SceneObject* popup = engine.create("SettingsPopup", canvas);
    popup->setActive(false);
    opener->PopupToShow.object = popup;

    opener->showWithoutInstance();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(canvas->childCount(), 1u) << "no copy";
    opener->hideWithoutDestroy();
    EXPECT_FALSE(popup->activeSelf());
    opener->showPopup();
    EXPECT_TRUE(popup->activeSelf()) << "showPopup makes the named object active too";
    opener->hidePopup();
    EXPECT_EQ(canvas->find("SettingsPopup"), nullptr);
    EXPECT_TRUE(opener->PopupToShow.object.empty());
    opener->hidePopup();  // a second close of a gone popup is harmless
    opener->showWithoutInstance();
}

TEST_F(PopupShowHideTest, ABoundButtonOpensThePopupOnATap) {
    opener->PopupToShow.templatePath = "Game/TestPopup";
    SceneObject* button = engine.create("OpenButton");
    button->setSize(2, 1);
    button->setLocalPosition(-4, 0);
    button->addComponent<eng::Button>()->addListener([this] { opener->showPopup(); });
    ASSERT_TRUE(driver.tap("OpenButton"));
    EXPECT_NE(canvas->find("TestPopup"), nullptr);
}

}  // namespace
