#pragma once
// A 2D trigger area: the object's rectangle (its size, scaled and rotated with it) reports every other
// trigger area it overlaps on each fixed step.

#include <functional>

#include "engine/core/Behaviour.h"

namespace eng {

class TriggerArea : public Behaviour {
  public:
    // Called once per fixed step for every overlapping area.
    std::function<void(TriggerArea& other)> onTriggerStay;
    bool overlaps(const TriggerArea& other) const;

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
