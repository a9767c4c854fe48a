#pragma once
// Makes a burn impossible to miss. While a finished item's burn countdown runs, the item glows, its
// dial grows and throbs faster as the end nears, smoke rises over it in the last seconds and a warning
// beeps once in each of them; when it burns, a puff goes up from the station (the clock itself shows
// the coins it cost). It sits on the station and only watches the station's clock.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ParticleBurst.h"
#include "game/level/CookingTimer.h"

class BurnWarning : public eng::Behaviour {
  public:
    // The last seconds of the countdown, each with a beep, under smoke.
    static constexpr float kWarningSeconds = 3.0f;
    static constexpr float kDialScale = 1.6f;

    eng::Ref<CookingTimer> timer;
    eng::Ref<eng::SceneObject> glow;     // behind the item, shown while the countdown runs
    eng::Ref<eng::ParticleBurst> smoke;  // over the item in the last seconds (looping)
    eng::Ref<eng::ParticleBurst> puff;   // one burst when the item burns
    std::string warningClip;             // resource path of the beep

    // The countdown is running now, and how many seconds are left of it.
    bool counting() const { return counting_; }
    float secondsLeft() const { return secondsLeft_; }

  protected:
    void update() override;

  private:
    void show(bool counting, float urgency);

    bool counting_ = false;
    bool wasCounting_ = false;
    float secondsLeft_ = 0;
    int lastBeep_ = 0;  // the whole second last announced; 0 when none
    int burnsSeen_ = 0;
};
