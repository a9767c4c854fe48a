#pragma once
// Flags on every revealable kitchen object (plates, pans, portions, belt items).

#include "engine/core/Behaviour.h"

class UnlockItem : public eng::Behaviour {
  public:
    bool Unlocked = false;              // may be brought into play; set at level start by the kitchen layout
    bool WithChildrenToUnlock = false;  // a pan whose first child is placed when it is revealed
};
