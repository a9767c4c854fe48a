/*
 * Runs a level in a headless engine and turns what is left at the end into a plain result record.
 * Content is loaded once and stays installed. Each run then swaps in an empty preference store,
 * writes the chosen shop, level and kitchen into it, loads the scene and lets the bot tap until
 * the level ends or time runs out. Results come from the bot, the scene and the static fields of
 * GameSetting, so a process can hold one run at a time.
 */
#include "tools/autoplay/LevelRun.h"

#include <memory>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/core/Engine.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameContent.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

// The kitchen items of each shop, as the kitchen set-up reads them.
const std::vector<std::vector<const char*>>& shopItems() {
    // Indexed by shop number minus one. The strings are store keys, so a misspelt one would write
    // a value under an unused key without any error.
    static const std::vector<std::vector<const char*>> items{
        {"RollingBandUpgrade", "BurgerDishUpgrade", "BurgerPanUpgrade", "HotdogDishUpgrade",
         "HotdogPanUpgrade"},
        {"RollingBand1Upgrade", "PastaDishUpgrade", "PastaPanUpgrade", "SalmonDishUpgrade",
         "SalmonPanUpgrade", "SoupUpgrade"},
        {"RollingBand2Upgrade", "SpringRollsDishUpgrade", "SpringRollsPanUpgrade", "ChickenWingsDishUpgrade",
         "ChickenWingsPanUpgrade", "ShrimpsPanUpgrade", "ChineseSoupUpgrade"},
        {"RollingBand3Upgrade", "RectangleWaffleDishUpgrade", "RectangleWaffleGrillPanUpgrade",
         "RoundWaffleDishUpgrade", "RoundWaffleGrillPanUpgrade"},
    };
    return items;
}

// A path that finds no object counts as not shown, and so does an object whose parent is inactive.
bool shownAt(eng::Engine& e, const char* path) {
    eng::SceneObject* o = e.find(path);
    return o && o->activeInHierarchy();
}

}  // namespace

bool installGameContent(const std::string& dir, std::string* report) {
    ContentLoadResult result = ContentLoader::loadAll(dir, &kitchenInventories());
    // The report is filled before the check, so the caller gets it on failure too. A failed load
    // returns before the uninstall and leaves earlier content in place.
    if (report) *report = result.problems.report();
    if (!result.ok() || !result.content) return false;
    GameContent::uninstall();
    GameContent::install(std::move(result.content));
    return true;
}

void applyKitchenSetup(int shop, const KitchenSetup& kitchen) {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // A shop outside 1 to 4 has no item list, so only its decor keys are written.
    if (shop >= 1 && shop <= 4)
        for (const char* key : shopItems()[shop - 1]) store.setInt(key, kitchen.itemLevel);
    // The shop number completes the key: shop 2 gives "Aquarium_2".
    for (const char* decor : {"Aquarium_", "TV_", "Tables_", "Plants_"})
        store.setInt(decor + std::to_string(shop), kitchen.decorLevel);
}

LevelOutcome playLevel(const LevelRun& run) {
    LevelOutcome out;
    // A new store for each run keeps one run's progress and purchases out of the next.
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    GameSetting::resetToStart();
    {
        eng::HeadlessDriver::Options options;
        options.seed = run.seed;
        eng::HeadlessDriver driver(options);
        eng::Engine& e = driver.engine();
        registerContent(e);
        // The service object of a new game writes the first-run values on its first frame; the kitchen
        // setup comes after them.
        e.create("GlobalFunctions")->addComponent<GlobalFunctions>();
        driver.step();
        // The bot plays a level as a player who has had its lesson: no step panel over the kitchen.
        TutorialPlayer::skipAllLessons();
        eng::PreferenceStore& store = eng::PreferenceStore::instance();
        store.setInt(PreferenceKeys::CurrentRestaurant, run.shop);
        store.setInt(PreferenceKeys::CurrentRestaurantLevel, run.level);
        applyKitchenSetup(run.shop, run.kitchen);
        driver.loadScene("Restaurant" + std::to_string(run.shop));
        driver.step();
        // Taken after the scene's first step, so the set-up frames don't count as play.
        const double start = e.timeState().gameTime;

        // The bot's seed derives from the run's, so one number fixes both random streams; the
        // unsigned product simply wraps.
        PlayerBot bot(driver, run.skill, run.seed * 0x9E3779B97F4A7C15ull + 1);
        bot.setTrace(run.trace);
        if (!run.screenshotPath.empty()) {
            bot.playFor(run.screenshotAt);
            if (!eng::renderScreenshot(e, 1280, 720, run.screenshotPath, &gameArt()))
                out.error = "could not write " + run.screenshotPath;
        }
        // Play before the screenshot uses up the same budget: with 1200 allowed and 30 game
        // seconds gone, 1170 remain. The clamp keeps it from going negative.
        out.finished = bot.playLevel(std::max(0.0, run.maxSeconds - (e.timeState().gameTime - start)));
        // A screenshot error is kept in preference to the bot's.
        if (out.error.empty()) out.error = bot.error();
        out.won = shownAt(e, "Canvas/GameWin");
        out.taps = bot.taps();
        const std::vector<double>& t = bot.decisionTimes();
        // The first gap is always taken because the field starts at 0. Decisions at 1.0, 1.5 and
        // 1.8 give 0.5, then 0.3.
        for (size_t i = 1; i < t.size(); ++i)
            if (i == 1 || t[i] - t[i - 1] < out.shortestGap) out.shortestGap = t[i] - t[i - 1];
        out.gameSeconds = e.timeState().gameTime - start;
        out.coins = GameSetting::Current_Coins;
        out.star1 = GameSetting::STAR1;
        out.star2 = GameSetting::STAR2;
        out.star3 = GameSetting::STAR3;
        // A win earns at least one star, even below star1. With star2 at 200 and star3 at 300, 250
        // coins give two.
        out.stars = !out.won ? 0 : out.coins >= out.star3 ? 3 : out.coins >= out.star2 ? 2 : 1;
        out.levelType = GameSetting::levelType;
        out.customers = GameSetting::CUS_NUM;
        out.served = GameSetting::customersServed;
        out.lost = GameSetting::customersLeftUnserved;
        out.burns = GameSetting::foodBurned;
        out.loseType = GameSetting::gameLoseType;
    }
    // The statics outlive the engine, so they are cleared only after the results have been copied
    // out.
    GameSetting::resetToStart();
    return out;
}
