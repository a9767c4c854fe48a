// Popups opened and closed by buttons: a template copied under the canvas at its origin, unrotated;
// a scene popup shown, hidden and destroyed in place.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/PopupShowHide.h"

namespace {

using eng::SceneObject;

// Runs PopupShowHide against a bare canvas and checks its two ways of working. With a template
// path, showPopup copies the template under the object tagged Canvas, and hidePopup destroys that
// copy. With a scene object, showWithoutInstance and hideWithoutDestroy switch it on and off, and
// hidePopup destroys it. The tests share the opener, the canvas and the recorded sound plays, and
// set PopupToShow before the first call.
class PopupShowHideTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        eng::log::setEcho(false);
        eng::log::clearHistory();
        buildEffectPlayer();
        canvas = engine().create("Canvas");
        canvas->setTag("Canvas");
        // The canvas stands off the world origin so that a copy placed relative to it, at (5, 5,
        // 0), differs from one placed at world zero.
        canvas->setLocalPosition(5, 5);
        // Position and rotation are deliberately not neutral: the copy must drop both and keep
        // only the scale.
        engine().templates().add("Game/TestPopup", [](SceneObject& root) {
            root.setName("TestPopup");
            root.setLocalPosition(3, -2, 1);
            root.setLocalRotation(30);
            root.setLocalScale(0.5f);
        });
        opener = engine().create("Opener")->addComponent<PopupShowHide>();
    }
    void TearDown() override {
        // Echo is set outside the fixture's own objects, so it is put back for the tests that run
        // later in the same process.
        eng::log::setEcho(true);
        SoundFixture::TearDown();
    }

    size_t clicks() const { return audio->playsOf("sound_button_click").size(); }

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
    // Nothing closes the first copy, so the second press leaves two children under the canvas.
    opener->showPopup();
    EXPECT_EQ(canvas->childCount(), 2u) << "each press makes its own copy";
}

TEST_F(PopupShowHideTest, OpeningClicksAndClosingDoesNot) {
    SceneObject* popup = engine().create("SettingsPopup", canvas);
    opener->PopupToShow.templatePath = "Game/TestPopup";
    opener->PopupToShow.object = popup;
    opener->showPopup();
    EXPECT_EQ(clicks(), 1u);
    opener->showWithoutInstance();
    EXPECT_EQ(clicks(), 2u);
    // Both ways of closing are tried, and the count must stay at the 2 clicks of the two openings.
    opener->hideWithoutDestroy();
    opener->hidePopup();
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(PopupShowHideTest, TheClickSoundsBeforeThePopupWakes) {
    // A popup that plays its own opening sound must be heard after the button's click.
    engine().templates().add("Game/LoudPopup", [](SceneObject& root) {
        struct Chime : eng::Behaviour {
            void awake() override { SoundManager::instance()->Sound_cash(); }
        };
        root.setName("LoudPopup");
        root.addComponent<Chime>();
    });
    opener->PopupToShow.templatePath = "Game/LoudPopup";
    opener->showPopup();
    // No frame is stepped after showPopup, so both sounds must come from inside that call. With
    // exactly two plays, front and back give the whole order.
    ASSERT_EQ(audio->plays().size(), 2u);
    EXPECT_EQ(audio->plays().front().clip, "sound_button_click");
    EXPECT_EQ(audio->plays().back().clip, "sound_cash");
}

TEST_F(PopupShowHideTest, HidePopupDestroysTheCopyItMade) {
    opener->PopupToShow.templatePath = "Game/TestPopup";
    opener->showPopup();
    opener->hidePopup();
    // The reference to the copy and the canvas's child list are both cleared at once, without a
    // frame in between.
    EXPECT_EQ(opener->lastCopy(), nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
}

TEST_F(PopupShowHideTest, WithoutACanvasNothingIsCopiedAndTheLogSaysWhy) {
    // The canvas stays in the scene and only loses its tag, which shows that it is looked up by
    // tag and lets its child count still be read.
    canvas->setTag("Untagged");
    opener->PopupToShow.templatePath = "Game/TestPopup";
    opener->showPopup();
    EXPECT_EQ(opener->lastCopy(), nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
    EXPECT_TRUE(eng::log::contains("Canvas"));
}

TEST_F(PopupShowHideTest, AScenePopupIsShownHiddenAndDestroyedInPlace) {
    SceneObject* popup = engine().create("SettingsPopup", canvas);
    popup->setActive(false);
    // No template path is set here, so each call has only the scene object to work on.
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
    // PopupToShow.object empties itself when its target is destroyed, which is what lets the calls
    // below run without a popup.
    EXPECT_TRUE(opener->PopupToShow.object.empty());
    opener->hidePopup();  // a second close of a gone popup is harmless
    opener->showWithoutInstance();
}

TEST_F(PopupShowHideTest, ABoundButtonOpensThePopupOnATap) {
    opener->PopupToShow.templatePath = "Game/TestPopup";
    SceneObject* button = engine().create("OpenButton");
    button->setSize(2, 1);
    button->setLocalPosition(-4, 0);
    // The listener captures the fixture and reads opener at the time of the tap, so the fixture
    // must outlive the button.
    button->addComponent<eng::Button>()->addListener([this] { opener->showPopup(); });
    ASSERT_TRUE(driver->tap("OpenButton"));
    EXPECT_NE(canvas->find("TestPopup"), nullptr);
}

}  // namespace
