#include "game/audio/BackgroundMusic.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/audio/MusicSource.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundKeys.h"

void BackgroundMusic::awake() {
    MusicSource::ensure(audioSource, object());
}

void BackgroundMusic::start() {
    _instance = this;
    eng::AudioSource* music = audioSource.get();
    if (!music) return;
    music->setClip(eng::ClipLibrary::load(SoundKeys::GameplayMusic));
    isEnabledSound = eng::PreferenceStore::instance().getFloat(SoundKeys::EnabledSound);
    // Started either way, so that switching it on later carries on from where it is held.
    music->play();
    if (isEnabledSound <= 0) music->pause();
    music->setVolume(SettingSoundMusic::volumMusic);
}

void BackgroundMusic::PauseMusic() {
    if (eng::AudioSource* music = audioSource.get()) music->pause();
}

void BackgroundMusic::PlayMusic() {
    eng::AudioSource* music = audioSource.get();
    if (!music) return;
    if (music->isPaused()) {
        music->resume();
    } else if (!music->isPlaying()) {
        // Stopped meanwhile (its object was switched off): start it again.
        music->play();
    }
}

void BackgroundMusic::ClickSound() {
    isEnabledSound = isEnabledSound > 0 ? 0.0f : 1.0f;
    eng::PreferenceStore::instance().setFloat(SoundKeys::EnabledSound, isEnabledSound);
    if (isEnabledSound > 0) {
        PlayMusic();
    } else {
        PauseMusic();
    }
}
