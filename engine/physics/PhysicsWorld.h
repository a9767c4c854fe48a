#pragma once
// Runs the trigger overlaps after each fixed step.

namespace eng {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    void step();

private:
    Engine& engine_;
};

}  // namespace eng
