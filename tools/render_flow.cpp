// Plays a shop level headless up to one of the level-flow screens and renders it to PNG:
//   render_flow STATE OUT.png [WIDTHxHEIGHT]
// STATE: boosters, win, novideo (the win screen after a video request nobody answered), continue, lost,
// pause, rating, sponsored.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/services/AdvertisingService.h"
#include "engine/services/ScriptedAdvertising.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameSetting.h"
#include "game/flow/GameWin.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/PreferenceKeys.h"
#include "game/ui/CameraController.h"
#include "tools/autoplay/ToolContent.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

// Looks the store up at each call instead of keeping a reference, so it has to be called after
// main() has installed the in-memory store.
eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

// The shop is given twice, as a stored number and in the scene's name: shop 1 loads "Restaurant1".
// Both keys are written before the load so that the scene starts with them in place.
void startShop(eng::HeadlessDriver& driver, int shop, int level) {
    store().setInt("currentRestaurant", shop);
    store().setInt("currentRestaurantLevel", level);
    driver.loadScene("Restaurant" + std::to_string(shop));
    driver.step();
}

// Expects startShop() to have just run, with the booster popup still open, since the button
// pressed here lies on it.
void play(eng::HeadlessDriver& driver) {
    driver.tap("Canvas/MissionPopup/Card/btnPlay");
    driver.runFor(8);  // a couple of customers come in
}

// Fixed tallies make the end screens show the same figures on each run. They are set after play(),
// so that what happens in its 8 seconds cannot add to them.
void runRecord() {
    GameSetting::Current_XP = 182;
    GameSetting::Current_Bonus = 27;
    GameSetting::customersServed = 9;
    GameSetting::dishesServed = 14;
}

// Leaves the driver standing at the moment to be pictured, as main() renders straight after it
// without running more time. Returns false when the name matches no branch or when the level has
// no manager.
bool reach(eng::HeadlessDriver& driver, const std::string& state) {
    RestaurantManager* manager = nullptr;
    if (state == "boosters") {
        // Overrides the stock of 3 that main() gives, so the popup is drawn with one booster at
        // none and another at two. This must come before startShop(), and play() is left out
        // because it would press the popup's play button.
        store().setInt(PreferenceKeys::ProfitBoost, 0);
        store().setInt(PreferenceKeys::FastCookBoost, 2);
        startShop(driver, 1, 7);
        driver.runFor(0.5);
        return true;
    }
    if (state == "sponsored") {
        startShop(driver, 1, 3);
        play(driver);
        // No callback is passed, as nothing here waits for the video's outcome; the picture is
        // taken 2.2 seconds into it.
        eng::AdvertisingService::instance().show("rewardedVideo", nullptr);
        driver.runFor(2.2);
        return true;
    }
    // The rating popup belongs to each fifth level, so that state needs level 5, while the others
    // make do with level 3.
    startShop(driver, 1, state == "rating" ? 5 : 3);
    play(driver);
    // Fetched only now because the manager belongs to the level that startShop() has loaded.
    manager = RestaurantManager::instance.get();
    if (!manager) return false;
    runRecord();
    if (state == "novideo") {
        // The service that never answers is set up before it is moved into place, since the
        // pointer is null after the move. It must be installed before the double-coins button is
        // tapped for the request to reach it.
        auto silent = std::make_unique<eng::ScriptedAdvertising>();
        silent->answers = false;
        eng::AdvertisingService::install(std::move(silent));
        // Puts the coins 35 above the three-star mark, so a mark of 400 would give 435. The mark
        // is read after the level has loaded.
        GameSetting::Current_Coins = GameSetting::STAR3 + 35;
        manager->showGameWinPopup();
        driver.runFor(0.5);
        driver.tap("Canvas/GameWin/Card/DoubleCoinsBtn");
        // Waits half a second beyond the win screen's own limit, so the picture shows what it does
        // once it stops waiting for the video.
        driver.runFor(GameWin::kVideoAnswerSeconds + 0.5);
    } else if (state == "win" || state == "rating") {
        GameSetting::Current_Coins = GameSetting::STAR3 + 35;
        manager->showGameWinPopup();
        driver.runFor(state == "win" ? 2.5 : 3.2);  // the rating asks after the stars
    } else if (state == "continue") {
        // Three quarters of the one-star mark leaves the player short of the first star: a mark of
        // 200 gives 150.
        GameSetting::Current_Coins = GameSetting::STAR1 * 3 / 4;
        GameSetting::gameLoseType = 2;
        manager->showGameLosePopup();
        driver.runFor(0.5);
    } else if (state == "lost") {
        GameSetting::Current_Coins = GameSetting::STAR1 * 3 / 4;
        GameSetting::gameLoseType = 1;
        // Together with the other lose type, this flag sets the lost screen apart from the
        // continue offer above, though both call the same method.
        GameSetting::customerBuyTimeActivated = true;
        manager->showGameLosePopup();
        driver.runFor(0.8);  // before the default advertisement comes up
    } else if (state == "pause") {
        manager->PauseGame();
        driver.runFor(0.5);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: render_flow boosters|win|novideo|continue|lost|pause|rating|sponsored OUT.png [WxH]\n");
        return 64;
    }
    int w = 1280, h = 720;
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &w, &h) != 2) {
        std::fprintf(stderr, "size must look like 1280x720\n");
        return 64;
    }
    if (!loadToolContent()) return 1;
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    // Has to follow the install above, or the lessons would be marked as done in a store that is
    // then replaced.
    TutorialPlayer::skipAllLessons();  // these screens as a player past the lessons sees them
    store().setInt("GlobalCoins", 12850);
    store().setInt("GlobalGems", 42);
    for (const char* key : {"noBurnBoost", "profitBoost", "fastCookBoost"}) store().setInt(key, 3);
    eng::HeadlessDriver driver;
    driver.engine().screen() = {w, h, 1.0f};
    CameraController::addTo(driver.engine());  // as the game fits the screen
    // The scenes must be registered before reach(), which loads one by name.
    registerContent(driver.engine());
    if (!reach(driver, argv[1])) {
        std::fprintf(stderr, "unknown state %s\n", argv[1]);
        return 64;
    }
    return eng::renderScreenshot(driver.engine(), w, h, argv[2], &gameArt()) ? 0 : 1;
}
