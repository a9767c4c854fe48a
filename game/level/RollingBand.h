#pragma once
// The conveyor belt of a kitchen: it brings ready-made belt items into reach one after another. Order
// generation reads its items to offer small orders.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"

class RollingBand : public eng::Behaviour {
  public:
    static inline eng::Ref<RollingBand> instance;
    static constexpr double kFirstCall = 2.0;
    static constexpr const char* kMoveTimer = "startMoving";

    std::vector<eng::Ref<eng::SceneObject>> bandItems;
    std::vector<eng::Ref<eng::SceneObject>> bandPlaces;
    eng::Ref<eng::Animator> animations;
    bool hasMoved = false;

    void startMoving();
    void chooseTarget(eng::SceneObject& bandItem);
    void startMovingAllItems();

  protected:
    void onEnable() override { instance = this; }
    void start() override;
    void update() override;
};
