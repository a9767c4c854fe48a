/*
 * Brings the game to a known start and drives it through taps on scene paths. A test calls
 * startLevel, then pressPlay, then lets the tutorial player work through the steps; the lookup
 * helpers read the resulting scene and store. Settings, lesson flags and installed content are
 * static state shared by all tests in the process, so they are reset both before and after each
 * one.
 */
#pragma once
// Tutorial tests: a new player's store (first-run kitchen and boosters, no lesson finished), the game's
// real content with the shipped level records, a headless driver, and the tutorial player.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/driver/HeadlessDriver.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameContent.h"
#include "game/data/GameSetting.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/PreferenceKeys.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialStepPanel.h"
#include "support/FreshPreferences.h"
#include "tools/autoplay/PlayerBot.h"
#include "tools/autoplay/TutorialPlayer.h"

class TutorialFixture : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        GameSetting::resetToStart();
        TutorialController::isTutorial = false;
        TutorialController::CurrentStep = 0;
        GameContent::uninstall();
        ContentLoadResult result = ContentLoader::loadAll(defaultContentDir(), &kitchenInventories());
        // A failure here leaves SetUp at once and GoogleTest skips the test body, but TearDown
        // still runs; it copes because resetting an empty unique_ptr does nothing.
        ASSERT_TRUE(result.ok()) << result.problems.report();
        GameContent::install(std::move(result.content));
        for (const char* key : PreferenceKeys::KitchenItemUpgrades) prefs().setInt(key, 1);
        for (const char* key : {"noBurnBoost", "profitBoost", "fastCookBoost"}) prefs().setInt(key, 3);
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
        player = std::make_unique<TutorialPlayer>(*driver);
    }
    void TearDown() override {
        // The player was built on *driver, so it goes first; the driver goes before the content
        // its engine was registered with.
        player.reset();
        driver.reset();
        GameContent::uninstall();
        GameSetting::resetToStart();
        TutorialController::isTutorial = false;
        TutorialController::CurrentStep = 0;
        FreshPreferences::TearDown();
    }

    // Loads the shop scene at `level` as the pre-play popup leaves it; the booster popup is open.
    void startLevel(int shop, int level) {
        prefs().setInt("currentRestaurant", shop);
        prefs().setInt("currentRestaurantLevel", level);
        driver->loadScene("Restaurant" + std::to_string(shop));
        driver->step();
    }
    bool pressPlay() {
        const bool ok = driver->tap("Canvas/MissionPopup/Card/btnPlay");
        driver->step();
        return ok;
    }
    // Plays steps until `step` shows.
    bool playUntilStep(int step) {
        // The guard ends a lesson that never reaches the step after 40 tries. The final check
        // needs isTutorial too: right after SetUp CurrentStep is already 0, so playUntilStep(0)
        // skips the loop and must still return false.
        for (int guard = 0; guard < 40 && TutorialController::CurrentStep != step; ++guard)
            if (!player->playStep()) return false;
        return TutorialController::isTutorial && TutorialController::CurrentStep == step;
    }

    bool runUntilScene(const std::string& name, double seconds = 10) {
        return driver->runUntil([&] { return driver->engine().scenes().activeSceneName() == name; }, seconds);
    }
    // In a loaded level: play, follow its lesson, let the bot play the rest, win and press next.
    void followTheLessonAndWin(int shop, int level) {
        // The ASSERT macros only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        driver->step();
        ASSERT_TRUE(pressPlay());
        ASSERT_TRUE(TutorialController::isTutorial);
        // A new player keeps steps() and error() to this lesson alone.
        player = std::make_unique<TutorialPlayer>(*driver);
        ASSERT_TRUE(player->follow()) << player->error();
        ASSERT_TRUE(levelDone(shop, level));
        PlayerBot bot(*driver, BotSkill::competent(), 11);
        ASSERT_TRUE(bot.playLevel(600)) << bot.error();
        ASSERT_TRUE(shown("Canvas/GameWin"))
            << GameSetting::Current_Coins << " coins of " << GameSetting::STAR1;
        driver->runFor(3);
        ASSERT_TRUE(driver->tap("Canvas/GameWin/Card/btnNext"));
    }

    TutorialController* controller() { return TutorialController::instance.get(); }
    eng::SceneObject* find(const std::string& path) { return driver->engine().find(path); }
    bool shown(const std::string& path) {
        eng::SceneObject* o = find(path);
        // An active object under a hidden parent counts as not shown, and so does a missing path.
        return o && o->activeInHierarchy();
    }
    // The click a step put on an object.
    TutorialClick* clickOn(const std::string& path, int step) {
        eng::SceneObject* o = find(path);
        if (!o) return nullptr;
        // One object can carry clicks for several steps, so the match is on duringStep; the first
        // one found wins.
        for (TutorialClick* c : o->getComponents<TutorialClick>())
            if (c->duringStep == step) return c;
        return nullptr;
    }
    std::vector<PlayerController*> customers() {
        std::vector<PlayerController*> out;
        for (eng::SceneObject* o : driver->engine().findAllWithTag("Player"))
            if (auto* pc = o->getComponent<PlayerController>()) out.push_back(pc);
        return out;
    }
    bool levelDone(int shop, int level) {
        // Only the key's presence counts, not its value.
        return prefs().hasKey(PreferenceKeys::tutorialLevelDone(shop, level));
    }

    std::unique_ptr<eng::HeadlessDriver> driver;
    std::unique_ptr<TutorialPlayer> player;
};
