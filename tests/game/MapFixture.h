#pragma once
// Map tests: a fresh store, the silent audio system, the small test catalogue, the game's content and a
// headless driver. `openMap` loads "Map" and runs its first frames, as the program does at start.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioSystem.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/tutorial/TutorialController.h"
#include "support/FreshPreferences.h"
#include "support/TestCatalogue.h"
#include "support/TutorialsFinished.h"

class MapFixture : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        auto silent = std::make_unique<eng::SilentAudioSystem>();
        audio = silent.get();
        eng::AudioSystem::install(std::move(silent));
        GameSetting::resetToStart();
        markTutorialsFinished();
        data = std::make_unique<TestCatalogue>();
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
    }
    void TearDown() override {
        driver.reset();
        data.reset();
        GlobalFunctions::setLevelUpPopup(nullptr);
        GlobalFunctions::setEffectPlayer(nullptr);
        eng::AudioSystem::install(nullptr);
        GameSetting::resetToStart();
        TutorialController::isTutorial = false;
        FreshPreferences::TearDown();
    }

    void openMap() {
        driver->loadScene("Map");
        driver->stepFrames(2);  // the map starts; popups it opened start on the next frame
    }
    std::string sceneName() { return driver->engine().scenes().activeSceneName(); }
    // Runs the loading screen until `scene` is active.
    bool runUntilScene(const std::string& scene, double maxSeconds = 8) {
        return driver->runUntil([&] { return sceneName() == scene; }, maxSeconds);
    }

    // Active objects only, from the roots of the scene.
    eng::SceneObject* find(const std::string& path) { return driver->engine().find(path); }
    bool shown(const std::string& path) { return find(path) != nullptr; }
    std::string text(const std::string& path) {
        eng::SceneObject* o = find(path);
        auto* t = o ? o->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    bool tap(const std::string& path) { return driver->tap(path); }

    // A won level's record: won, stars, coins, experience, gems, customers, dishes.
    void storeRecord(int shop, int level, int stars) {
        IntArrayPrefs::setIntArray("Restaurant" + std::to_string(shop) + "_level_" + std::to_string(level),
                                   {1, stars, 300, 50, 2, 5, 7});
    }
    int clipsPlayed(const char* clip) const { return static_cast<int>(audio->playsOf(clip).size()); }

    std::unique_ptr<eng::HeadlessDriver> driver;
    std::unique_ptr<TestCatalogue> data;
    eng::SilentAudioSystem* audio = nullptr;  // owned by the process-wide slot
};
