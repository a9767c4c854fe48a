#pragma once
// Fits the main camera to screens wider than 16:9: the picture keeps its shape, centred between two
// bars. Narrower screens keep whatever viewport the camera has. Refits whenever the screen's width
// changes (a rotation, a resized window); a change of height alone leaves it be.

#include "engine/core/Behaviour.h"

class CameraController : public eng::Behaviour {
  public:
    // Screen width in pixels at the last fit (0 before the first).
    float lastScreenWidth = 0;

    void resizeScreen();

  protected:
    void start() override;
    void update() override;
};
