#pragma once
// Puts a particle effect into its parent's drawing layer and sibling place, once, before its first
// frame, so that an effect dropped next to a picture draws with that picture instead of behind the
// whole canvas. The layer of an object is the sortingOrder of its particle burst; an object without
// a burst (a plain picture) draws on layer 0.

#include "engine/core/Behaviour.h"

namespace eng {
class SceneObject;
}

class SetLayerParticles : public eng::Behaviour {
  public:
    static int drawingLayer(const eng::SceneObject& object);

  protected:
    void start() override;
};
