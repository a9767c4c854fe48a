#pragma once
// A scene's own backdrop colour for the camera: it fills whatever the scene's pictures leave open,
// the bars beside the picture on wide screens and the extra height on narrow ones.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ScreenBackdrop : public eng::Behaviour {
  public:
    eng::Color color = eng::Color::rgba(40, 24, 48);

  protected:
    void onEnable() override;
};
