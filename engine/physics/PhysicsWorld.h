#pragma once
// Runs the trigger overlaps after each fixed step. Trigger areas register themselves while they are
// enabled, so a step costs nothing in scenes without any.

#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Engine;
class TriggerArea;

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    void add(TriggerArea* area);
    void remove(TriggerArea* area);
    void step();

  private:
    [[maybe_unused]] Engine& engine_;
    std::vector<Ref<TriggerArea>> areas_;
};

}  // namespace eng
