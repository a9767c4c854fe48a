// The step clicks on a small scene of their own: a controller with three panels and the objects that
// move it on. What each click stores and which kind of lesson it ends depend on the scene it is in.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "game/contract/Tags.h"
#include "game/progress/PreferenceKeys.h"
#include "game/tutorial/TriggerClick.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"
#include "support/FreshPreferences.h"

namespace {

class TutorialClickTest : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        TutorialController::isTutorial = false;
        TutorialController::CurrentStep = 0;
    }
    void TearDown() override {
        driver.reset();
        TutorialController::isTutorial = false;
        TutorialController::CurrentStep = 0;
        FreshPreferences::TearDown();
    }

    // A scene named `scene` with a controller of the given kind and panels 0 to 2; step 0 shows.
    TutorialController* build(const std::string& scene, bool map = false, bool interior = false) {
        driver.reset();  // one engine at a time
        driver = std::make_unique<eng::HeadlessDriver>();
        driver->engine().scenes().registerScene(scene, [&, map, interior](eng::Scene& s) {
            eng::SceneObject* canvas = s.create("Canvas");
            canvas->setTag(Tags::Canvas);
            eng::SceneObject* root = driver->engine().create("Tutorial", canvas);
            auto* c = root->addComponent<TutorialController>();
            c->MapTutorial = map;
            c->InteriorTutorial = interior;
            for (int i = 0; i < 3; ++i)
                c->Tutorial.emplace_back(driver->engine().create("Step" + std::to_string(i), root));
            item = driver->engine().create("Item", canvas);
            item->setSize(1, 1);
        });
        driver->loadScene(scene);
        TutorialController* c = TutorialController::instance.get();
        c->initTutComplete = true;  // the lesson is driven by hand here
        c->ActiveTutorial(0, false);
        return c;
    }

    std::unique_ptr<eng::HeadlessDriver> driver;
    eng::SceneObject* item = nullptr;
};

// An object set to fire by itself moves the lesson on three seconds after it starts.
TEST_F(TutorialClickTest, AnAutoHideObjectFiresThreeSecondsAfterTheStart) {
    build("Map", true);
    auto* click = item->addComponent<TutorialClick>();
    click->AutoHide = true;
    click->showTutorialNumber = 1;
    driver->runFor(2.9);
    EXPECT_EQ(TutorialController::CurrentStep, 0);
    driver->runFor(0.2);
    EXPECT_EQ(TutorialController::CurrentStep, 1);
}

struct MarkerCase {
    const char* scene;
    bool map, interior;
    std::string key;
};
void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.scene;
}

class ResumeMarker : public TutorialClickTest, public ::testing::WithParamInterface<MarkerCase> {};

// A click that marks its step stores the resume key of the scene it is used in.
TEST_P(ResumeMarker, IsStoredUnderTheKeyOfItsScene) {
    const MarkerCase& c = GetParam();
    prefs().setInt("currentRestaurant", 2);
    prefs().setInt("currentRestaurantLevel", 3);
    build(c.scene, c.map, c.interior);
    auto* click = item->addComponent<TutorialClick>();
    click->StartFromNextTutNumber = true;
    click->showTutorialNumber = 2;
    driver->step();
    ASSERT_TRUE(driver->tap(*item));
    EXPECT_EQ(TutorialController::CurrentStep, 2);
    EXPECT_EQ(prefs().getInt(c.key), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ResumeMarker,
    ::testing::Values(MarkerCase{"Map", true, false, PreferenceKeys::tutorialMapResume(2)},
                      MarkerCase{"InteriorUpgrade", false, true, PreferenceKeys::tutorialInteriorResume(2)},
                      MarkerCase{"Restaurant2", false, false, PreferenceKeys::tutorialLevelResume(2, 3, 2)}),
    [](const auto& info) { return std::string(info.param.scene); });

// The last click of a map lesson ends its first part, and the next time its second; the room's ends
// the room's lesson. Each hides its controller and clears the flag.
TEST_F(TutorialClickTest, TheLastClickEndsTheLessonOfItsControllersKind) {
    const struct {
        const char* scene;
        bool map, interior;
        const char* stored;
    } cases[] = {{"Map", true, false, PreferenceKeys::TutMap1},
                 {"Map", true, false, PreferenceKeys::TutMap2},
                 {"InteriorUpgrade", false, true, PreferenceKeys::TutInteriorUpgrade}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TutorialController* controller = build(c.scene, c.map, c.interior);
        auto* click = item->addComponent<TutorialClick>();
        click->hideTutorial = true;
        driver->step();
        ASSERT_TRUE(driver->tap(*item));
        EXPECT_FALSE(TutorialController::isTutorial);
        EXPECT_FALSE(controller->object().activeSelf());
        EXPECT_EQ(prefs().getInt(c.stored), 1);
    }
}

// Tapping a highlight presses the real button it names, and does nothing while that button is hidden.
TEST_F(TutorialClickTest, AHighlightPressesTheButtonItNames) {
    build("Map", true);
    int presses = 0;
    eng::SceneObject* real = driver->engine().create("Real", driver->engine().find("Canvas"));
    real->setSize(1, 1);
    real->addComponent<eng::Button>()->addListener([&] { ++presses; });
    auto* trigger = item->addComponent<TriggerClick>();
    trigger->targetPaths = {"Missing", "Real"};
    ASSERT_TRUE(driver->tap(*item));
    EXPECT_EQ(presses, 1);
    real->setActive(false);
    driver->tap(*item);
    EXPECT_EQ(presses, 1);
}

}  // namespace
