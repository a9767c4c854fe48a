#pragma once
// A shop scene's music: started before the level's first frame at the stored music volume, and kept
// playing behind the pause screen.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SoundGame : public eng::Behaviour {
  public:
    static inline eng::Ref<SoundGame> instance;

    eng::Ref<eng::AudioSource> MapMusic;  // (E); a looping one is added when not wired

  protected:
    void awake() override;
    void start() override;
    void update() override;
};
