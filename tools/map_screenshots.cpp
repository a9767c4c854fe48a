// Renders the map and its popups to PNG for a game in progress, for looking at what a change draws:
//   map_screenshots OUT_FOLDER [WIDTHxHEIGHT]
// writes map.png, preplay_open.png, preplay_closed.png and levels.png.
#include <cstdio>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/PreferenceKeys.h"
#include "game/ui/CameraController.h"
#include "tools/autoplay/ToolContent.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

// Shop 1 well under way, shop 2 open and just begun.
void storeGameInProgress() {
    // These keys go into whichever store is installed at the moment, so shoot() calls this after
    // installing a fresh one and before the map is loaded.
    eng::PreferenceStore& p = eng::PreferenceStore::instance();
    p.setInt("UnlockedRestaurant", 2);
    const int stars[] = {3, 3, 2, 3, 1, 2, 3, 2, 3, 3, 2};
    // Four slots let a star count of 1 to 3 serve directly as the index, with slot 0 left at zero.
    // The list above gives one level with 1 star, four with 2 and six with 3.
    int count[4] = {};
    for (int level = 1; level <= 11; ++level) {
        const int s = stars[level - 1];
        // The shop's totals further down must agree with these rows: 11 levels of 6 customers and
        // 9 dishes make the 66 and 99 stored there.
        IntArrayPrefs::setIntArray("Restaurant1_level_" + std::to_string(level), {1, s, 300, 40, s, 6, 9});
        ++count[s];
    }
    // Stores 1, 4 and 6, which add up to the 11 completed levels written next. Changing the list
    // of stars keeps this sum right only while it still holds 11 entries.
    for (int s = 1; s <= 3; ++s) p.setInt("Restaurant1_Stars_" + std::to_string(s), count[s]);
    p.setInt("Restaurant1_NbrLevelsCompleted", 11);
    p.setInt("Restaurant1_totalCoins", 3310);
    p.setInt("Restaurant1_totalGems", 25);
    p.setInt("Restaurant1_totalCustomers", 66);
    p.setInt("Restaurant1_totalDishes", 99);
    p.setInt(PreferenceKeys::kitchenPurchases(1), 4);
    // The 5 is the sum of the decor levels below: 2 for the aquarium and 1 each for tables, TV and
    // plants. Change them together.
    p.setInt(PreferenceKeys::interiorPurchases(1), 5);
    p.setInt(PreferenceKeys::decorKey(InteriorType::Aquarium, 1), 2);
    p.setInt(PreferenceKeys::decorKey(InteriorType::Tables, 1), 1);
    p.setInt(PreferenceKeys::decorKey(InteriorType::TV, 1), 1);
    p.setInt(PreferenceKeys::decorKey(InteriorType::Plants, 1), 1);
    p.setInt("Current_Player_XP", 340);
    p.setInt("Current_Player_XP_LEVEL", 3);
}

// Takes one picture from a store and driver of its own, so no tap or stored value leaks into the
// next one. The taps array must end in nullptr, because the loop has no other way to find its end.
bool shoot(int w, int h, const std::string& out, bool inProgress, const char* const* taps, double after) {
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    TutorialPlayer::skipAllLessons();  // these screens as a player past the lessons sees them
    if (inProgress) storeGameInProgress();
    eng::HeadlessDriver driver;
    driver.engine().screen() = {w, h, 1.0f};
    CameraController::addTo(driver.engine());  // as the game fits the screen
    registerContent(driver.engine());
    driver.loadScene("Map");
    driver.stepFrames(2);
    for (const char* const* t = taps; *t; ++t) {
        // A missed tap is only reported. The picture is still taken and the result depends on the
        // rendering alone, so read stderr when a popup is absent from an image.
        if (!driver.tap(*t)) std::fprintf(stderr, "could not tap %s\n", *t);
        driver.stepFrames(2);
    }
    driver.runFor(after);
    const bool ok = eng::renderScreenshot(driver.engine(), w, h, out, &gameArt());
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", out.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_screenshots OUT_FOLDER [WIDTHxHEIGHT]\n");
        return 64;
    }
    int w = 1280, h = 720;
    // Both numbers are required: "1280x720" yields 2 conversions, while "1280" yields 1 and ends
    // the run with 64.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return 64;
    if (!loadToolContent()) return 1;
    const std::string dir = argv[1];
    const char* none[] = {nullptr};
    const char* open[] = {"Canvas/Restaurant1", nullptr};
    const char* closed[] = {"Canvas/Restaurant3", nullptr};
    const char* next[] = {"Canvas/Restaurant2", nullptr};
    // The second tap presses a button on the popup that the first one opens, so the order matters;
    // shoot() runs two frames between them.
    const char* levels[] = {"Canvas/Restaurant1", "Canvas/PrePlay/Card/PlayBtn", nullptr};
    bool ok = shoot(w, h, dir + "/map.png", true, none, 0.5);
    // Putting shoot() before "&& ok" makes it run even after a failure, so one bad picture does
    // not stop the rest and still turns the exit code to 1.
    ok = shoot(w, h, dir + "/map_fresh.png", false, none, 0.5) && ok;
    ok = shoot(w, h, dir + "/preplay_open.png", true, open, 3) && ok;
    // Shop 2 is tapped in a fresh game here, without the stored progress that opens it in the
    // other pictures.
    ok = shoot(w, h, dir + "/preplay_next.png", false, next, 3) && ok;
    ok = shoot(w, h, dir + "/preplay_closed.png", true, closed, 3) && ok;
    ok = shoot(w, h, dir + "/levels.png", true, levels, 1) && ok;
    return ok ? 0 : 1;
}
