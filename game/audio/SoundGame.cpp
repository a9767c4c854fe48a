#include "game/audio/SoundGame.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/SceneObject.h"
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
    }
}

void SoundGame::update() {
    // Whatever paused the music (the pause screen's holder), the level's own tune plays on behind it.
    if (GameSetting::_gameState == GameState::isPause)
        if (eng::AudioSource* music = MapMusic.get()) music->resume();
}
