#pragma once
// The in-level music holder: the level tune on audioSource, which the player can switch off (kept
// under "enabledSound", above 0 meaning on), and further sources that follow the effect volume. The
// pause screen pauses the tune when it opens.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BackgroundMusic : public eng::Behaviour {
  public:
    static inline eng::Ref<BackgroundMusic> _instance;
    static BackgroundMusic* Instance() { return _instance.get(); }
    // The on/off state; above 0 means on.
    static inline float isEnabledSound = 0;

    eng::Ref<eng::AudioSource> audioSource;          // (E); a looping one is added when not wired
    std::vector<eng::Ref<eng::AudioSource>> audios;  // (E)

    void PauseMusic();
    void PlayMusic();
    // The music on/off button: switches the tune and keeps the choice.
    void ClickSound();

  protected:
    void awake() override;
    void start() override;
};
