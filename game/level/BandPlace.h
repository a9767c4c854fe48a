#pragma once
// A slot of the conveyor belt: the item assigned to it, and whether it is taken.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class BandPlace : public eng::Behaviour {
  public:
    static inline eng::Ref<BandPlace> instance;  // the last slot created; nothing reads it

    eng::Ref<eng::SceneObject> bandItem;
    bool bandItemInPlace = false;

  protected:
    void awake() override { instance = this; }
    void onEnable() override { bandItemInPlace = false; }
};
