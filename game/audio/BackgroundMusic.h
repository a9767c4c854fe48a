#pragma once
// The in-level music holder: the level tune on audioSource, which the player can switch off (kept
// under "enabledSound", above 0 meaning on), and further sources that follow the effect volume. The
// pause screen pauses the tune when it opens.
//
// The same switch rules every tune of the game: the map's and the level's music start held while it
// is off, and pressing it holds or carries on whatever music is loaded.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BackgroundMusic : public eng::Behaviour {
  public:
    static inline eng::Ref<BackgroundMusic> _instance;
    static BackgroundMusic* Instance() { return _instance.get(); }
    // The on/off state; above 0 means on. Read from the store by every music player that starts.
    static inline float isEnabledSound = 0;

    // Whether music is on: true unless the player switched it off. The first run writes the switch,
    // so only a store that predates it has no answer, and then the map and level music play.
    static bool musicOn();

    eng::Ref<eng::AudioSource> audioSource;          // (E); a looping one is added when not wired
    std::vector<eng::Ref<eng::AudioSource>> audios;  // (E)

    void PauseMusic();
    void PlayMusic();
    // The music on/off button (on the settings popup, so it works on every screen with or without a
    // holder): flips the stored choice and holds or carries on this holder's tune, the map music and
    // the level music, whichever are loaded.
    static void ClickSound();

  protected:
    void awake() override;
    void start() override;
};
