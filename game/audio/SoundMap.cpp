/*
 * Starts the menu tune on the map's own source at the stored volume, then holds it if the music
 * switch is off.
 */
#include "game/audio/SoundMap.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/SceneObject.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/MusicSource.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundKeys.h"

void SoundMap::awake() {
    MusicSource::ensure(MapMusic, object());
}

void SoundMap::start() {
    instance = this;
    if (eng::AudioSource* music = MapMusic.get()) {
        music->setClip(eng::ClipLibrary::load(SoundKeys::MenuMusic));
        music->setVolume(SettingSoundMusic::getMusicVolume());
        music->play();
        // Switched off: held from the start, so switching on begins the tune.
        BackgroundMusic::isEnabledSound = BackgroundMusic::musicOn() ? 1.0f : 0.0f;
        // Must come after play(): it leaves the source paused, the state that MusicSource::hold
        // answers with resume().
        if (BackgroundMusic::isEnabledSound <= 0) music->pause();
    }
}
