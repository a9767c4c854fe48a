// Plays the game on the real preference store until it is killed: the first run, then levels of
// shop 1 from the map behind the loading screen, each won on its win screen (a first win with one or
// three stars, or a better replay), with now and then a booster pack bought on the booster card.
// After each action has returned it prints a line and flushes, so the parent knows what must have
// survived:
//
//   open                    the store is open and the first run is written
//   won <level> <stars>     the win screen's next button returned
//   bought                  a booster pack was bought
//
//   game_crash_child PATH SEED

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/services/ScriptedAdvertising.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/flow/MissionPopup.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoredProgress.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Asks for a scene change as a screen does (the loading screen, the store's checkpoint) and waits.
bool changeScene(eng::HeadlessDriver& driver, const std::string& scene) {
    eng::Engine& engine = driver.engine();
    eng::SceneObject* asker = engine.create("SceneChange");
    asker->addComponent<eng::Behaviour>()->startRoutine(GlobalFunctions::LoadNewScene(scene));
    return driver.runUntil([&] { return engine.scenes().activeSceneName() == scene; }, 10);
}

eng::SceneObject* findNamed(eng::SceneObject* o, const std::string& name) {
    if (!o || !o->activeSelf()) return nullptr;
    if (o->name() == name) return o;
    for (size_t i = 0; i < o->childCount(); ++i)
        if (eng::SceneObject* hit = findNamed(o->child(i), name)) return hit;
    return nullptr;
}

// The rating popup comes after every fifth level until answered; the player closes it.
void closeRatingPopup(eng::HeadlessDriver& driver) {
    if (eng::SceneObject* close = findNamed(driver.engine().find("Canvas/RateUs"), "btnClose")) {
        driver.tap(*close);
        driver.step();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH SEED\n", argv[0]);
        return 2;
    }
    eng::log::setEcho(false);
    if (ContentLoader::loadAndInstall(defaultContentDir(), &kitchenInventories()).hasErrors()) return 3;
    eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(argv[1], StoredProgress::measure));
    TutorialPlayer::skipAllLessons();  // the scripted player wins levels past their lessons
    std::mt19937 random(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));

    eng::HeadlessDriver driver;
    registerContent(driver.engine());
    // No sponsored card covers the win screen: this child is about the store, not advertising.
    auto ads = std::make_unique<eng::ScriptedAdvertising>();
    ads->readyToShow = false;
    eng::AdvertisingService::install(std::move(ads));
    driver.loadScene("Map");
    driver.stepFrames(2);
    say("open");
    for (;;) {
        // The next level to win for the first time, or now and then a replay of a won one.
        int level = 1;
        while (level < 50 && LevelsSet::isLevelPlayable(1, level + 1)) ++level;
        const bool allWon =
            LevelsSet::isLevelPlayable(1, 50) && !IntArrayPrefs::getIntArray("Restaurant1_level_50").empty();
        const bool replay = allWon || (level > 1 && random() % 3 == 0);
        if (replay) level = 1 + static_cast<int>(random() % static_cast<unsigned>(allWon ? 50 : level - 1));
        eng::PreferenceStore::instance().setInt("currentRestaurant", 1);
        LevelsSet::SetCurrentRestaurantLevel(level);
        if (!changeScene(driver, "Restaurant1")) return 4;
        driver.step();
        if (random() % 4 == 0)
            if (eng::SceneObject* card = driver.engine().find("Canvas/MissionPopup"))
                if (auto* popup = card->getComponent<MissionPopup>();
                    popup && GlobalFunctions::GetGems() >= GameConstant::noBurnBoostGemCost) {
                    popup->BuyBooster("noBurnBoost");
                    say("bought");
                }
        if (!driver.tap("Canvas/MissionPopup/Card/btnPlay")) return 5;
        driver.step();
        if (!RestaurantManager::instance) return 6;
        // A replay is won with three stars, a first win with one or three.
        const bool threeStars = replay || random() % 2 == 0;
        GameSetting::Current_Coins = threeStars ? GameSetting::STAR3 : GameSetting::STAR1;
        GameSetting::Current_XP = 10 + level;
        GameSetting::customersServed = 3;
        GameSetting::dishesServed = 4;
        RestaurantManager::instance->showGameWinPopup();
        driver.runFor(2);
        closeRatingPopup(driver);
        if (!driver.tap("Canvas/GameWin/Card/btnNext")) return 7;
        say("won " + std::to_string(level) + " " + std::to_string(threeStars ? 3 : 1));
        eng::Engine& engine = driver.engine();
        if (!driver.runUntil([&] { return !engine.scenes().isLoading(); }, 10)) return 8;
        driver.stepFrames(2);
        if (engine.scenes().activeSceneName() != "Map" && !changeScene(driver, "Map")) return 9;
        driver.stepFrames(2);
    }
}
