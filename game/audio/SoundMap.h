#pragma once
// The map's music: one looping source, started before the map's first frame at the stored music
// volume.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SoundMap : public eng::Behaviour {
  public:
    static inline eng::Ref<SoundMap> instance;

    eng::Ref<eng::AudioSource> MapMusic;  // (E); a looping one is added when not wired

  protected:
    void awake() override;
    void start() override;
};
