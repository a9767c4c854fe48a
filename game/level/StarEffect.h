#pragma once
// A coin or experience spark flying from a collected pile to its icon on the top bar. It sits on the
// first child of the spark object: the parent travels straight, the child sways sideways on the way.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class StarEffect : public eng::Behaviour {
  public:
    eng::Ref<eng::SceneObject> _target;
    float time = 0.8f;

  protected:
    void start() override;

  private:
    void arrive();
};
