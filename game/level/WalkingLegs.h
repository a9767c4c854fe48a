#pragma once
// A customer's legs step while the figure walks and stand still otherwise: it follows the state the
// customer plays on the figure ("Moving" walks) and swings the two legs in opposite phases.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

class WalkingLegs : public eng::Behaviour {
  public:
    eng::Ref<eng::Animator> figure;  // the animator the customer plays its moods on
    eng::Ref<eng::Animator> leftLeg, rightLeg;

  protected:
    void update() override;
};
