#pragma once
// The music players' shared wiring: when the scene gave a player no source, it plays on one of its
// own object, looped, as music does; and the music switch holds a tune where it is or lets it carry on.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

struct MusicSource {
    static void ensure(eng::Ref<eng::AudioSource>& source, eng::SceneObject& owner) {
        if (source) return;
        eng::AudioSource* own = owner.getComponent<eng::AudioSource>();
        if (!own) {
            own = owner.addComponent<eng::AudioSource>();
            own->setLoop(true);
        }
        source = own;
    }

    // Off holds the tune where it is; on carries on from there, or starts it again when it stopped
    // meanwhile (its object was switched off).
    static void hold(eng::AudioSource* music, bool on) {
        if (!music) return;
        if (!on) {
            music->pause();
        } else if (music->isPaused()) {
            music->resume();
        } else if (!music->isPlaying()) {
            music->play();
        }
    }
};
