#pragma once
// A belt item travelling to its slot at the belt's speed. Served items return to where they stood when
// they last came out.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RollingBandItem : public eng::Behaviour {
  public:
    static constexpr float kArriveDistance = 0.096f;

    eng::Ref<eng::SceneObject> _target;  // the slot it travels to; none until brought out
    eng::Vec3 initialPosition{};

  protected:
    void onEnable() override { initialPosition = object().position(); }
    void update() override;
};
