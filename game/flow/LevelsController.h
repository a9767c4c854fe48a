#pragma once
// The level list popup of a shop: the level buttons do the work, the list only knows how to close.

#include "engine/core/Behaviour.h"

class LevelsController : public eng::Behaviour {
  public:
    // Bound to the list's close button.
    void closeLevelPopup();
};
