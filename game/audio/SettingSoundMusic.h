#pragma once
// The two volume sliders of the settings screen, and the process-wide effect and music volumes that
// every sound of the game plays at. Both volumes are kept in the store ("VolumeSound",
// "VolumeMusic"); a slider move stores its value and is heard from the next effect, or at once for
// the music that is playing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

class SettingSoundMusic : public eng::Behaviour {
  public:
    // 0 to 1. Read from the store by the effect player before its first frame.
    static inline float volumSound = 1.0f;
    static inline float volumMusic = 1.0f;

    eng::Ref<eng::Slider> sliderSound;  // (E)
    eng::Ref<eng::Slider> sliderMusic;  // (E)

    // The stored volumes; 0 when absent.
    static float getSoundVolume();
    static float getMusicVolume();

    // Slider handlers.
    void SliderSound();
    void SliderMusic();

  protected:
    void start() override;
};
