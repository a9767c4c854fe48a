/*
 * Ties the two sliders to the stored volumes and to the sources already loaded. On start the
 * stored values go into the sliders; from then on each move runs a handler that updates the shared
 * static volume, writes it to the store and passes it to the loaded sources it governs. The effect
 * player gets no push, because it reads the static volume again each time it starts a clip.
 */
#include "game/audio/SettingSoundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/store/PreferenceStore.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SoundKeys.h"
#include "game/audio/SoundMap.h"

float SettingSoundMusic::getSoundVolume() {
    return eng::PreferenceStore::instance().getFloat(SoundKeys::VolumeSound);
}
float SettingSoundMusic::getMusicVolume() {
    return eng::PreferenceStore::instance().getFloat(SoundKeys::VolumeMusic);
}

void SettingSoundMusic::start() {
    // Show the stored values first, then listen, so opening the screen stores nothing.
    if (eng::Slider* s = sliderSound.get()) s->setValue(getSoundVolume());
    if (eng::Slider* s = sliderMusic.get()) s->setValue(getMusicVolume());
    // The listeners hold a Ref and test it on each call, so a slider that fires after this object
    // is gone does nothing.
    eng::Ref<SettingSoundMusic> self(this);
    if (eng::Slider* s = sliderSound.get())
        s->addListener([self](float) {
            if (self) self->SliderSound();
        });
    if (eng::Slider* s = sliderMusic.get())
        s->addListener([self](float) {
            if (self) self->SliderMusic();
        });
}

void SettingSoundMusic::SliderSound() {
    eng::Slider* slider = sliderSound.get();
    if (!slider) return;
    volumSound = slider->value();
    eng::PreferenceStore::instance().setFloat(SoundKeys::VolumeSound, volumSound);
    // The holder's extra sources are effects of the level; they follow the effect volume.
    if (BackgroundMusic* holder = BackgroundMusic::Instance())
        for (const eng::Ref<eng::AudioSource>& audio : holder->audios)
            if (audio) audio->setVolume(volumSound);
}

void SettingSoundMusic::SliderMusic() {
    eng::Slider* slider = sliderMusic.get();
    if (!slider) return;
    volumMusic = slider->value();
    eng::PreferenceStore::instance().setFloat(SoundKeys::VolumeMusic, volumMusic);
    if (SoundMap* map = SoundMap::instance.get())
        if (map->MapMusic) map->MapMusic->setVolume(volumMusic);
    if (BackgroundMusic* holder = BackgroundMusic::Instance())
        if (holder->audioSource) holder->audioSource->setVolume(volumMusic);
}
