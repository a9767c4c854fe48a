#pragma once
// Keeps an object and everything under it from taking taps for a moment of real time after it
// appears: a popup popping in, or a button shown where the player has just tapped another. A quick
// second tap meant for what was there before then lands on nothing instead of on the newcomer.

#include "engine/core/Behaviour.h"

namespace eng {

class TapCooldown : public Behaviour {
  public:
    static constexpr double kPopInSeconds = 0.3;

    double seconds = kPopInSeconds;  // real time, so a frozen game still counts it down

    bool holdsTapsBack() const override;

  protected:
    void onEnable() override;

  private:
    double shownAt_ = 0;
};

}  // namespace eng
