#pragma once
// The patience clock drawn on an order bubble: its picture empties over _TimeWait seconds and changes at
// the half and quarter marks. A served dish asks for a reset.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class CountTimeOrder : public eng::Behaviour {
  public:
    float _TimeWait = 1;
    float _fillmount = 1;
    eng::Ref<eng::Image> img;
    float imageFillAmount = 1;
    bool ResetTime = false;
    bool state50 = false;
    bool state25 = false;

    static constexpr const char* kFullSprite = "Images/requests-full-noborder-elapse";
    static constexpr const char* kHalfSprite = "Images/requests-half-noborder-elapse";
    static constexpr const char* kDangerSprite = "Images/requests-danger-noborder-elapse";

  protected:
    void onEnable() override;
    void update() override;
};
