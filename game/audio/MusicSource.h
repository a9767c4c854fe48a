#pragma once
// The music players' shared wiring: when the scene gave a player no source, it plays on one of its
// own object, looped, as music does.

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
};
