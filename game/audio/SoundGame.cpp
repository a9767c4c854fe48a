#include "game/audio/SoundGame.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/SceneObject.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/MusicSource.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundKeys.h"
#include "game/data/GameSetting.h"

void SoundGame::awake() {
    MusicSource::ensure(MapMusic, object());
}

void SoundGame::start() {
    instance = this;
    if (eng::AudioSource* music = MapMusic.get()) {
        music->setClip(eng::ClipLibrary::load(SoundKeys::GameplayMusic));
        music->play();
        music->setVolume(SettingSoundMusic::getMusicVolume());
        BackgroundMusic::isEnabledSound = BackgroundMusic::musicOn() ? 1.0f : 0.0f;
        if (BackgroundMusic::isEnabledSound <= 0) music->pause();
    }
}

void SoundGame::update() {
    // Whatever paused the music (the pause screen's holder), the level's own tune plays on behind it,
    // unless the player switched music off (perhaps from the settings over the pause screen).
    if (GameSetting::_gameState == GameState::isPause && BackgroundMusic::isEnabledSound > 0)
        if (eng::AudioSource* music = MapMusic.get()) music->resume();
}
