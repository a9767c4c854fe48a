// Renders the moments where a player must see at once what happened, each from a fresh game played
// headless with the game's own content:
//
//   feedback_screenshots OUT_DIR [WIDTHxHEIGHT] [STATE...]
//
// STATE: topbar-count, topbar-timed, topbar-noburn, topbar-norun, burn-countdown, burn, locked-level,
// cannot-pay, booster-on, booster-card, booster-card-noburn, settings-map, settings-pause, customers (all of
// them when none is named). Each is written to OUT_DIR/STATE.png.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameSetting.h"
#include "game/level/CookingTimer.h"
#include "game/level/TappableCookedItem.h"
#include "game/level/TappableItems.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/ui/CameraController.h"
#include "tools/autoplay/ToolContent.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

// Looked up on each call rather than kept, because main installs a new store for every state.
eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

// Collects the matches before returning, so callers tap and step the game after the walk over the
// objects has ended, not during it. Objects that are not active in the hierarchy are left out.
template <class T>
std::vector<eng::SceneObject*> withComponent(eng::Engine& engine) {
    std::vector<eng::SceneObject*> out;
    engine.forEachObject([&](eng::SceneObject& o) {
        if (o.activeInHierarchy() && o.getComponent<T>()) out.push_back(&o);
    });
    return out;
}

// Both preferences are written before the scene loads, so they are in place when the shop starts.
// The level does not run yet: play has to tap the button on the mission popup first.
void startShop(eng::HeadlessDriver& driver, int shop, int level) {
    store().setInt("currentRestaurant", shop);
    store().setInt("currentRestaurantLevel", level);
    driver.loadScene("Restaurant" + std::to_string(shop));
    driver.step();
}

void play(eng::HeadlessDriver& driver, double seconds) {
    driver.tap("Canvas/MissionPopup/Card/btnPlay");
    driver.runFor(seconds);
}

void openMap(eng::HeadlessDriver& driver) {
    driver.loadScene("Map");
    driver.stepFrames(2);
}

// A path that cannot be tapped only prints a message. The state carries on and its picture is
// still written, so stderr tells whether a tap was missed.
void tapThen(eng::HeadlessDriver& driver, const char* path, int frames = 2) {
    if (!driver.tap(path)) std::fprintf(stderr, "feedback_screenshots: nothing to tap at %s\n", path);
    driver.stepFrames(frames);
}

// Puts an item on the first free pan and lets it cook; returns its clock.
CookingTimer* cookOnePan(eng::HeadlessDriver& driver) {
    for (eng::SceneObject* o : withComponent<TappableItems>(driver.engine())) {
        driver.tap(*o);
        driver.step();
    }
    // Only a timer whose parent has a TappableCookedItem counts. When there is none, the null
    // result ends the callers' waits at once, through the test of their Ref.
    for (eng::SceneObject* o : withComponent<CookingTimer>(driver.engine()))
        if (o->parent() && o->parent()->getComponent<TappableCookedItem>())
            return o->getComponent<CookingTimer>();
    return nullptr;
}

bool runUntilBurnSecondsLeft(eng::HeadlessDriver& driver, CookingTimer* timer, float left) {
    // The Ref is tested on every check because the timer may be gone while the game runs on.
    // isDone must hold as well, so a clock that is not done yet cannot match. With left at 0.8 and
    // a _timeNum of 6, the wait ends once _timeCook reaches 5.2.
    eng::Ref<CookingTimer> ref(timer);
    return driver.runUntil([&] { return !ref || (ref->isDone && ref->_timeNum - ref->_timeCook <= left); },
                           60);
}

// Each entry brings the game from the open map to the moment to be shown and leaves the picture to
// main. The keys serve both as command-line names and as file names. The map is sorted, so a run
// without named states goes through them alphabetically.
const std::map<std::string, std::function<void(eng::HeadlessDriver&)>>& states() {
    static const std::map<std::string, std::function<void(eng::HeadlessDriver&)>> table{
        {"topbar-count",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 2);
             play(d, 9);
         }},
        {"topbar-timed",
         [](eng::HeadlessDriver& d) {
             // By the level generator, level 3 is shop 1's first timer level: 70 + 2 x 2 = 74,
             // rounded down to 70 s, so 9 s of play leaves most of the clock.
             startShop(d, 1, 3);
             play(d, 9);
         }},
        {"topbar-noburn",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 5);
             play(d, 4);
         }},
        {"topbar-norun",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 8);
             play(d, 4);
         }},
        {"burn-countdown",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 2);
             play(d, 0.5);
             runUntilBurnSecondsLeft(d, cookOnePan(d), 0.8f);
         }},
        {"burn",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 2);
             play(d, 0.5);
             eng::Ref<CookingTimer> clock(cookOnePan(d));
             d.runUntil([&] { return !clock || clock->burns > 0; }, 60);
             d.runFor(0.3);
         }},
        {"locked-level",
         [](eng::HeadlessDriver& d) {
             // The record must be stored before openMap: main has already opened the map once, and
             // loading it again lets it start with the record in place.
             IntArrayPrefs::setIntArray("Restaurant1_level_1", {1, 3, 20, 10, 2, 3, 3});
             openMap(d);
             tapThen(d, "Canvas/Restaurant1");
             tapThen(d, "Canvas/PrePlay/Card/PlayBtn");
             // One frame and 0.12 s is the shortest wait after a tapThen in this table, which
             // suits a reaction that may be brief.
             tapThen(d, "Canvas/Levels/Card/LevelsView/Content/Level4", 1);
             d.runFor(0.12);
         }},
        {"cannot-pay",
         [](eng::HeadlessDriver& d) {
             openMap(d);
             tapThen(d, "Canvas/Restaurant2");
             tapThen(d, "Canvas/PrePlay/Card/UnlockBtn");
             tapThen(d, "Canvas/UnlockRestaurant/Card/btnBuy");
             d.runFor(0.3);
         }},
        {"booster-on",
         [](eng::HeadlessDriver& d) {
             // play is not called here, so the mission popup stays open and its booster buttons
             // can be tapped.
             startShop(d, 1, 7);
             d.runFor(0.6);
             tapThen(d, "Canvas/MissionPopup/Card/noBurnBoost/btn-use");
             tapThen(d, "Canvas/MissionPopup/Card/fastCooking/btn-use");
             d.runFor(0.4);
         }},
        {"booster-card",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 1);
             d.runFor(0.6);
         }},
        {"booster-card-noburn",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 5);
             d.runFor(0.6);
         }},
        {"settings-map",
         [](eng::HeadlessDriver& d) {
             // Needs no openMap, because main leaves the map open before it runs a state.
             tapThen(d, "Canvas/TopBar/btnSettings");
             d.runFor(0.5);
         }},
        {"settings-pause",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 3);
             play(d, 3);
             tapThen(d, "Canvas/TopBar/btnPause");
             tapThen(d, "Canvas/PausePopup/Card/btnSettings");
             d.runFor(0.5);
         }},
        {"customers",
         [](eng::HeadlessDriver& d) {
             startShop(d, 1, 3);
             play(d, 14.5);
         }},
    };
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: feedback_screenshots OUT_DIR [WIDTHxHEIGHT] [STATE...]\n");
        return 64;
    }
    const std::string dir = argv[1];
    int width = 1280, height = 720;
    int first = 2;
    // The size is optional: a word such as burn does not read as one, so it is taken as the first
    // state name and 1280 x 720 stands.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) == 2) first = 3;
    std::vector<std::string> wanted(argv + first, argv + argc);
    if (wanted.empty())
        for (const auto& [name, reach] : states()) wanted.push_back(name);

    if (!loadToolContent()) return 1;
    int status = 0;
    for (const std::string& name : wanted) {
        auto it = states().find(name);
        if (it == states().end()) {
            // An unknown name does not stop the others, but the exit code can no longer be 0.
            std::fprintf(stderr, "feedback_screenshots: no state %s\n", name.c_str());
            status = 64;
            continue;
        }
        // Every state gets a new in-memory store, reset globals and its own driver, so what one
        // leaves behind, such as the level record of locked-level, does not reach the next.
        eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
        TutorialPlayer::skipAllLessons();  // the screens' feedback, with no lesson over it
        GameSetting::resetToStart();
        GlobalFunctions::instance.reset();
        eng::HeadlessDriver driver;
        // The screen gets the same size as the picture rendered below, so the layout and the image
        // match.
        driver.engine().screen() = {width, height, 1.0f};
        CameraController::addTo(driver.engine());  // as the game fits the screen
        registerContent(driver.engine());
        openMap(driver);  // the first run: wallet, kitchen, boosters, sound
        it->second(driver);
        const std::string out = dir + "/" + name + ".png";
        if (!eng::renderScreenshot(driver.engine(), width, height, out, &gameArt())) {
            std::fprintf(stderr, "feedback_screenshots: could not write %s\n", out.c_str());
            status = 1;
        }
    }
    return status;
}
