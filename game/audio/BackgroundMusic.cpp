#include "game/audio/BackgroundMusic.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/audio/MusicSource.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundGame.h"
#include "game/audio/SoundKeys.h"
#include "game/audio/SoundMap.h"

void BackgroundMusic::awake() {
    MusicSource::ensure(audioSource, object());
}

void BackgroundMusic::start() {
    _instance = this;
    eng::AudioSource* music = audioSource.get();
    if (!music) return;
    eng::AudioClip tune = eng::ClipLibrary::load(SoundKeys::GameplayMusic);
    isEnabledSound = eng::PreferenceStore::instance().getFloat(SoundKeys::EnabledSound);
    // A shop scene's level music may share this source and have started the tune already; it goes on
    // rather than starting over. Otherwise it is started either way, so that switching it on later
    // carries on from where it is held.
    if (!music->isPlaying() || music->clip().name() != tune.name()) {
        music->setClip(std::move(tune));
        music->play();
    }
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

bool BackgroundMusic::musicOn() {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    return !store.hasKey(SoundKeys::EnabledSound) || store.getFloat(SoundKeys::EnabledSound) > 0;
}

void BackgroundMusic::ClickSound() {
    const bool on = !musicOn();
    isEnabledSound = on ? 1.0f : 0.0f;
    eng::PreferenceStore::instance().setFloat(SoundKeys::EnabledSound, isEnabledSound);
    if (BackgroundMusic* holder = Instance()) {
        if (on) {
            holder->PlayMusic();
        } else {
            holder->PauseMusic();
        }
    }
    if (SoundMap* map = SoundMap::instance.get()) MusicSource::hold(map->MapMusic.get(), on);
    if (SoundGame* level = SoundGame::instance.get()) MusicSource::hold(level->MapMusic.get(), on);
}
