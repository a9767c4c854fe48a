/*
 * Runs the pause popup: it grows in, holds the music and then accepts one choice. The three
 * buttons share done_, so after the first press the others do nothing, which keeps a resume from
 * crossing a scene load. Only ContinueGame destroys the popup; the two ways out hand over to
 * leaveTo.
 */
#include "game/flow/PauseGame.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"

void PauseGame::onEnable() {
    // OutBack swings slightly past full size before it settles at 1.
    eng::tween::scale(object(), {1, 1, 1}, kGrowSeconds).ease(eng::Ease::OutBack).realTime();
    if (BackgroundMusic* music = BackgroundMusic::Instance()) music->PauseMusic();
}

void PauseGame::ContinueGame() {
    if (done_) return;
    done_ = true;
    GameSetting::_gameState = GameState::isPlaying;
    eng::Time::setTimeScale(1);
    SoundManager::instance()->SoundButtonClick();
    // The tune held when the popup opened plays on, unless the player has switched music off.
    if (BackgroundMusic* music = BackgroundMusic::Instance())
        if (BackgroundMusic::isEnabledSound > 0) music->PlayMusic();
    eng::destroy(&object());
}

void PauseGame::goToMap() {
    if (done_) return;
    SoundManager::instance()->SoundButtonClick();
    leaveTo("Map");
    eng::Time::setTimeScale(1);
}

void PauseGame::replayLevel() {
    if (done_) return;
    SoundManager::instance()->SoundButtonClick();
    // Loading the active scene again under its own name restarts the level.
    leaveTo(eng::Engine::current().scenes().activeSceneName());
    eng::Time::setTimeScale(1);
}

void PauseGame::leaveTo(const std::string& scene) {
    done_ = true;
    destination_ = scene;
    startRoutine(GlobalFunctions::LoadNewScene(scene));
}
