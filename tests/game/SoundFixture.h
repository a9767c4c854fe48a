/*
 * Gives each sound test a clean audio world and records what is played in it. SetUp installs the
 * silent system, fills the clip library, resets the shared volumes and state, and creates the
 * driver last; TearDown takes these down with the driver first. A test then builds an effect
 * player, triggers sounds and reads the records through `audio`. Since each clip carries the name
 * of its field, a record tells which field was played.
 */
#pragma once
// Sound tests: a fresh store, the silent audio system, a headless engine and short stand-in clips
// under the resource paths the game loads. The effect player is built as a scene would wire it, with
// every clip named after its field.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioSystem.h"
#include "engine/driver/HeadlessDriver.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "support/FreshPreferences.h"

// The rate is 1000 samples a second, so the default 0.3 seconds makes 300 samples, all at the
// constant level 0.25.
inline eng::AudioClip standInClip(const std::string& name, double seconds = 0.3) {
    return eng::AudioClip::fromSamples(name, 1000,
                                       std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f));
}

class SoundFixture : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        auto silent = std::make_unique<eng::SilentAudioSystem>();
        // Taken before the move, which leaves `silent` empty. The pointer is good only while this
        // system stays installed.
        audio = silent.get();
        eng::AudioSystem::install(std::move(silent));
        eng::ClipLibrary::clear();
        for (const char* path : {"Sound/menu_music", "Sound/gameplay_music_1"})
            eng::ClipLibrary::add(standInClip(path, 4));
        eng::ClipLibrary::add(standInClip("Sound/garbage-throw"));
        // Process-wide state that earlier tests may have changed.
        SettingSoundMusic::volumSound = 1;
        SettingSoundMusic::volumMusic = 1;
        BackgroundMusic::isEnabledSound = 0;
        GameSetting::_gameState = GameState::isPlaying;
        GlobalFunctions::setEffectPlayer(nullptr);
        driver = std::make_unique<eng::HeadlessDriver>();
    }
    void TearDown() override {
        // The driver goes first, while the audio system is still in place for the sound sources in
        // its scenes.
        driver.reset();
        // Drops a hook that a test may have connected, so it cannot reach into the next test.
        GlobalFunctions::setEffectPlayer(nullptr);
        eng::ClipLibrary::clear();
        eng::AudioSystem::install(nullptr);
        FreshPreferences::TearDown();
    }

    eng::Engine& engine() { return driver->engine(); }

    // What a scene's effect player looks like once the editor has wired it.
    SoundManager* buildEffectPlayer(const std::string& objectName = "SoundManager") {
        // Stays open until the function returns, so the source and all clips are set before the
        // batch ends.
        eng::BuildBatch batch;
        eng::SceneObject* o = engine().create(objectName);
        auto* m = o->addComponent<SoundManager>();
        m->audio = o->addComponent<eng::AudioSource>();
        for (const auto& [field, member] : clipFields()) m->*member = standInClip(field);
        return m;
    }

    // Pairs each field's name with a pointer to the member, so one loop can fill them all. A clip
    // field missing from this list stays empty in the built player and its effect would not be
    // recorded under its name.
    static const std::vector<std::pair<std::string, eng::AudioClip SoundManager::*>>& clipFields() {
        static const std::vector<std::pair<std::string, eng::AudioClip SoundManager::*>> fields{
            {"sound_tap_food", &SoundManager::sound_tap_food},
            {"sound_button_click", &SoundManager::sound_button_click},
            {"sound_cash", &SoundManager::sound_cash},
            {"sound_doneDrink", &SoundManager::sound_doneDrink},
            {"sound_RecycleBin", &SoundManager::sound_RecycleBin},
            {"sound_meat", &SoundManager::sound_meat},
            {"sound_cheese", &SoundManager::sound_cheese},
            {"sound_salad", &SoundManager::sound_salad},
            {"sound_tomato", &SoundManager::sound_tomato},
            {"sound_materialOther", &SoundManager::sound_materialOther},
            {"sound_register", &SoundManager::sound_register},
            {"sound_buyTime", &SoundManager::sound_buyTime},
            {"sound_clickCoin", &SoundManager::sound_clickCoin},
            {"sound_dish", &SoundManager::sound_dish},
            {"sound_circleTutorial", &SoundManager::sound_circleTutorial},
            {"sound_button_play", &SoundManager::sound_button_play},
            {"soundCollectGem", &SoundManager::soundCollectGem},
        };
        return fields;
    }

    // Gives an empty string when nothing has been played, so it can be called right after the
    // records are cleared.
    std::string lastClip() const { return audio->plays().empty() ? "" : audio->plays().back().clip; }

    std::unique_ptr<eng::HeadlessDriver> driver;
    eng::SilentAudioSystem* audio = nullptr;  // owned by the process-wide slot
};
