// The surviving service object: first-run values, the loading screen, and its small helpers.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/os/AddressOpener.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "support/FreshPreferences.h"

namespace {

// Tests GlobalFunctions, the object that writes first-run preferences, survives scene changes and
// runs the loading screen. Two small scenes each create their own copy, so moving from First to
// Second shows which copy remains. The preferences, GlobalFunctions::instance and the time scale
// are shared beyond one driver, so tests that change them reset or restore them. The helpers for
// time text, mail and level icons are tested separately at the end.
class SceneNavigationTest : public FreshPreferences {
  protected:
    void SetUp() override {
        // The preference store must be in place before a scene is loaded, since the service object
        // writes to it when it starts.
        FreshPreferences::SetUp();
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
        auto& scenes = driver->engine().scenes();
        // Two bare screens, each with a canvas and its own copy of the service object.
        for (const char* name : {"First", "Second"})
            scenes.registerScene(name, [](eng::Scene& s) {
                eng::SceneObject* canvas = s.create("Canvas");
                canvas->setTag("Canvas");
                // A plain Behaviour gives the tests something on the canvas to start the loading
                // routine on.
                canvas->addComponent<eng::Behaviour>();
                s.create("GlobalFunctions")->addComponent<GlobalFunctions>();
            });
    }
    void TearDown() override {
        // The driver goes first, so the engine's objects are gone before the preferences they use
        // are torn down.
        driver.reset();
        FreshPreferences::TearDown();
    }
    // Stands for a second start of the program: a new engine over the same preferences. Only First
    // is registered, without a canvas, as the service object's start is all that is under test.
    void SetUpDriverAgain() {
        driver = std::make_unique<eng::HeadlessDriver>();
        driver->engine().scenes().registerScene(
            "First", [](eng::Scene& s) { s.create("GlobalFunctions")->addComponent<GlobalFunctions>(); });
        driver->loadScene("First");
        driver->step();
    }
    std::unique_ptr<eng::HeadlessDriver> driver;
};

TEST_F(SceneNavigationTest, AFreshStoreGetsTheFirstRunValues) {
    driver->loadScene("First");
    driver->step();
    EXPECT_EQ(prefs().getInt("GlobalCoins"), 3000);
    EXPECT_EQ(prefs().getInt("GlobalGems"), 30);
    EXPECT_EQ(prefs().getInt("UnlockedRestaurant"), 1);
    for (const char* key :
         {"RollingBandUpgrade", "BurgerPanUpgrade", "ShrimpsPanUpgrade", "RoundWaffleGrillPanUpgrade"})
        EXPECT_EQ(prefs().getInt(key), 1) << key;
    for (const char* key : {"Aquarium_1", "Tables_2", "TV_3", "Plants_4"}) {
        // getInt gives 0 for an absent key as well, so hasKey is needed to show that the value was
        // really written.
        EXPECT_TRUE(prefs().hasKey(key)) << key;
        EXPECT_EQ(prefs().getInt(key), 0) << key;
    }
    for (const char* key : {"noBurnBoost", "profitBoost", "fastCookBoost"}) EXPECT_EQ(prefs().getInt(key), 3);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeMusic"), 1.0f);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeSound"), 1.0f);
    EXPECT_FLOAT_EQ(prefs().getFloat("enabledSound"), 1.0f) << "a new player hears the music";
    EXPECT_TRUE(prefs().hasKey("showKitchenUpgrade"));
    EXPECT_EQ(prefs().getInt("showPrePlay"), 0);
}

TEST_F(SceneNavigationTest, ALaterStartWritesOnlyWhatIsMissing) {
    driver->loadScene("First");
    driver->step();
    // Zero coins tell a check for the key's presence from a check for its value; only the former
    // leaves a spent purse alone.
    prefs().setInt("GlobalCoins", 0);
    prefs().setInt("Plants_2", 3);
    prefs().setInt("TV_4", 2);
    // This one key stands for the whole decor group. With it gone, the next start writes the group
    // again, and Plants_2 and TV_4 return to 0 although both were present.
    prefs().deleteKey("Aquarium_1");
    // The player's sound settings: music off, effects quiet.
    prefs().setFloat("enabledSound", 0);
    prefs().setFloat("VolumeSound", 0.2f);
    prefs().setFloat("VolumeMusic", 0);
    // A new run of the program: a new engine and a new service object.
    driver.reset();
    // The instance is static and not part of the driver, so it is cleared too, as it would be in a
    // new process.
    GlobalFunctions::instance.reset();
    SetUpDriverAgain();
    EXPECT_FLOAT_EQ(prefs().getFloat("enabledSound"), 0);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeSound"), 0.2f);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeMusic"), 0);
    EXPECT_EQ(prefs().getInt("GlobalCoins"), 0);  // no second gift, even at 0
    EXPECT_EQ(prefs().getInt("Plants_2"), 0);     // the decor group came back whole
    EXPECT_EQ(prefs().getInt("TV_4"), 0);
}

TEST_F(SceneNavigationTest, TheServiceObjectSurvivesAndLaterCopiesRemoveThemselves) {
    driver->loadScene("First");
    driver->step();
    eng::Ref<GlobalFunctions> first = GlobalFunctions::instance;
    ASSERT_TRUE(first);
    driver->loadScene("Second");
    driver->step();
    EXPECT_EQ(GlobalFunctions::instance.get(), first.get());
    // The canvas of First went with its scene, unlike the service object created beside it.
    EXPECT_EQ(driver->engine().findAllWithTag("Canvas").size(), 1u);
    int copies = 0;
    // Every object is searched, because the instance alone would not reveal a second copy that had
    // failed to remove itself.
    driver->engine().forEachObject(
        [&](eng::SceneObject& o) { copies += o.getComponent<GlobalFunctions>() != nullptr; });
    EXPECT_EQ(copies, 1);
}

// Runs LoadNewScene on a behaviour of the current screen and reports when the switch happened.
TEST_F(SceneNavigationTest, LoadingScreenHoldsThreeSecondsAtThirtyAndOneSecondAtNinety) {
    driver->loadScene("First");
    driver->step();
    eng::Behaviour* caller = driver->engine().find("Canvas")->getComponent<eng::Behaviour>();
    double started = eng::Time::time();
    caller->startRoutine(GlobalFunctions::LoadNewScene("Second"));
    // No frame is stepped after startRoutine, so the routine must run up to its first wait at once
    // and already have built the loading screen.
    eng::SceneObject* loading = driver->engine().find("Canvas/Loading");
    ASSERT_NE(loading, nullptr);
    auto* slider = loading->find("Slider")->getComponent<eng::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_FLOAT_EQ(slider->fillRect->fillAmount(), 0.3f);  // the bar shows it
    std::string text = loading->find("LoadingText")->getComponent<eng::Text>()->text;
    bool known = false;
    // Any of the known descriptions will do; the test does not depend on which one is picked.
    for (auto t : GameConstant::LoadingDescriptions) known |= (t == text);
    EXPECT_TRUE(known) << text;
    // This stops just short of three seconds to show that the bar holds at 0.3 until then and does
    // not creep upward.
    driver->runFor(2.95);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    // The remaining 0.05 seconds plus some frames fit in the 0.2 allowed. The jump to 0.9 should
    // come 3 seconds after the start, and the switch one second later, at 4.
    ASSERT_TRUE(driver->runUntil([&] { return slider->value() == 0.9f; }, 0.2));
    double atNinety = eng::Time::time() - started;
    EXPECT_NEAR(atNinety, 3.0, 0.05);
    ASSERT_TRUE(driver->runUntil([&] { return driver->engine().scenes().activeSceneName() == "Second"; }, 2));
    EXPECT_NEAR(eng::Time::time() - started, 4.0, 0.1);
    EXPECT_EQ(driver->engine().find("Canvas/Loading"), nullptr);  // it went with the old screen
}

TEST_F(SceneNavigationTest, TheSocialServiceCoveringTheGameStopsItsTime) {
    // The argument says whether the game is visible: false stops time and true starts it again.
    // The second call also leaves the shared time scale at 1 for later tests.
    GlobalFunctions::OnHideUnity(false);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    GlobalFunctions::OnHideUnity(true);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST(GlobalFunctionsHelpers, ConvertTime) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes and seconds are both padded to two digits: 125 is 2 * 60 + 5 and gives 02:05.
    for (const Case& c : {Case{125, "02:05"}, Case{59, "00:59"}, Case{600, "10:00"}, Case{0, "00:00"}})
        EXPECT_EQ(GlobalFunctions::convertTime(c.seconds), c.text);
}

TEST(GlobalFunctionsHelpers, SupportMailIsEscapedAndOpenedWithoutAShell) {
    // A space becomes %20 and not a plus sign, and a real plus is escaped as %2B, so the two
    // cannot be confused in the mail's text.
    EXPECT_EQ(GlobalFunctions::MyEscapeURL("Did you Like Glimmora?"), "Did%20you%20Like%20Glimmora%3F");
    EXPECT_EQ(GlobalFunctions::MyEscapeURL("a+b&c"), "a%2Bb%26c");
    auto opener = std::make_unique<eng::RecordingAddressOpener>();
    // Ownership moves to the service slot on the next line; this plain pointer is valid only while
    // the recorder stays installed.
    auto* seen = opener.get();
    eng::AddressOpener::install(std::move(opener));
    GlobalFunctions::SendEmail();
    ASSERT_EQ(seen->opened.size(), 1u);
    EXPECT_EQ(seen->opened[0],
              "mailto:" + GameConstant::EMAIL_LINK() +
                  "?subject=Did%20you%20Like%20Glimmora%3F&body=Could%20you%20tell%20us%20why%20you%20"
                  "didn%27t%20Like%20the%20Game%3F");
    // The slot outlives this test, so the recorder is taken out once its last address has been
    // read.
    eng::AddressOpener::install(nullptr);
}

TEST(GlobalFunctionsHelpers, LevelTypeIconsFollowTheRunningLevel) {
    eng::HeadlessDriver driver;
    eng::SceneObject* box = driver.engine().create("Types");
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        box->createChild(icon)->setActive(false);
    struct Case {
        int type, time;
        const char* shown;  // null: none
    };
    // Type 1 shows its coin icon only when the level has no time limit: with TIME_LEVEL 0 it
    // appears, with 60 no icon does. The other types each have one icon of their own.
    for (const Case& c : {Case{1, 0, "coinsIcon"}, Case{1, 60, nullptr}, Case{2, 60, "timerIcon"},
                          Case{3, 0, "noBurn"}, Case{4, 0, "noRun"}}) {
        // All icons are hidden before each case, so one left on by the previous case cannot be
        // taken for this one's result.
        for (size_t i = 0; i < box->childCount(); ++i) box->child(i)->setActive(false);
        GameSetting::levelType = c.type;
        GameSetting::TIME_LEVEL = c.time;
        GlobalFunctions::ShowLevelTypes(box);
        for (size_t i = 0; i < box->childCount(); ++i)
            EXPECT_EQ(box->child(i)->activeSelf(), c.shown && box->child(i)->name() == c.shown)
                << c.type << " " << box->child(i)->name();
    }
    // GameSetting is static, so the last case's level type and time would otherwise leak into
    // later tests.
    GameSetting::resetToStart();
}

}  // namespace

namespace {

// A scene change asked for while the game's time stands still (the pause popup, the social service
// covering the game) still arrives: the loading screen holds on real time.
TEST_F(SceneNavigationTest, ALoadAskedWhileTimeStandsStillStillArrives) {
    driver->loadScene("First");
    driver->step();
    // Time is stopped only after First has loaded and started, so the load of Second is the only
    // thing put to the test.
    eng::Time::setTimeScale(0);
    eng::Behaviour* caller = driver->engine().find("Canvas")->getComponent<eng::Behaviour>();
    caller->startRoutine(GlobalFunctions::LoadNewScene("Second"));
    // The normal hold is about 4 seconds, so 6 leaves room while still failing if the load never
    // arrives.
    EXPECT_TRUE(driver->runUntil([&] { return driver->engine().scenes().activeSceneName() == "Second"; }, 6));
    EXPECT_FALSE(driver->engine().scenes().isLoading());
    // The time scale is global; left at 0 it would freeze every later test that waits on game
    // time.
    eng::Time::setTimeScale(1);
}

}  // namespace
