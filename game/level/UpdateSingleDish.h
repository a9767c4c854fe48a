#pragma once
// On ready-made plates (drinks, soups, belt items): binds the plate to its catalogue records, found by
// the plate's foodID, whenever it becomes active and before its first frame.

#include "engine/core/Behaviour.h"

class UpdateSingleDish : public eng::Behaviour {
  protected:
    void onEnable() override { bind(); }
    void start() override { bind(); }

  private:
    void bind();
};
