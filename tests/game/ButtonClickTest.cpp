// Every button of every screen plays the button click before anything else it does. Each screen is
// reached as a player would reach it; then every button on it is pressed once, on a fresh copy of the
// screen, and the first sound of the press must be the click.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/os/AddressOpener.h"
#include "engine/services/ScriptedAdvertising.h"
#include "engine/ui/Button.h"
#include "game/contract/RewardPaths.h"
#include "game/level/RestaurantManager.h"
#include "support/CaseName.h"
#include "tests/game/MapFixture.h"

namespace {

// Walks through a table of screens and checks the first recorded sound of each button press. A
// table entry knows how to reach its screen and which object holds the buttons. The test reaches
// the screen once to list the paths of its active buttons, then rebuilds the whole game for each
// path, reaches the screen again and clicks that one button. Paths carry over between these copies
// because the objects die with each driver, so reaching a screen must give the same names every
// time.
constexpr const char* kClick = "Sound/button_click";

// Buttons whose own rules give them another first sound instead of the click: the wheel's spin starts
// its running sound, an achievement's claim rings the cash. They must still be heard.
bool hasItsOwnSound(const std::string& path) {
    // Only the end of the path counts, so "Canvas/Card/btnSpin" matches and
    // "Canvas/Card/btnSpinner" does not. The length is compared first because subtracting a longer
    // name from a shorter path would wrap around and give `compare` a position past the end.
    for (const char* name : {"/btnSpin", "/btn-claim"})
        if (path.size() >= std::strlen(name) &&
            path.compare(path.size() - std::strlen(name), std::string::npos, name) == 0)
            return true;
    return false;
}

// Declared ahead because the types refer to each other in a circle: the fixture takes `ScreenCase`
// as its parameter, and that holds a function taking the fixture.
class ButtonClicks;
using Reach = std::function<void(ButtonClicks&)>;

struct ScreenCase {
    const char* name;
    const char* root;  // the screen's object; its active buttons are pressed
    // Called once to list the buttons and once more for each button, so it must work from a newly
    // built driver and not rely on an earlier call.
    Reach reach;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// The helpers are public because the lambdas in the table call them from outside the class.
class ButtonClicks : public MapFixture, public ::testing::WithParamInterface<ScreenCase> {
  public:
    void SetUp() override {
        MapFixture::SetUp();
        // Some buttons open an address or show an advert; with these services installed, a press
        // is handled within the test.
        eng::AddressOpener::install(std::make_unique<eng::RecordingAddressOpener>());
        eng::AdvertisingService::install(std::make_unique<eng::ScriptedAdvertising>());
        prefs().setInt("currentRestaurant", 1);
        prefs().setInt("currentRestaurantLevel", 1);
    }
    void TearDown() override {
        // The base fixture finishes first; then the two services installed in SetUp are taken out
        // again.
        MapFixture::TearDown();
        eng::AddressOpener::install(nullptr);
        eng::AdvertisingService::install(nullptr);
    }

    void map() { openMap(); }
    void mapThen(std::initializer_list<const char*> taps) {
        openMap();
        for (const char* path : taps) {
            // The taps run in order, each on the screen the one before it opened. A failure here
            // leaves only this helper, so the test itself has to check for it.
            ASSERT_TRUE(tap(path)) << path;
            driver->stepFrames(2);
        }
    }
    void mapPopup(const char* templatePath) {
        openMap();
        // Puts the popup straight onto the map's canvas, for popups whose table entry uses no
        // button to open them.
        ASSERT_NE(driver->engine().templates().instantiate(templatePath, find("Canvas")), nullptr)
            << templatePath;
        driver->stepFrames(2);
    }
    // Without taps the level stays at its booster card, which is what the "boosters" entry needs.
    void shop(std::initializer_list<const char*> taps = {}) {
        driver->loadScene("Restaurant1");
        driver->step();
        for (const char* path : taps) {
            ASSERT_TRUE(tap(path)) << path;
            driver->stepFrames(2);
        }
    }
    // A result screen of the level, shown as the level controller shows it.
    void shopScreen(const char* name) {
        // The level has to be started first, as the result screens belong to a level in play.
        shop({"Canvas/MissionPopup/Card/btnPlay"});
        // The screen is still inactive at this point, so the search is asked to include hidden
        // objects.
        eng::SceneObject* screen = driver->engine().activeScene().find(std::string("Canvas/") + name, true);
        ASSERT_NE(screen, nullptr) << name;
        // Set before the screen is activated, so that code running on activation already sees a
        // finished game.
        GameSetting::_gameState = GameState::isGameover;
        screen->setActive(true);
        driver->runFor(4);  // the screen's entrance
    }
    void interior() {
        driver->loadScene("InteriorUpgrade");
        driver->stepFrames(2);
    }
    void interiorThen(const char* path) {
        interior();
        ASSERT_TRUE(tap(path)) << path;
        driver->stepFrames(2);
    }

    // Paths, from the scene's roots, of the active buttons under `root`.
    std::vector<std::string> buttonsUnder(const char* root) {
        std::vector<std::string> paths;
        eng::SceneObject* top = find(root);
        // A missing root gives an empty list, which the test reports as a screen without buttons.
        if (!top) return paths;
        // Held in a `std::function` so that the lambda can call itself.
        std::function<void(eng::SceneObject&, const std::string&)> walk = [&](eng::SceneObject& o,
                                                                              const std::string& path) {
            // A hidden object ends the walk for its whole subtree, since nothing below it can be
            // active.
            if (!o.activeInHierarchy()) return;
            // A button that is switched off is left out, but its children are still visited.
            if (auto* b = o.getComponent<eng::Button>(); b && b->isActiveAndEnabled() && b->interactable)
                paths.push_back(path);
            for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), path + "/" + o.child(i)->name());
        };
        // The walk includes the root itself, so a root that is a button would be listed too.
        walk(*top, root);
        return paths;
    }
};

TEST_P(ButtonClicks, EveryButtonPlaysTheClickFirst) {
    const ScreenCase& screen = GetParam();
    screen.reach(*this);
    // An assertion that failed while reaching the screen has only left its helper; going on would
    // list the buttons of the wrong screen.
    if (HasFatalFailure()) return;
    const std::vector<std::string> buttons = buttonsUnder(screen.root);
    ASSERT_FALSE(buttons.empty()) << "no buttons under " << screen.root;
    for (const std::string& path : buttons) {
        // A fresh copy of the screen for every press: the last press may have closed it.
        driver.reset();
        // The old driver is gone by now, and the shared game state is cleared before the next one
        // is built, so nothing from the last press leaks into this one.
        GlobalFunctions::instance.reset();
        GameSetting::resetToStart();
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
        screen.reach(*this);
        eng::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        // Reaching the screen makes sounds of its own; clearing them here leaves only those of the
        // press.
        audio->clearRecords();
        // Clicks the component directly and not a point on the screen, so the result does not
        // depend on where the button lies.
        o->getComponent<eng::Button>()->click();
        // Checked before the exception below, so a button with its own sound must still make one.
        ASSERT_FALSE(audio->plays().empty()) << path << " is silent";
        if (hasItsOwnSound(path)) continue;
        // Only the first sound is compared; others may follow it.
        EXPECT_EQ(audio->plays().front().clip, kClick) << path << " starts with another sound";
    }
}

// The root decides how much is pressed: "Canvas" takes in the active buttons of the whole scene,
// while a popup's own path keeps the buttons behind it out.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ButtonClicks,
    ::testing::Values(
        ScreenCase{"map", "Canvas", [](ButtonClicks& t) { t.map(); }},
        ScreenCase{"prePlay", "Canvas/PrePlay", [](ButtonClicks& t) { t.mapThen({"Canvas/Restaurant1"}); }},
        ScreenCase{"lockedShop", "Canvas/PrePlay",
                   [](ButtonClicks& t) { t.mapThen({"Canvas/Restaurant2"}); }},
        ScreenCase{"unlockOffer", "Canvas/UnlockRestaurant",
                   [](ButtonClicks& t) {
                       // The second shop is still locked, so its card offers the unlock button,
                       // and that leads to the offer.
                       t.mapThen({"Canvas/Restaurant2", "Canvas/PrePlay/Card/UnlockBtn"});
                   }},
        ScreenCase{"levelList", "Canvas/Levels",
                   [](ButtonClicks& t) {
                       t.mapThen({"Canvas/Restaurant1", "Canvas/PrePlay/Card/PlayBtn"});
                   }},
        ScreenCase{"settings", "Canvas/Settings",
                   [](ButtonClicks& t) { t.mapThen({"Canvas/TopBar/btnSettings"}); }},
        ScreenCase{"rateUs", "Canvas/RateUs", [](ButtonClicks& t) { t.mapPopup("Game/RateUs"); }},
        ScreenCase{"reward", "Canvas/RewardPopup", [](ButtonClicks& t) { t.mapPopup("Game/RewardPopup"); }},
        ScreenCase{"levelUp", "Canvas/LevelUp", [](ButtonClicks& t) { t.mapPopup("Game/LevelUp"); }},
        ScreenCase{"newShop", "Canvas/UnlockRestaurantComplete",
                   [](ButtonClicks& t) { t.mapPopup("Game/UnlockRestaurantComplete"); }},
        ScreenCase{"workshop", "Canvas/KitchenUpgrades",
                   [](ButtonClicks& t) { t.mapPopup("Game/KitchenUpgrades"); }},
        ScreenCase{"fortuneWheel", RewardPaths::WheelOnCanvas,
                   [](ButtonClicks& t) { t.mapThen({RewardPaths::MapWheelButton}); }},
        ScreenCase{"achievements", RewardPaths::AchievementsOnCanvas,
                   [](ButtonClicks& t) { t.mapThen({RewardPaths::MapAchievementsButton}); }},
        ScreenCase{"dailyRewards", RewardPaths::DailyOnCanvas,
                   [](ButtonClicks& t) { t.mapThen({RewardPaths::MapDailyButton}); }},
        ScreenCase{"freeCoins", RewardPaths::VideoOnCanvas,
                   [](ButtonClicks& t) { t.mapThen({RewardPaths::MapVideoButton}); }},
        ScreenCase{"friends", RewardPaths::SocialOnCanvas,
                   [](ButtonClicks& t) { t.mapThen({RewardPaths::MapSocialButton}); }},
        ScreenCase{"interiorRoom", "Canvas", [](ButtonClicks& t) { t.interior(); }},
        ScreenCase{"decorPopup", "Canvas/InteriorUpgradePopup",
                   [](ButtonClicks& t) { t.interiorThen("Canvas/RestaurantBG/Restaurant1/TV"); }},
        ScreenCase{"boosters", "Canvas/MissionPopup", [](ButtonClicks& t) { t.shop(); }},
        ScreenCase{"levelTopBar", "Canvas/TopBar",
                   [](ButtonClicks& t) { t.shop({"Canvas/MissionPopup/Card/btnPlay"}); }},
        ScreenCase{"pause", "Canvas/PausePopup",
                   [](ButtonClicks& t) {
                       // The booster card has to be closed with play before the pause button can
                       // be used.
                       t.shop({"Canvas/MissionPopup/Card/btnPlay", "Canvas/TopBar/btnPause"});
                   }},
        ScreenCase{"settingsOverPause", "Canvas/Settings",
                   [](ButtonClicks& t) {
                       // The settings open on top of the pause popup, whose own buttons are left
                       // to the "pause" entry.
                       t.shop({"Canvas/MissionPopup/Card/btnPlay", "Canvas/TopBar/btnPause",
                               "Canvas/PausePopup/Card/btnSettings"});
                   }},
        ScreenCase{"win", "Canvas/GameWin", [](ButtonClicks& t) { t.shopScreen("GameWin"); }},
        ScreenCase{"loss", "Canvas/GameLose", [](ButtonClicks& t) { t.shopScreen("GameLose"); }},
        ScreenCase{"continueOffer", "Canvas/CustomerBuyTime",
                   [](ButtonClicks& t) { t.shopScreen("CustomerBuyTime"); }}),
    [](const auto& info) { return caseName(info.param.name); });

}  // namespace
