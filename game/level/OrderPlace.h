#pragma once
// One of the four places where a customer stands and orders. A place is free when it becomes active,
// taken by the level controller when it sends a customer, freed by a customer who gives up, and freed
// by the coin pile of a paid order when the pile is collected.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class OrderPlace : public eng::Behaviour {
  public:
    bool customerInPlace = false;
    eng::Ref<eng::SceneObject> Coins;  // the place's coin pile, hidden until an order is paid

  protected:
    void onEnable() override { customerInPlace = false; }
};
