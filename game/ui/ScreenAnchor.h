#pragma once
// Keeps a bar at the screen's top or bottom edge. Where the camera shows more than the 16:9 design
// area (screens narrower than 16:9), the object moves out by the extra height, so a top bar sits at the
// top of the screen instead of floating below it. Its x stays: the design area's width always fits.

#include "engine/core/Behaviour.h"

class ScreenAnchor : public eng::Behaviour {
  public:
    enum class Edge { Top, Bottom };
    Edge edge = Edge::Top;

    // How far the screen's edge lies beyond the design area's, in scene units (0 on 16:9 and wider).
    static float extraHalfHeight();

  protected:
    void start() override;
    void update() override;

  private:
    float designY_ = 0;
};
